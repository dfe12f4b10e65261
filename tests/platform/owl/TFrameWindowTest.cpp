/*
 * Checks the main frame window with its menu, tool bar, status bar and client window. Each test
 * starts from a new, active frame whose menu comes from a registered resource. Commands from
 * menus, shortcuts and buttons reach the client first, and those it declines come back to the
 * frame; the client and the frame each keep a list, so a test can compare who saw what. The other
 * tests cover the layout of the bars, the width of text fields, closing, minimising and focus.
 */
#include "platform/owl/MenuResource.h"
#include "platform/owl/TButtonGadget.h"
#include "platform/owl/TControlBar.h"
#include "platform/owl/TDecoratedFrame.h"
#include "platform/owl/TSeparatorGadget.h"
#include "platform/owl/TStatusBar.h"
#include "platform/owl/TTextGadget.h"
#include "platform/win/Interaction.h"
#include "platform/win/WinConst.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Handles the commands below 300 and records every command it sees.
class TCommandClient : public TWindow {
public:
    explicit TCommandClient(TWindow* parent) : TWindow(parent) {}
    std::vector<unsigned> Seen;
    bool EvCommand(unsigned id) override {
        Seen.push_back(id);
        // Numbers from 300 up go on to the base class, which declines them: 250 is handled here,
        // 330 is not.
        return id < 300 || TWindow::EvCommand(id);
    }
};

// Records what the client left; its close answer is scripted.
class TTestFrame : public TDecoratedFrame {
public:
    // The client is made in the default argument so that the same pointer serves both the base
    // class, which takes it as its client window, and the Client member.
    explicit TTestFrame(TCommandClient* client = new TCommandClient(nullptr))
        : TDecoratedFrame(nullptr, "Essai", client), Client(client) {}
    TCommandClient* Client;
    std::vector<unsigned> Unhandled;
    std::vector<unsigned> SizeTypes;
    bool AllowClose = true;
    int CloseAsked = 0;

    bool EvCommand(unsigned id) override {
        // The base class offers the command to the client; a number gets into Unhandled only after
        // that has failed.
        if (TDecoratedFrame::EvCommand(id))
            return true;
        Unhandled.push_back(id);
        return false;
    }
    void EvSize(unsigned sizeType, const TSize&) override { SizeTypes.push_back(sizeType); }
    bool CanClose() override {
        // Counts each request, refused or not, so that a test can tell whether one attempt to
        // close asks twice.
        ++CloseAsked;
        // The beep gives the seam something to count for each refusal.
        if (!AllowClose)
            MessageBeep(MB_OK);
        return AllowClose;
    }
};

const char* const TestMenu = "TestMnu";

void RegisterTestMenu() {
    // An entry holds its text, its command number, its sub-entries, then the separator flag and
    // the initial check mark. Number 0 goes with the entries that open a popup and with the
    // separator; Démo has a number and no popup, so it is a command in the bar itself.
    RegisterMenuResource(TestMenu, {
        {"&Fichier", 0, {
            {"&Ouvrir", 251},
            {nullptr, 0, {}, true},
            {"I&mprimer...", 0, {{"&1 x 1", 256}, {"&2 x 1", 257}}},
        }},
        {"&Options", 0, {
            {"Mise à jour &permanente", 332},
            {"Mise à jour p&artielle", 334, {}, false, true},
        }},
        {"&Démo", 303},
    });
}

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestMenu();
        Frame = new TTestFrame;
        // Registered as TestMnu and asked for in capitals: menu names are matched without regard
        // to case.
        ASSERT_TRUE(Frame->AssignMenu("TESTMNU"));
        Frame->MoveWindow(0, 0, 500, 400);
        Frame->Create();
        Frame->Show(SW_SHOW);
        QWidget* main = Frame->GetHandle();
        // Keyboard mnemonics and shortcuts need an active window, so the tests wait until the
        // frame is one.
        QApplication::setActiveWindow(main);
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    }
    void TearDown() override { delete Frame; }

    QMenuBar* MenuBar() { return static_cast<QMainWindow*>(Frame->GetHandle())->menuBar(); }

    // Presses a key in the open popup menu, as a user does after Alt+letter.
    static void KeyInPopup(Qt::Key key) {
        // Looked up at each key, because opening a submenu makes that submenu the active popup.
        QWidget* popup = QApplication::activePopupWidget();
        // A failed ASSERT leaves this helper alone; the calling test goes on.
        ASSERT_NE(popup, nullptr);
        QTest::keyClick(popup, key);
    }

    TTestFrame* Frame = nullptr;
};

