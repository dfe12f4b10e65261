#pragma once

#include "editor/TBD_Arc.h"

class TArcRevo;

// The bar of a Révo arc ("BD_ARCREVO"): an arc's, with the kite's orientation along it and that
// angle reduced to -179..180 degrees.
class TBD_ArcRevo : public TBD_Arc {
public:
    TBD_ArcRevo(TWindow* parent, const char* ressource, TArcRevo* arcRevo);

    void SetupWindow() override;
    // The orientation is shown again whenever the element refreshes its constraint (Set).
    void SetContrainte() override;
    void AutreEvCommand() override;
    void TrtChangeAngleRevo();

    TEditTBD* pEditAngleRevo = nullptr;
    TEditTBD* pEditAngleReduit = nullptr;

protected:
    void CreeControles() override;
    const char* Nom() const override;

private:
    void MontreAngleRevo();

    TArcRevo* pArcRevo;
};
