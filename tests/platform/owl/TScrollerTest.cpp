/*
 * Checks that a scroller's position, its window's scroll bars and the placement of child windows
 * stay in step. Scrolling is driven from both ends, by calls on the scroller and by moving the Qt
 * bars, and each test then reads the other side. Positions count in units, so a child moves by
 * position times unit size in pixels.
 */
#include "platform/owl/TScroller.h"
#include "platform/owl/TWindow.h"
#include "platform/win/WinConst.h"

#include <QScrollBar>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A pane 300 x 200 with both bars, units 20 x 17 and ranges 40 x 35, holding one child at (0, 50).
class ScrollerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Pane.Attr.Style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL;
        Pane.Scroller = new TScroller(&Pane, 20, 17, 40, 35);
        Pane.MoveWindow(0, 0, 300, 200);
        Child = new TWindow(&Pane);
        Child->MoveWindow(0, 50, 100, 10);
        Pane.Create();
        Pane.Show(SW_SHOW);
    }

    QScrollBar* Bar(Qt::Orientation orientation) {
        // Direct children alone are searched, which leaves out bars belonging to a window nested
        // in the pane.
        for (QScrollBar* bar : Pane.GetHandle()->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
            if (bar->orientation() == orientation)
                return bar;
        return nullptr;
    }

    TWindow Pane{nullptr};
    TWindow* Child = nullptr;
};

TEST_F(ScrollerTest, BarsShowTheRangeAndPositionAndTakeTheirPlaceFromTheClient) {
    QScrollBar* vertical = Bar(Qt::Vertical);
    QScrollBar* horizontal = Bar(Qt::Horizontal);
    ASSERT_NE(vertical, nullptr);
    ASSERT_NE(horizontal, nullptr);
    EXPECT_TRUE(vertical->isVisible());
    EXPECT_EQ(vertical->maximum(), 35);
    EXPECT_EQ(horizontal->maximum(), 40);
    const TRect client = Pane.GetClientRect();
    // The client area and the bar together fill the pane's width of 300, so the bar does not cover
    // client pixels.
    EXPECT_EQ(client.right + vertical->width(), 300);
    EXPECT_EQ(client.bottom + horizontal->height(), 200);
    EXPECT_EQ(vertical->x(), client.right);

    Pane.Scroller->ShowScrollBar(TScroller::Horizontal, false);
    EXPECT_FALSE(Pane.Scroller->IsScrollBarVisible(TScroller::Horizontal));
    // With the horizontal bar hidden, the client area gets the full height of 200 back.
    EXPECT_EQ(Pane.GetClientRect().bottom, 200);
}

TEST_F(ScrollerTest, ScrollingClampsToTheRangeAndCarriesChildWindows) {
    Pane.Scroller->ScrollTo(2, 3);
    EXPECT_EQ(Pane.Scroller->XPos, 2);
    EXPECT_EQ(Pane.Scroller->YPos, 3);
    // 2 units of 20 move the child 40 left, and 3 units of 17 move it 51 up, from y 50 to -1.
    EXPECT_EQ(Child->GetHandle()->pos(), QPoint(-40, 50 - 51));
    EXPECT_EQ(Bar(Qt::Vertical)->value(), 3);

    Pane.Scroller->ScrollTo(-5, 99);
    EXPECT_EQ(Pane.Scroller->XPos, 0);
    EXPECT_EQ(Pane.Scroller->YPos, 35);
    // The request for 99 stops at 35, so the child lies at 50 - 595 = -545.
    EXPECT_EQ(Child->GetHandle()->pos(), QPoint(0, 50 - 35 * 17));

    // A negative range becomes 0. The position of 35 no longer fits and falls back to 0, which
    // also brings the child home.
    Pane.Scroller->SetRange(40, -1);
    EXPECT_EQ(Pane.Scroller->YRange, 0);
    EXPECT_EQ(Pane.Scroller->YPos, 0);
    EXPECT_EQ(Child->GetHandle()->pos(), QPoint(0, 50));
}

TEST_F(ScrollerTest, MovingABarScrollsTheWindow) {
    Bar(Qt::Vertical)->setValue(4);
    EXPECT_EQ(Pane.Scroller->YPos, 4);
    EXPECT_EQ(Child->GetHandle()->y(), 50 - 4 * 17);
    // A single step of the bar is one unit, not one pixel.
    Bar(Qt::Horizontal)->triggerAction(QScrollBar::SliderSingleStepAdd);
    EXPECT_EQ(Pane.Scroller->XPos, 1);
}

} // namespace