TEST_F(FrameTest, MenuIsBuiltFromTheResourceWithItsTextsAndCheckMarks) {
    const QList<QAction*> top = MenuBar()->actions();
    ASSERT_EQ(top.size(), 3);
    EXPECT_EQ(top[0]->text(), "&Fichier");
    EXPECT_EQ(top[2]->text(), QString::fromUtf8("&Démo"));
    ASSERT_NE(top[0]->menu(), nullptr);
    const QList<QAction*> fichier = top[0]->menu()->actions();
    // The separator counts as an action, hence three.
    ASSERT_EQ(fichier.size(), 3);
    EXPECT_TRUE(fichier[1]->isSeparator());
    ASSERT_NE(fichier[2]->menu(), nullptr);
    EXPECT_EQ(fichier[2]->menu()->actions().size(), 2);

    EXPECT_EQ(Frame->GetMenuState(334), MF_CHECKED);
    EXPECT_EQ(Frame->GetMenuState(332), MF_UNCHECKED);
    Frame->CheckMenuItem(334, MF_BYCOMMAND | MF_UNCHECKED);
    Frame->CheckMenuItem(332, MF_BYCOMMAND | MF_CHECKED);
    EXPECT_EQ(Frame->GetMenuState(334), MF_UNCHECKED);
    EXPECT_EQ(Frame->GetMenuState(332), MF_CHECKED);

    // An unknown name is refused with false.
    EXPECT_FALSE(Frame->AssignMenu("absent"));
    ASSERT_TRUE(Frame->AssignMenu(TestMenu));
    // Assigning again replaces the menu: three entries, not six, and the check marks return to
    // those of the resource, undoing the changes made above.
    EXPECT_EQ(MenuBar()->actions().size(), 3);
    EXPECT_EQ(Frame->GetMenuState(334), MF_CHECKED);
}

