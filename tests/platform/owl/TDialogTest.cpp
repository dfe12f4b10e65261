/*
 * Checks a modeless dialog built from a registered template and living inside a parent window. The
 * fixture registers the template, shows the parent, then creates the dialog in it; the tests send
 * real Qt key and mouse events to the widgets. What the dialog receives goes into a shared log,
 * whose exact contents show both the order of the calls and that nothing else was called. Layout,
 * tab order, Enter and Escape, self-destruction and the text limit of edits are covered.
 */
#include "platform/owl/DialogResource.h"
#include "platform/owl/TButton.h"
#include "platform/owl/TDialog.h"
#include "platform/owl/TEdit.h"
#include "platform/owl/TStatic.h"
#include "platform/win/WinConst.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A modeless one-line dialog: a label, an edit that is no tab stop, two that are, and a button.
void RegisterLigne() {
    using C = TDialogControlResource;
    // Positions and sizes are in template units, not pixels. The last value, where given, is the
    // tab stop flag, so 12 and 14, which leave it out, are the two tab stops.
    TDialogResource modele{"",
                           200,
                           10,
                           {
                               {C::Static, 10, "Nom :", 0, 0, 30, 10, false},
                               {C::Edit, 11, "", 30, 0, 30, 10, false},
                               {C::Edit, 12, "", 70, 0, 30, 10},
                               {C::PushButton, 13, "Bouton", 110, 0, 40, 10, false},
                               {C::Edit, 14, "", 160, 0, 30, 10},
                           }};
    modele.style = WS_CHILD | WS_BORDER;
    modele.fontFace = "MS Sans Serif";
    modele.fontPoints = 9;
    RegisterDialogResource("ESSAI_LIGNE", modele);
}

class TLigne : public TDialog {
public:
    // Each control is tied to its template entry by number, so these must match those in
    // RegisterLigne. The last argument of an edit is its typing limit, five characters.
    explicit TLigne(TWindow* parent)
        : TDialog(parent, "ESSAI_LIGNE"), Nom(new TStatic(this, 10)), Libre(new TEdit(this, 11, 5)),
          Premier(new TEdit(this, 12, 5)), Bouton(new TButton(this, 13)), Second(new TEdit(this, 14, 5)) {
        Premier->SetKillFocusHandler([this] { Log.push_back("quitte 12"); });
        Bouton->SetClickHandler([this] { Log.push_back("bouton"); });
    }
    bool EvCommand(unsigned id) override {
        // Logged before anything else, since after the delete below no member may be touched.
        Log.push_back("commande " + std::to_string(id));
        if (id == IDCANCEL && DetruitSurEchap) {
            delete this;
            return true;
        }
        return true;
    }
    // The dialog logs the x it is given, in its own coordinates, so a test can tell where the
    // click landed.
    void EvLButtonDown(unsigned, const TPoint& p) override { Log.push_back("clic " + std::to_string(p.x)); }

    TStatic* Nom;
    TEdit* Libre;
    TEdit* Premier;
    TButton* Bouton;
    TEdit* Second;
    std::vector<std::string> Log;
    // Makes Escape delete the dialog from within its own command handler.
    bool DetruitSurEchap = false;
};

class ModelessDialog : public ::testing::Test {
protected:
    // The parent is created and shown first, as the dialog's widget is placed inside the parent's.
    // The wait for exposure comes last, so the tests start with the window on screen.
    void SetUp() override {
        RegisterLigne();
        Parent = std::make_unique<TWindow>(nullptr, "parent");
        Parent->Attr.W = 600;
        Parent->Attr.H = 100;
        Parent->Create();
        Parent->Show(SW_SHOW);
        Ligne = new TLigne(Parent.get());
        Ligne->Create();
        Ligne->Show(SW_SHOW);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Parent->GetHandle()));
    }
    // The cast relies on an edit's handle being a QLineEdit; it is not checked at run time.
    QLineEdit* Edit(TEdit* e) { return static_cast<QLineEdit*>(e->GetHandle()); }
    QWidget* Focus() { return QApplication::focusWidget(); }

    std::unique_ptr<TWindow> Parent;
    // A plain pointer which the fixture does not delete; it dangles once the dialog has destroyed
    // itself.
    TLigne* Ligne = nullptr;
};

