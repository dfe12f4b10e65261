#pragma once

#include "editor/TBDElt.h"

class TPose;

// The bar of a landing ("BD_POSE2"): a fixed time ("temps") or a constant speed down to the
// ground ("v.constante"), the speed, the time on the ground and the landing type on button 512.
class TBD_Pose : public TBDElt {
public:
    TBD_Pose(TWindow* parent, const char* ressource, TPose* pose);

    void SetupWindow() override;
    void SetContrainte() override;
    void AutreEvCommand() override;
    // "2 pointes", then "p. droite", then "p. gauche", and round again.
    void TrtType();

    TEditTBD* pEditV = nullptr;
    TEditTBD* pEditDuree = nullptr;
    TButton* pBoutonType = nullptr;

protected:
    void CreeControles() override;

private:
    void MontreType();

    TPose* pPose;
};