TEST_F(FrameTest, MnemonicsChooseCommandsFromTheKeyboard) {
    QTest::keyClick(Frame->GetHandle(), Qt::Key_F, Qt::AltModifier);
    KeyInPopup(Qt::Key_O);
    QTest::keyClick(Frame->GetHandle(), Qt::Key_F, Qt::AltModifier);
    // The mnemonic of I&mprimer is its m; it opens the submenu, where 2 then chooses 257.
    KeyInPopup(Qt::Key_M);
    KeyInPopup(Qt::Key_2);
    // A menu-bar item without popup is a command of its own.
    QTest::keyClick(Frame->GetHandle(), Qt::Key_D, Qt::AltModifier);
    Frame->SetShortcut(252, "Ctrl+M");
    // Shortcuts are attached to command numbers: Ctrl+O now sends 251, the same command as the
    // menu entry Ouvrir.
    Frame->SetShortcut(251, "Ctrl+O");
    QTest::keyClick(Frame->GetHandle(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Frame->Client->Seen, (std::vector<unsigned>{251, 257, 303, 251}));
    // Of the four commands just 303 is not below 300, so it alone comes back to the frame.
    EXPECT_EQ(Frame->Unhandled, std::vector<unsigned>{303});
}

TEST_F(FrameTest, ChoosingACheckedItemLeavesTheCheckToTheProgram) {
    QTest::keyClick(Frame->GetHandle(), Qt::Key_O, Qt::AltModifier);
    KeyInPopup(Qt::Key_A);
    EXPECT_EQ(Frame->Client->Seen, std::vector<unsigned>{334});
    // Qt toggles a checkable action when it is chosen; the frame has to undo this, since the mark
    // changes through CheckMenuItem alone.
    EXPECT_EQ(Frame->GetMenuState(334), MF_CHECKED);
}

TEST_F(FrameTest, CommandsPassToTheClientFirstAndBackWithoutLooping) {
    EXPECT_TRUE(Frame->EvCommand(250));
    EXPECT_FALSE(Frame->EvCommand(330));
    EXPECT_EQ(Frame->Client->Seen, (std::vector<unsigned>{250, 330}));
    // Each list holds 330 once: the client declines it, the frame records it, and it is not
    // offered to the client again.
    EXPECT_EQ(Frame->Unhandled, std::vector<unsigned>{330});
}

TEST_F(FrameTest, ToolBarButtonsSendTheirCommandAndExclusiveGroupsKeepOneDown) {
    auto* bar = new TControlBar(Frame);
    auto* save = new TButtonGadget(399, 250);
    auto* play = new TButtonGadget(206, 106, TButtonGadget::Exclusive);
    // The second number is the command sent. This button and play are neighbours and form one
    // exclusive group, which starts with this one down.
    auto* back = new TButtonGadget(203, 103, TButtonGadget::Exclusive, true, TButtonGadget::Down);
    auto* other = new TButtonGadget(204, 104, TButtonGadget::Exclusive, true, TButtonGadget::Down);
    auto* missing = new TButtonGadget(9999, 299);
    bar->Insert(*save);
    bar->Insert(play);
    bar->Insert(back);
    // The separator ends the group, so the button after it can be down at the same time as one
    // before it.
    bar->Insert(new TSeparatorGadget(10));
    bar->Insert(other);
    bar->Insert(missing);
    Frame->Insert(*bar, TDecoratedFrame::Top);

    QTest::mouseClick(save->GetHandle(), Qt::LeftButton);
    QTest::mouseClick(play->GetHandle(), Qt::LeftButton);
    // A second click on a button already down sends its command again but does not release it.
    QTest::mouseClick(play->GetHandle(), Qt::LeftButton);
    QTest::mouseClick(missing->GetHandle(), Qt::LeftButton);
    EXPECT_EQ(Frame->Client->Seen, (std::vector<unsigned>{250, 106, 106, 299}));
    EXPECT_EQ(play->GetButtonState(), TButtonGadget::Down);
    EXPECT_EQ(back->GetButtonState(), TButtonGadget::Up);
    // Pressing play released back, its neighbour, and left the button beyond the separator alone.
    EXPECT_EQ(other->GetButtonState(), TButtonGadget::Down);
    EXPECT_FALSE(static_cast<QToolButton*>(back->GetHandle())->isChecked());

    // A state set by the program also releases the other button of the group but sends no command:
    // the client's count stays at four.
    back->SetButtonState(TButtonGadget::Down);
    EXPECT_EQ(play->GetButtonState(), TButtonGadget::Up);
    EXPECT_EQ(Frame->Client->Seen.size(), 4u);
    // A button whose first number is 9999 still works and keeps an icon area of 20 by 18.
    EXPECT_EQ(static_cast<QToolButton*>(missing->GetHandle())->iconSize(), QSize(20, 18));
}


TEST_F(FrameTest, BarsTakeTheEdgesOfTheClientAreaAndTheClientFillsTheRest) {
    auto* tools = new TControlBar(Frame);
    tools->Insert(new TButtonGadget(399, 250));
    auto* status = new TStatusBar(Frame, TGadget::Recessed);
    auto* coords = new TTextGadget(0, TGadget::Recessed, TTextGadget::Centre, 10);
    status->Insert(coords);
    Frame->Insert(*tools, TDecoratedFrame::Top);
    Frame->Insert(*status, TDecoratedFrame::Bottom);
    // Resizing after the bars are inserted checks that the layout is worked out again for the new
    // size.
    Frame->MoveWindow(0, 0, 520, 420);

    const TRect area = Frame->GetClientRect();
    const QRect client = Frame->Client->GetHandle()->geometry();
    EXPECT_EQ(client.top(), tools->GetHeight());
    // QRect::bottom is the last row inside the rectangle, while the frame's bottom lies one past
    // it, hence the added 1.
    EXPECT_EQ(client.bottom() + 1, area.bottom - status->GetHeight());
    EXPECT_EQ(client.width(), area.Width());
    EXPECT_GT(tools->GetHeight(), 18);

    // The bar's own text and that of its gadget are separate; setting one must not change the
    // other.
    status->SetText("- Segment -");
    coords->SetText("12 , 34");
    EXPECT_EQ(status->GetText(), "- Segment -");
    EXPECT_EQ(coords->GetText(), "12 , 34");
    EXPECT_EQ(static_cast<QLabel*>(coords->GetHandle())->text(), "12 , 34");
}

TEST_F(FrameTest, TextGadgetsAreAsWideAsTheirCharactersInTheGadgetFont) {
    auto* tools = new TControlBar(Frame);
    auto* narrow = new TTextGadget(4, TGadget::Recessed, TTextGadget::Centre, 3, "0");
    auto* wide = new TTextGadget(5, TGadget::Recessed, TTextGadget::Centre, 10, " / ");
    tools->Insert(narrow);
    tools->Insert(wide);
    // Measured once both gadgets are in the bar and before the font changes, as the starting point
    // for the comparison after it.
    const int before = wide->GetHandle()->width();
    EXPECT_LT(narrow->GetHandle()->width(), before);
    tools->SetGadgetFont(20);
    EXPECT_GT(wide->GetHandle()->width(), before);
    // The number looked up is the first constructor argument, 5 for the wide field.
    EXPECT_EQ(tools->GadgetWithId(5), wide);
}

// A text longer than the field's characters widens it to show it whole; a shorter one after it
// leaves the width alone.
TEST_F(FrameTest, TextGadgetsWidenToTheLongestTextShown) {
    auto* status = new TStatusBar(Frame, TGadget::Recessed);
    auto* vitesse = new TTextGadget(1, TGadget::Recessed, TTextGadget::Centre, 10);
    auto* debut = new TTextGadget(4, TGadget::Recessed, TTextGadget::Centre, 3, "0");
    status->Insert(vitesse);
    status->Insert(debut);
    Frame->Insert(*status, TDecoratedFrame::Bottom);
    Frame->MoveWindow(0, 0, 640, 300);
    struct Cas {
        TTextGadget* gadget;
        const char* texte;
    };
    // The order matters, as the cases share their gadgets: 14 characters widen the field of 10,
    // then 8 must not narrow it. The field of 3 grows for 4 characters and again for 6.
    for (const Cas& c : {Cas{vitesse, "V = 1 (normal)"}, Cas{vitesse, "V = 0.77"}, Cas{debut, "1000"},
                         Cas{debut, "123456"}}) {
        auto* label = static_cast<QLabel*>(c.gadget->GetHandle());
        const int avant = label->width();
        c.gadget->SetText(c.texte);
        // Lets the layout requests posted by SetText take effect before the widths are read.
        QApplication::processEvents();
        EXPECT_LE(label->sizeHint().width(), label->width()) << c.texte;
        EXPECT_GE(label->width(), avant) << c.texte;
        // The text must fit in the area inside the margins, not merely in the label as a whole.
        EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(c.texte)) << c.texte;
    }
}

