#pragma once

#include "platform/owl/TDialog.h"
#include "platform/win/WinTypes.h"

class TEdit;
class TRadioButton;

// The sheet range of "Enregistrer feuilles sous...", kept from one use to the next.
struct ParamTBDFeuille {
    bool Tout = false;
    bool Feuilles = true;
    int32 De = 1;
    int32 A = 1;
};

// The dialog "Enregistrer Feuilles": the whole routine, or sheets De to A.
class TBD_Feuille : public TDialog {
public:
    TBD_Feuille(TWindow* parent, const char* ressource, ParamTBDFeuille* param);

    void SetupWindow() override;
    void CmOk() override;

private:
    ParamTBDFeuille* Param;
    TRadioButton* BoutonTout;
    TRadioButton* BoutonFeuilles;
    TEdit* EditDe;
    TEdit* EditA;
};
