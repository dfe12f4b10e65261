/*
 * Checks how a window turns Qt events into handler calls, how it sizes and paints itself, and how
 * long parents and children live. A recording subclass overrides the handlers and writes each call
 * as text, so a whole sequence can be compared at once, order included. The fixture shows a parent
 * with one recording child, lets it settle, and clears the log before the test sends its own
 * events. The lifetime tests build their windows themselves, as they need control over creation
 * and deletion.
 */
#include "platform/owl/TClientDC.h"
#include "platform/owl/TScroller.h"
#include "platform/owl/TWindow.h"
#include "platform/win/TDC.h"
#include "platform/win/WinConst.h"

#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes every handler call as one line, e.g. "LDown 5 10,20".
class TRecordingWindow : public TWindow {
public:
    using TWindow::TWindow;
    std::vector<std::string> Log;
    int SetupCount = 0;
    TRect PaintedRect;
    bool PaintedErase = false;

    void SetupWindow() override { ++SetupCount; }
    // Keeps the arguments of the latest paint and draws a red square, so tests can tell painted
    // pixels from the erased background around it.
    void Paint(TDC& dc, bool erase, TRect& rect) override {
        PaintedErase = erase;
        PaintedRect = rect;
        dc.FillRect(TRect(10, 10, 20, 20), TBrush(TColor::LtRed));
    }
    void EvSize(unsigned type, const TSize& s) override { Add("Size", type, s.cx, s.cy); }
    void EvLButtonDown(unsigned k, const TPoint& p) override { Add("LDown", k, p.x, p.y); }
    void EvLButtonUp(unsigned k, const TPoint& p) override { Add("LUp", k, p.x, p.y); }
    void EvLButtonDblClk(unsigned k, const TPoint& p) override { Add("LDbl", k, p.x, p.y); }
    void EvRButtonDown(unsigned k, const TPoint& p) override { Add("RDown", k, p.x, p.y); }
    void EvRButtonUp(unsigned k, const TPoint& p) override { Add("RUp", k, p.x, p.y); }
    void EvMouseMove(unsigned k, const TPoint& p) override { Add("Move", k, p.x, p.y); }
    // The repeat count and flags are not logged; the expected lines hold the key code alone.
    void EvKeyDown(unsigned key, unsigned, unsigned) override { Log.push_back("KeyDown " + std::to_string(key)); }
    void EvKeyUp(unsigned key, unsigned, unsigned) override { Log.push_back("KeyUp " + std::to_string(key)); }
    void EvChar(unsigned key, unsigned, unsigned) override { Log.push_back("Char " + std::to_string(key)); }

private:
    void Add(const char* what, unsigned keys, int x, int y) {
        Log.push_back(std::string(what) + " " + std::to_string(keys) + " " + std::to_string(x) + "," +
                      std::to_string(y));
    }
};

// A top-level window holding one recording child at (30, 40), 200 x 100.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Top.MoveWindow(0, 0, 400, 300);
        Child = new TRecordingWindow(&Top);
        Child->MoveWindow(30, 40, 200, 100);
        // Creating the parent creates its child as well; the tests use the child's handle without
        // a Create of their own.
        Top.Create();
        Top.Show(SW_SHOW);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Top.GetHandle()));
        // Showing the windows may already have logged calls, and the tests compare the log from
        // its first line.
        Child->Log.clear();
    }

    TRecordingWindow Top{nullptr, "Top"};
    TRecordingWindow* Child = nullptr;
};

TEST_F(WindowTest, MouseEventsReachHandlersInClientPixelsWithModifierFlags) {
    QWidget* w = Child->GetHandle();
    QTest::mouseMove(w, QPoint(7, 8));
    QTest::mousePress(w, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 20));
    QTest::mouseMove(w, QPoint(12, 22));
    QTest::mouseRelease(w, Qt::LeftButton, Qt::ShiftModifier, QPoint(12, 22));
    QTest::mouseClick(w, Qt::RightButton, Qt::ControlModifier, QPoint(3, 4));
    QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 6));

    // QTest moves carry no keyboard modifiers, hence "Move 1" with Shift held.
    const std::vector<std::string> expected = {"Move 0 7,8",  "LDown 5 10,20", "Move 1 12,22", "LUp 4 12,22",
                                               "RDown 10 3,4", "RUp 8 3,4",     "LDbl 1 5,6"};
    EXPECT_EQ(Child->Log, expected);
}

