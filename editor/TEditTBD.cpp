#include "editor/TEditTBD.h"

#include <cmath>
#include <cstdlib>

#include "editor/AstucesChamps.h"
#include "editor/TFenListe.h"
#include "model/Routine.h"
#include "platform/owl/TDialog.h"
#include "platform/win/Strings.h"

TEditTBD::TEditTBD(TWindow* parent, int resId) : TEdit(parent, resId, Longueur) {
    SetFocusHandler([this] {
        SelectionneTout();
        // A field reached by Tab or a click may lie beyond what the pane shows.
        if (TWindow* barre = GetParentO())
            if (auto* liste = dynamic_cast<TFenListe*>(barre->GetParentO()))
                liste->MontreControle(*this);
    });
}

void TEditTBD::SetText(const char* texte) {
    TEdit::SetText(Ajuste(texte).c_str());
    TexteAffiche = GetText();
    SelectionneTout();
    const auto* barre = dynamic_cast<const TDialog*>(GetParentO());
    SetTip(AstuceChamp(barre ? barre->GetResourceName() : std::string(), GetId(), texte ? texte : ""));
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

// A number too long for the field is shown with as many significant digits as the field shows
// whole: a cut-off text would hide its last digits or its exponent. The element keeps its value,
// and a field left as it was shown is not read back.
std::string TEditTBD::Ajuste(const char* texte) const {
    if (!texte || TextFits(texte))
        return texte ? texte : "";
    char* fin = nullptr;
    const double valeur = std::strtod(texte, &fin);
    if (fin == texte || *fin || !std::isfinite(valeur))
        return texte;
    for (int chiffres = 9; chiffres >= 1; --chiffres) {
        const std::string court = FormatString("%.*g", chiffres, valeur);
        if (TextFits(court.c_str()))
            return court;
    }
    return texte;
}
