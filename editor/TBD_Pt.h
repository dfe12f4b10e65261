#pragma once

#include "editor/TBDElt.h"

class TPt;

// The bar of a start point ("BD_PT"): end point and time, no constraint.
class TBD_Pt : public TBDElt {
public:
    TBD_Pt(TWindow* parent, const char* ressource, TPt* pt);

    void SetupWindow() override;
    // A start point's time is always fixed.
    void SetContrainte() override;
};
