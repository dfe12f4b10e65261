#pragma once

#include "model/TPointf.h"
#include "platform/win/WinTypes.h"

class TDC;
class TElt;

// What the kinds drawn as a straight line from the previous end point share: length, exit
// direction, hit test, screen rectangle and move.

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
// Moves the end point, and with avecDebut the start point too, by whole logical units.
void TranslateDroit(TElt& elt, int dx, int dy, bool avecDebut);
