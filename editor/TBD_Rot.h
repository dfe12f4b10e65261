#pragma once

#include "editor/TBDElt.h"

class TRot;

// The bar of a Révo rotation ("BD_ROT"): a fixed time ("temps") or a fixed duration ("Duree"),
// the duration, the orientation reached and that angle reduced to -179..180 degrees.
class TBD_Rot : public TBDElt {
public:
    TBD_Rot(TWindow* parent, const char* ressource, TRot* rot);

    void SetupWindow() override;
    void SetContrainte() override;
    void AutreEvCommand() override;
    void TrtChangeAngle();

    TEditTBD* pEditDuree = nullptr;
    TEditTBD* pEditAngle = nullptr;
    TEditTBD* pEditAngleReduit = nullptr;

protected:
    void CreeControles() override;

private:
    void MontreAngle();

    TRot* pRot;
};
