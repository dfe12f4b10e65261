#pragma once

#include <string>

#include "model/ParamVerification.h"
#include "platform/owl/TDialog.h"

class TEdit;
class TRadioButton;

// The number in a dialog's field, with a decimal point or comma; false for none or a negative one.
bool LitNombre(const TEdit& edit, float* valeur);

// The settings of "Vérifier la routine" ("BD_PARAMVERIFICATION"). OK takes the fields into
// *param when every one is a number that fits; else *param stays and Erreur names the first
// field that does not.
class TBD_ParamVerification : public TDialog {
public:
    TBD_ParamVerification(TWindow* parent, TParamVerification* param);

    void SetupWindow() override;
    void CmOk() override;

    std::string Erreur;

private:
    TParamVerification* Param;
    TEdit* Distance;
    TEdit* DistanceLignes;
    TEdit* VitesseMin;
    TEdit* VitesseMax;
    TEdit* EcartVitesse;
    TRadioButton* Durees[4];
    TEdit* DureeMin;
    TEdit* DureeMax;
};
