#pragma once

#include <functional>

#include "model/TPointf.h"
#include "platform/win/WinTypes.h"

class TBoitePeinture;
class TDC;
class TElt;

// What the kinds drawn as a straight line from the previous end point share: length, exit
// direction, hit test, screen and paint rectangles and move.

// Margins in pixels around the line's box: left, top, right, bottom.
struct TMarges {
    int Gauche;
    int Haut;
    int Droite;
    int Bas;
};

// Distance from the start to the end; garde is reported on the sheet should the square be negative.
float LongueurDroite(TElt& elt, const char* garde);
// End minus start truncated to whole units; the predecessor's direction when both coincide.
TVect GetVDirDroite(TElt& elt);
// Within 5 pixels of the line, the foot of the perpendicular between the ends.
bool ClicDroit(TElt& elt, int feuille, const TPoint& p);
// The box of the line's device ends (the logical origin for a missing start) with the margins.
TRect GetRectEcranDroit(TElt& elt, const TMarges& marges);
// What a kind paints after its line, added to the box: s and e are the line's device ends, fin
// the logical end the handle stands at.
using TPiecesDroite =
    std::function<void(TBoitePeinture& boite, const TPoint& s, const TPoint& e, const TPointf& fin)>;
// The paint box of the line from the previous end point to the end brought up to date (Getp2),
// with the path pen's width on the screen and on paper, grown by pieces; empty without a start or
// a sheet.
TRect RectPeintureDroite(TElt& elt, TDC& dc, const TPiecesDroite& pieces, int largeur = 0,
                         int largeurImpression = 4);
// Moves the end point, and with avecDebut the start point too, by whole logical units.
void TranslateDroit(TElt& elt, int dx, int dy, bool avecDebut);