TEST_F(FrameTest, RefusedCloseKeepsTheWindow) {
    bool closed = false;
    Frame->SetClosedHandler([&] { closed = true; });
    Frame->AllowClose = false;
    EXPECT_FALSE(Frame->Close());
    // The title bar's close button goes the same way.
    EXPECT_FALSE(Frame->GetHandle()->close());
    EXPECT_TRUE(Frame->IsWindowVisible());
    EXPECT_EQ(TInteractionSeam::CountBeeps(), 2);
    EXPECT_FALSE(closed);

    Frame->AllowClose = true;
    EXPECT_TRUE(Frame->Close());
    EXPECT_FALSE(Frame->IsWindowVisible());
    EXPECT_TRUE(closed);
    // Two refused attempts and one accepted make three: each asks CanClose exactly once.
    EXPECT_EQ(Frame->CloseAsked, 3);
}

TEST_F(FrameTest, MinimisingAndRestoringReachEvSize) {
    // Drops the sizes recorded while the fixture was creating and showing the frame.
    Frame->SizeTypes.clear();
    Frame->Show(SW_SHOWMINIMIZED);
    Frame->Show(SW_RESTORE);
    // The platform may report extra sizes in between, so just the first and the last are compared.
    ASSERT_GE(Frame->SizeTypes.size(), 2u);
    EXPECT_EQ(Frame->SizeTypes.front(), SIZE_MINIMIZED);
    EXPECT_EQ(Frame->SizeTypes.back(), SIZE_RESTORED);
}

TEST_F(FrameTest, FocusGivenToTheFrameGoesToItsClient) {
    Frame->SetFocus();
    EXPECT_TRUE(Frame->Client->HasFocus());
}

} // namespace
