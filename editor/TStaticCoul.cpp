/*
 * Keeps Couleur and the background colour equal; SetColor also requests a repaint.
 */
#include "editor/TStaticCoul.h"

TStaticCoul::TStaticCoul(TWindow* parent, int resId, TColor couleur) : TStatic(parent, resId), Couleur(couleur) {
    SetBkgndColor(couleur);
}

void TStaticCoul::SetColor(TColor couleur) {
    Couleur = couleur;
    SetBkgndColor(couleur);
    Invalidate();
}
