#pragma once

#include "editor/TBD_Axel.h"

class T540;

// The bar of a flat 540: an Axel's, on the Axel's template.
class TBD_540 : public TBD_Axel {
public:
    TBD_540(TWindow* parent, const char* ressource, T540* t540);

protected:
    const char* Nom() const override;
};
