#include "editor/TStaticCoul.h"

namespace {

// Black on a light colour, white on a dark one (by the colour's luma).
TColor CouleurTexte(TColor fond) {
    const int luma = 299 * fond.Red() + 587 * fond.Green() + 114 * fond.Blue();
    return luma > 128 * 1000 ? TColor::Black : TColor::White;
}

} // namespace

TStaticCoul::TStaticCoul(TWindow* parent, int resId, TColor couleur) : TStatic(parent, resId), Couleur(couleur) {
    SetBkgndColor(couleur);
    SetTextColor(CouleurTexte(couleur));
}

void TStaticCoul::SetColor(TColor couleur) {
    Couleur = couleur;
    SetBkgndColor(couleur);
    SetTextColor(CouleurTexte(couleur));
    Invalidate();
}
