#pragma once

#include "editor/TBD_Segment.h"

class TSegRevo;

// The bar of a Révo segment ("BD_SEGREVO"): a segment's, with the kite's orientation along it
// and that angle reduced to -179..180 degrees.
class TBD_SegRevo : public TBD_Segment {
public:
    TBD_SegRevo(TWindow* parent, const char* ressource, TSegRevo* segRevo);

    void SetupWindow() override;
    // The orientation is shown again whenever the element refreshes its constraint (Set).
    void SetContrainte() override;
    void AutreEvCommand() override;
    void TrtChangeAngle();

    TEditTBD* pEditAngle = nullptr;
    TEditTBD* pEditAngleReduit = nullptr;

protected:
    void CreeControles() override;
    const char* Nom() const override;

private:
    TSegRevo* pSegRevo;
};