TEST_F(WindowTest, KeysArriveAsVirtualKeysAndCharacters) {
    QWidget* w = Child->GetHandle();
    QTest::keyClick(w, Qt::Key_Left);
    QTest::keyClick(w, Qt::Key_A, Qt::NoModifier);
    QTest::keyClick(w, Qt::Key_Tab);
    QTest::keyClick(w, Qt::Key_F5);
    // The arrow and F5 give no Char line. The A key arrives as virtual key 65 but as character 97,
    // the small letter, since Shift is not held. Tab reaches the window as a key and as character
    // 9 and is not used up by Qt to move the focus.
    const std::vector<std::string> expected = {
        "KeyDown " + std::to_string(VK_LEFT), "KeyUp " + std::to_string(VK_LEFT),
        "KeyDown 65", "Char 97", "KeyUp 65",
        "KeyDown " + std::to_string(VK_TAB), "Char 9", "KeyUp " + std::to_string(VK_TAB),
        "KeyDown " + std::to_string(VK_F5), "KeyUp " + std::to_string(VK_F5)};
    EXPECT_EQ(Child->Log, expected);
}

TEST_F(WindowTest, SizeIsTheClientSizeLessScrollBars) {
    Child->MoveWindow(30, 40, 220, 120);
    ASSERT_FALSE(Child->Log.empty());
    // Without bars the size passed to EvSize is the whole window, 220 x 120.
    EXPECT_EQ(Child->Log.back(), "Size 0 220,120");
    EXPECT_EQ(Child->GetClientRect(), TRect(0, 0, 220, 120));

    Child->SetStyle(WS_CHILD | WS_VISIBLE | WS_VSCROLL);
    const TRect client = Child->GetClientRect();
    // The vertical bar takes its width from the right and leaves the height alone. The bar's width
    // depends on the Qt style, so no exact number is expected.
    EXPECT_LT(client.right, 220);
    EXPECT_EQ(client.bottom, 120);
    // A device context on the client area must agree with the rectangle, bar excluded.
    EXPECT_EQ(TClientDC(*Child).GetDeviceSize(), client.Size());
}

TEST_F(WindowTest, PaintErasesWithTheBackgroundWhenAskedAndGetsTheUpdateRectangle) {
    Child->SetBkgndColor(TColor::LtYellow);
    Child->Invalidate(true);
    // The grab renders the widget at once, running Paint without waiting for the event loop.
    const QImage image = Child->GetHandle()->grab().toImage();
    EXPECT_TRUE(Child->PaintedErase);
    // The point (2, 2) lies outside the red square and shows the background, while (15, 15) lies
    // inside it.
    EXPECT_EQ(image.pixelColor(2, 2), QColor(255, 255, 0));
    EXPECT_EQ(image.pixelColor(15, 15), QColor(255, 0, 0));

    // Paints still pending are handled first; otherwise their area could join the next update and
    // PaintedRect would be larger than the one asked for.
    QCoreApplication::processEvents();
    Child->InvalidateRect(TRect(5, 6, 25, 30), false);
    // Forces the paint before the call returns, so the recorded values can be read on the next
    // line.
    Child->UpdateWindow();
    EXPECT_FALSE(Child->PaintedErase);
    EXPECT_EQ(Child->PaintedRect, TRect(5, 6, 25, 30));
}

TEST(WindowLifeTest, CreateSetsUpOnceAndTheParentDeletesItsChildren) {
    auto* top = new TRecordingWindow(nullptr);
    auto* kept = new TRecordingWindow(top);
    auto* gone = new TRecordingWindow(top);
    // A child deleted on its own must leave its parent's list, or the parent would delete it a
    // second time.
    delete gone;
    ASSERT_EQ(top->GetChildren(), std::vector<TWindow*>{kept});
    top->Create();
    // The second Create has to change nothing: SetupWindow runs once for the parent and once for
    // the child.
    top->Create();
    EXPECT_EQ(top->SetupCount, 1);
    EXPECT_EQ(kept->SetupCount, 1);
    EXPECT_TRUE(kept->IsWindow());
    // Under ASan a child left alive or deleted twice shows here.
    delete top;
}

TEST(WindowLifeTest, ChildWithoutVisibleStyleStaysHidden) {
    TWindow top(nullptr);
    auto* hidden = new TWindow(&top);
    // The style is set before Create and lacks WS_VISIBLE; the other child keeps the default style
    // and appears with its parent.
    hidden->Attr.Style = WS_CHILD;
    auto* shown = new TWindow(&top);
    top.Create();
    top.Show(SW_SHOW);
    EXPECT_FALSE(hidden->IsWindowVisible());
    EXPECT_TRUE(shown->IsWindowVisible());
    // An explicit Show still works on a window created without the visible style.
    hidden->Show(SW_SHOW);
    EXPECT_TRUE(hidden->IsWindowVisible());
}

} // namespace
