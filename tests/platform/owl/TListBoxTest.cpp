/*
 * Builds a dialog from a template registered in code and drives its one list box through the
 * wrapper and through the Qt widget beneath. A handler pushes the current index into a vector, so
 * the final comparison shows which of the steps notified.
 */
#include "platform/owl/TListBox.h"
#include "platform/owl/DialogResource.h"
#include "platform/owl/TDialog.h"
#include "platform/win/WinConst.h"

#include <QApplication>
#include <QFocusEvent>
#include <QListWidget>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The id 20 has to match the ListBox entry of the template, and the name the one it is registered
// under.
class TListe : public TDialog {
public:
    explicit TListe(TWindow* parent) : TDialog(parent, "ESSAI_LISTE"), Liste(new TListBox(this, 20)) {}
    TListBox* Liste;
};

// A user's choice of a line notifies once; the focus alone, the program's choice and clearing do
// not.
TEST(TListBoxTest, OnlyTheUsersChoiceNotifies) {
    using C = TDialogControlResource;
    TDialogResource modele{"", 100, 60, {{C::ListBox, 20, "", 0, 0, 100, 60}}};
    modele.style = WS_CHILD;
    RegisterDialogResource("ESSAI_LISTE", modele);
    TWindow parent(nullptr);
    parent.Create();
    TListe dialogue(&parent);
    dialogue.Create();
    TListBox& liste = *dialogue.Liste;
    std::vector<int> choix;
    liste.SetSelChangeHandler([&] { choix.push_back(liste.GetSelIndex()); });
    EXPECT_EQ(liste.AddString("un"), 0);
    EXPECT_EQ(liste.AddString("deux"), 1);
    EXPECT_EQ(liste.GetCount(), 2);
    EXPECT_EQ(liste.GetString(1), "deux");
    // An index past the end gives an empty string.
    EXPECT_EQ(liste.GetString(2), "");
    EXPECT_EQ(liste.GetSelIndex(), -1);

    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(liste.GetHandle(), &focus);
    // Changing the row on the Qt widget stands for the user's choice: the handler runs and reads
    // index 1.
    static_cast<QListWidget*>(liste.GetHandle())->setCurrentRow(1);
    liste.SetSelIndex(0);
    EXPECT_EQ(liste.GetSelIndex(), 0);
    liste.ClearList();
    EXPECT_EQ(liste.GetCount(), 0);
    EXPECT_EQ(choix, std::vector<int>{1});
}

} // namespace