TEST_F(ModelessDialog, LivesInsideItsParentHiddenUntilShownAndWithItsFrame) {
    // A second dialog, created but not shown, because the fixture's own is already visible.
    auto* cache = new TLigne(Parent.get());
    cache->Create();
    EXPECT_FALSE(cache->GetHandle()->isVisible());
    EXPECT_EQ(cache->GetHandle()->parentWidget(), Parent->GetHandle());
    EXPECT_TRUE(cache->IsModeless());
    // The controls sit one pixel in, inside the frame, at the template's units.
    const TRect nom = Ligne->GetDlgItemRect(10);
    const TRect libre = Ligne->GetDlgItemRect(11);
    EXPECT_EQ(nom.left, 1);
    EXPECT_EQ(nom.top, 1);
    // The label starts at 0 and is 30 units wide, and the edit starts at 30, so without the
    // one-pixel frame the edit's left is the label's width.
    EXPECT_EQ(libre.left - 1, nom.Width());
    // Dialog and label are both 10 units high; the two extra pixels are the frame's top and bottom
    // lines.
    EXPECT_EQ(Ligne->GetHandle()->height(), nom.Height() + 2);
    EXPECT_EQ(Ligne->GetDlgItemText(13), "Bouton");
    // The frame is checked on the drawn picture: the first and last pixels of row 5 must be black.
    const QImage image = Ligne->GetHandle()->grab().toImage();
    EXPECT_EQ(image.pixelColor(0, 5), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(image.width() - 1, 5), QColor(Qt::black));
}

TEST_F(ModelessDialog, TabGoesRoundTheTabStopsOnlyAndLeavingAnEditCallsItsHandler) {
    EXPECT_EQ(Ligne->GetTabStops(), (std::vector<int>{12, 14}));
    ASSERT_TRUE(Ligne->FocusFirstTabStop());
    EXPECT_EQ(Focus(), Edit(Ligne->Premier));
    // Focus is looked up again for each key, because the previous key has moved it.
    QTest::keyClick(Focus(), Qt::Key_Tab);
    EXPECT_EQ(Focus(), Edit(Ligne->Second));
    // One entry at this point: the handler ran when 12 lost the focus, and just once.
    EXPECT_EQ(Ligne->Log, std::vector<std::string>{"quitte 12"});
    QTest::keyClick(Focus(), Qt::Key_Tab);
    EXPECT_EQ(Focus(), Edit(Ligne->Premier));
    // Going backwards from the first stop wraps round to the last.
    QTest::keyClick(Focus(), Qt::Key_Backtab);
    EXPECT_EQ(Focus(), Edit(Ligne->Second));
    // A disabled tab stop is passed over.
    Ligne->Second->GetHandle()->setEnabled(false);
    // With 14 disabled, 12 is the one stop left, so Tab has to end there.
    QTest::keyClick(Focus(), Qt::Key_Tab);
    EXPECT_EQ(Focus(), Edit(Ligne->Premier));
}

TEST_F(ModelessDialog, EnterAndEscapeAreTheCommandsOkAndCancelButtonsTheirHandlers) {
    Edit(Ligne->Libre)->setFocus();
    QTest::keyClick(Edit(Ligne->Libre), Qt::Key_Return);
    QTest::keyClick(Edit(Ligne->Libre), Qt::Key_Escape);
    QTest::mouseClick(Ligne->Bouton->GetHandle(), Qt::LeftButton);
    // IDOK is 1 and IDCANCEL is 2. The click logs its handler and no command 13: a button with a
    // handler does not also send its number to the dialog.
    EXPECT_EQ(Ligne->Log, (std::vector<std::string>{"commande 1", "commande 2", "bouton"}));
    // Enter on the focused button is still the dialog's.
    Ligne->Log.clear();
    QTest::keyClick(Ligne->Bouton->GetHandle(), Qt::Key_Return);
    EXPECT_EQ(Ligne->Log, std::vector<std::string>{"commande 1"});
}

