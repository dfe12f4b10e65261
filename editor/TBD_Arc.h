#pragma once

#include "editor/TBDElt.h"

class TArc;

// The bar of an arc ("BD_ARC"): a fixed time ("temps") or a constant speed ("v.constante"), the
// speed, the handle mode on button 511, the radius and the swept angle in degrees. The end point
// follows from radius and angle: x and y cannot be typed.
class TBD_Arc : public TBDElt {
public:
    TBD_Arc(TWindow* parent, const char* ressource, TArc* arc);

    void SetupWindow() override;
    void TrtChangep2x() override;
    void TrtChangep2y() override;
    void SetContrainte() override;
    void AutreEvCommand() override;
    void TrtContrainte();
    // "Rayon-Angle", then "Rayon", then "Angle", and round again.
    void TrtTypeArc();
    void TrtChangeRayon();
    void TrtChangeAngle();

    TEditTBD* pEditV = nullptr;
    TEditTBD* pEditRayon = nullptr;
    TEditTBD* pEditAngle = nullptr;
    TButton* pBoutonTypeArc = nullptr;

protected:
    void CreeControles() override;
    virtual const char* Nom() const;

    TArc* pArc;

private:
    void MontreTypeArc();
    // The arc rebuilt from its start with the new radius or angle, shown and redrawn.
    void RecalculeArc();
};
