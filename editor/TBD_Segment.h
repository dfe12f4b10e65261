#pragma once

#include "editor/TBDElt.h"

class TEditTBD;

// The bar of a segment ("BD_SEGMENT"): a fixed time ("temps") or a constant speed
// ("v.constante"), and the speed, which the element computes.
class TBD_Segment : public TBDElt {
public:
    // segment: a TSegment, or a skid, which has the same fields.
    TBD_Segment(TWindow* parent, const char* ressource, TElt* segment);

    void SetupWindow() override;
    void SetContrainte() override;
    // Switches between the two constraints; a time fixed now is the one shown.
    void TrtContrainte();

    TEditTBD* pEditV = nullptr;

protected:
    void CreeControles() override;
    // The name label: the kind's word and the identity number.
    virtual const char* Nom() const;
};
