#pragma once

#include "model/TListe.h"

// The element list of one kite: its number (0 to 5) and the colour its elements are drawn in.
class TListeCV : public TListe {
public:
    TListeCV() = default;
    void SetNumCoul(int num, TColor couleur);

    TColor Couleur = TColor::Black;
    int32 Num = 0;
    // Subtracted from the positions that other kites write to name an element of this list; set
    // only while a range of sheets is saved.
    int32 IndexBase = 0;
};
