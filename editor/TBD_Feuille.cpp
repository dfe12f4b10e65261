/*
 * Lets the user choose between the whole routine and a range of sheets, starting from the values
 * in Param. Param belongs to the caller and is changed only in CmOk. Entering either number field
 * selects the range option.
 */
#include "editor/TBD_Feuille.h"

#include "platform/win/SaisieNombre.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/owl/TEdit.h"
#include "platform/owl/TRadioButton.h"
#include "platform/win/Strings.h"
#include "resources/BD_FEUILLE.h"

namespace {

constexpr unsigned LongueurEdit = 10;

// The whole number an entry holds; the field is kept when it holds none.
void LitNombre(const std::string& texte, int32& champ) {
    long long n = 0;
    if (LitSaisieEntiere(texte, INT32_MAX, n) == TSaisie::Lue)
        champ = static_cast<int32>(n);
}

} // namespace

TBD_Feuille::TBD_Feuille(TWindow* parent, const char* ressource, ParamTBDFeuille* param)
    : TDialog(parent, ressource), Param(param), BoutonTout(new TRadioButton(this, IdFeuilleTout)),
      BoutonFeuilles(new TRadioButton(this, IdFeuilleFeuilles)),
      EditDe(new TEdit(this, IdFeuilleDe, LongueurEdit)), EditA(new TEdit(this, IdFeuilleA, LongueurEdit)) {
    // Typing a sheet number means a range.
    auto choisitFeuilles = [this] {
        // Both buttons are set here, since checking one from code is not relied on to clear the
        // other.
        BoutonFeuilles->SetCheck(BF_CHECKED);
        BoutonTout->SetCheck(BF_UNCHECKED);
    };
    EditDe->SetFocusHandler(choisitFeuilles);
    EditA->SetFocusHandler(choisitFeuilles);
}

void TBD_Feuille::SetupWindow() {
    TDialog::SetupWindow();
    BoutonTout->SetCheck(Param->Tout ? BF_CHECKED : BF_UNCHECKED);
    BoutonFeuilles->SetCheck(Param->Tout ? BF_UNCHECKED : BF_CHECKED);
    EditDe->SetText(FormatString("%d", Param->De).c_str());
    EditA->SetText(FormatString("%d", Param->A).c_str());
}

void TBD_Feuille::CmOk() {
    // Both numbers are read even when the whole routine is chosen, so a typed range is there at
    // the next use.
    LitNombre(EditDe->GetText(), Param->De);
    LitNombre(EditA->GetText(), Param->A);
    Param->Tout = BoutonTout->GetCheck() == BF_CHECKED;
    // Feuilles is derived from Tout, so the two flags leave the dialog as opposites.
    Param->Feuilles = !Param->Tout;
    TDialog::CmOk();
}
