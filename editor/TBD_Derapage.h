#pragma once

#include "editor/TBD_Segment.h"

class TDerapage;

// The bar of a skid: a segment's, on the segment's template.
class TBD_Derapage : public TBD_Segment {
public:
    TBD_Derapage(TWindow* parent, const char* ressource, TDerapage* derapage);

protected:
    const char* Nom() const override;
};
