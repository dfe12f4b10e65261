#include "editor/TEditTBD.h"

#include "model/Routine.h"

TEditTBD::TEditTBD(TWindow* parent, int resId) : TEdit(parent, resId, Longueur) {
    SetFocusHandler([this] { SelectionneTout(); });
}

void TEditTBD::SetText(const char* texte) {
    TEdit::SetText(texte);
    TexteAffiche = GetText();
    SelectionneTout();
}

bool TEditTBD::IsModifie() const {
    return GetText() != TexteAffiche;
}

void TEditTBD::Retablit() {
    SetText(TexteAffiche.c_str());
}

// Without the focus a selection is not shown (the window system hides it), and the focus selects
// all again.
void TEditTBD::SelectionneTout() {
    if (!ChargementFichierEnCours && HasFocus())
        SetSelection(0, -1);
}