TEST_F(ModelessDialog, ClicksOnAStaticReachTheDialog) {
    const TRect nom = Ligne->GetDlgItemRect(10);
    // The point lies inside the label, and the expected x is counted from the dialog's edge: the
    // label starts at 1, so the log reads 5.
    QTest::mouseClick(Ligne->GetHandle(), Qt::LeftButton, {}, QPoint(nom.left + 4, nom.top + 3));
    EXPECT_EQ(Ligne->Log, std::vector<std::string>{"clic " + std::to_string(nom.left + 4)});
}

TEST_F(ModelessDialog, ADialogDestroyedByItsOwnKeyHandlerGoesSafely) {
    Ligne->DetruitSurEchap = true;
    // A QPointer turns null when its widget is destroyed, so it can be asked after the dialog is
    // gone.
    QPointer<QWidget> widget = Ligne->GetHandle();
    Edit(Ligne->Premier)->setFocus();
    QTest::keyClick(Edit(Ligne->Premier), Qt::Key_Escape);
    EXPECT_TRUE(Parent->GetChildren().empty());
    // The dialog leaves its parent's children at once, but its widget waits for a deferred
    // deletion. No event loop is running here to deliver it, so the test does so itself.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(widget.isNull());
}

TEST_F(ModelessDialog, TheTextLimitHoldsBackTypingOnly) {
    QLineEdit* edit = Edit(Ligne->Premier);
    // Seven characters pass a limit of five when they are set by the program.
    Ligne->Premier->SetText("1234567");
    EXPECT_EQ(Ligne->Premier->GetText(), "1234567");
    // The start of a long text is shown.
    EXPECT_EQ(edit->cursorPosition(), 0);
    edit->setFocus();
    edit->end(false);
    // With seven characters the text is already over the limit, so the 8 is dropped; Backspace
    // still works and leaves six.
    QTest::keyClicks(edit, "8");
    EXPECT_EQ(Ligne->Premier->GetText(), "1234567");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(Ligne->Premier->GetText(), "123456");
    Ligne->Premier->SetText("");
    // From an empty field the first five letters are taken and f and g are dropped.
    QTest::keyClicks(edit, "abcdefg");
    EXPECT_EQ(Ligne->Premier->GetText(), "abcde");
    Ligne->Premier->SetReadOnly(true);
    EXPECT_TRUE(Ligne->Premier->IsReadOnly());
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(Ligne->Premier->GetText(), "abcde");
}

TEST_F(ModelessDialog, TypingInsideTheTextTypesAtTheCaretAndCanBeUndone) {
    QLineEdit* edit = Edit(Ligne->Premier);
    Ligne->Premier->SetText("abc");
    edit->setFocus();
    edit->home(false);
    // Three letters and two digits make exactly five, so the limit does not interfere.
    QTest::keyClicks(edit, "12");
    EXPECT_EQ(Ligne->Premier->GetText(), "12abc");
    EXPECT_EQ(edit->cursorPosition(), 2);
    // A single undo takes back both typed digits.
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Ligne->Premier->GetText(), "abc");
    // A text longer than the limit, shortened from its start: the caret stays there.
    Ligne->Premier->SetText("1234567");
    edit->home(false);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_Delete);
    // Two deletions bring seven characters down to five, at the limit, without the caret being
    // sent to the end.
    EXPECT_EQ(Ligne->Premier->GetText(), "34567");
    EXPECT_EQ(edit->cursorPosition(), 0);
}

} // namespace
