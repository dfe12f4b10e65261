/*
 * Lets the user choose a paste mode and a time offset, starting from the values in Param. Param
 * belongs to the caller and is written only in CmOk, so leaving the dialog another way keeps the
 * earlier choices.
 */
#include "editor/TBD_Coller.h"

#include "platform/win/SaisieNombre.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/owl/TEdit.h"
#include "platform/owl/TRadioButton.h"
#include "platform/win/Strings.h"
#include "resources/BD_COLLER.h"

namespace {

constexpr unsigned LongueurEdit = 10;

} // namespace

TBD_Coller::TBD_Coller(TWindow* parent, const char* ressource, ParamTBDColler* param)
    : TDialog(parent, ressource), Param(param), EditDecalage(new TEdit(this, IdCollerDecalage, LongueurEdit)) {
    // The button ids follow one another, so button i stands for mode IdCollerMemesPoints + i; the
    // default mode 552 is the second button, Modes[1].
    for (int i = 0; i < 5; ++i)
        Modes[i] = new TRadioButton(this, IdCollerMemesPoints + i);
}

void TBD_Coller::SetupWindow() {
    TDialog::SetupWindow();
    for (int i = 0; i < 5; ++i)
        Modes[i]->SetCheck(IdCollerMemesPoints + i == Param->ModeColler ? BF_CHECKED : BF_UNCHECKED);
    EditDecalage->SetText(FormatString("%d", Param->Decalage).c_str());
}

void TBD_Coller::CmOk() {
    // The offset is kept when the field does not hold a time.
    long long n = 0;
    if (LitSaisieEntiere(EditDecalage->GetText(), static_cast<long long>(LimiteTemps), n) == TSaisie::Lue)
        Param->Decalage = static_cast<int32>(n);
    // If no button is checked, the earlier mode is kept.
    for (int i = 0; i < 5; ++i) {
        if (Modes[i]->GetCheck() == BF_CHECKED) {
            Param->ModeColler = IdCollerMemesPoints + i;
            break;
        }
    }
    TDialog::CmOk();
}
