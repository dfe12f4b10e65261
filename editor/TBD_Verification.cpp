/*
 * Fills a list with the report's lines and passes the index of a chosen one to the callback.
 */
#include "editor/TBD_Verification.h"

#include "platform/owl/TListBox.h"
#include "resources/BD_VERIFICATION.h"

TBD_Verification::TBD_Verification(TWindow* parent, const char* ressource, std::vector<std::string> lignes,
                                   std::function<void(int)> choix)
    : TDialog(parent, ressource), Liste(new TListBox(this, IdVerificationListe)), Lignes(std::move(lignes)),
      Choix(std::move(choix)) {
    Liste->SetSelChangeHandler([this] {
        // Calling an empty std::function would throw, and a negative index means that no line is
        // selected.
        if (Choix && Liste->GetSelIndex() >= 0)
            Choix(Liste->GetSelIndex());
    });
}

void TBD_Verification::SetupWindow() {
    TDialog::SetupWindow();
    for (const std::string& ligne : Lignes)
        Liste->AddString(ligne.c_str());
}
