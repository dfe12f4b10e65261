#pragma once

#include <string>

#include "elements/CadrePeinture.h"
#include "elements/Elt.h"
#include "model/TPointf.h"
#include "platform/win/WinTypes.h"

class TDC;

// What the kinds performed in place share: they sit on their predecessor's end point, so moving
// one moves that point and the paths on both sides of it.

// Paste modes that negate x: they turn a manoeuvre to the right into one to the left.
inline bool EstMiroirX(int mode) {
    return mode == 554 || mode == 555;
}

// The predecessor's end point, stored as the element's own (without moving the predecessor);
// the stored point when there is no predecessor.
TPointf Getp2SurPlace(TElt& elt);
// The predecessor's end point as it stands, nothing stored: what the element after it starts
// from, even when the predecessor moved while nothing read this element.
TPointf Getp2ParamSurPlace(TElt& elt);
// Stores p and puts the predecessor's end point there too.
void Setpp2SurPlace(TElt& elt, const TPointf& p);
// The element's rectangle, then each side asked for passes the invalidation one element further.
void InvalidSurPlace(TElt& elt, TDC& dc, int sens);
// The end point's device point widened by dx and dy pixels on each side.
TRect RectSurPlace(TElt& elt, int dx, int dy);
// The kind fields of an Axel or a 540 line: the side flag and the duration.
std::string ChampsDroiteGauche(bool gauche, float duree);
// Shows the side, the duration and the constraint in an open Axel or 540 bar.
void MontreDroiteGaucheDuree(TElt& elt, bool gauche);
// Shows the duration, as a whole number, and the constraint in an open bar.
void MontreContrainteDuree(TElt& elt);

// The box of PaintSymbole's drawing: a symbol within demiCote pixels (scaled for the printer)
// of the element's point, and its synchronisation label.
TRect RectSymbole(TElt& elt, TDC& dc, int demiCote);

// Paints the symbol at the element's point, outlined and filled as a mark, then its
// synchronisation label; no path, handle or sheet-change marks.
template <class Symbole>
void PaintSymbole(TElt& elt, TDC& dc, int feuille, bool enSelection, Symbole symbole) {
    if (!TCadrePeinture::EstSurFeuille(elt, feuille))
        return;
    TCadrePeinture cadre(elt, dc, enSelection);
    const TPoint p = cadre.Point(elt.Getp2());
    cadre.BrosseMarque(cadre.Marque());
    symbole(cadre, p);
    cadre.Termine();
    elt.PaintSynchro(dc);
}
