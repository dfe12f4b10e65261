#pragma once

#include "platform/owl/TStatic.h"

// A static text filled with a colour of its own: a property bar's name label, in its kite's
// colour, its text in black or white, whichever reads on it.
class TStaticCoul : public TStatic {
public:
    TStaticCoul(TWindow* parent, int resId, TColor couleur);

    void SetColor(TColor couleur);
    TColor GetColor() const { return Couleur; }

private:
    TColor Couleur;
};
