/*
 * Holds the geometry shared by elements drawn as a straight line. Each function takes the start
 * from the predecessor's end point and the end from the element itself, so no start is stored, and
 * each decides for itself what a missing predecessor means. Lengths and directions stay in logical
 * units, while hits and boxes are worked out in device pixels.
 */
#include "elements/TrajetDroit.h"

#include <algorithm>
#include <cmath>

#include "elements/BoitePeinture.h"
#include "elements/TFeuille.h"
#include "elements/Elt.h"
#include "elements/Outils.h"
#include "elements/Troncature.h"

float LongueurDroite(TElt& elt, const char* garde) {
    TElt* precedent = elt.GetEltPrecedent();
    if (!precedent)
        return 0.0f;
    const TPointf s = precedent->Getp2Param();
    const TPointf e = elt.Getp2Param();
    // From (0, 0) to (30, 40) this is 900 + 1600 = 2500, hence a length of 50.
    const float l2 = (s.y - e.y) * (s.y - e.y) + (s.x - e.x) * (s.x - e.x);
    if (l2 < 0.0f) {
        if (elt.pFen)
            elt.pFen->MessageErreur(garde);
        return 0.0f;
    }
    return std::sqrt(l2);
}

TVect GetVDirDroite(TElt& elt) {
    TElt* precedent = elt.GetEltPrecedent();
    if (!precedent)
        return TVect();
    const TPointf s = precedent->Getp2Param();
    const TPointf e = elt.Getp2Param();
    const float dx = e.x - s.x;
    const float dy = e.y - s.y;
    if (dx == 0.0f && dy == 0.0f)
        return precedent->GetVDir();
    // A displacement of (3.7, -2.9) gives the direction (3, -2).
    return TVect(Tronque(dx), Tronque(dy));
}

bool ClicDroit(TElt& elt, int feuille, const TPoint& p) {
    TElt* precedent = elt.GetEltPrecedent();
    if (!precedent || !elt.pFen || elt.pFen->NumFeuille != feuille)
        return false;
    const TPoint s = elt.pFen->LPtoDP(precedent->Getp2Param());
    const TPoint e = elt.pFen->LPtoDP(elt.Getp2Param());
    TPoint h;
    const int d = DistPtSeg(p, s, e, h);
    // The value -1 has to be ruled out separately, since it would pass the test for less than 6.
    return d != -1 && d < 6;
}

TRect GetRectEcranDroit(TElt& elt, const TMarges& marges) {
    if (!elt.pFen)
        return TRect();
    TElt* precedent = elt.GetEltPrecedent();
    const TPoint s = elt.pFen->LPtoDP(precedent ? precedent->Getp2Param() : TPointf());
    const TPoint e = elt.pFen->LPtoDP(elt.Getp2Param());
    // Ends (10, 50) and (40, 20) with margins 7, 7, 7, 9 give left 3, top 13, right 47, bottom 59.
    return TRect(std::min(s.x, e.x) - marges.Gauche, std::min(s.y, e.y) - marges.Haut,
                 std::max(s.x, e.x) + marges.Droite, std::max(s.y, e.y) + marges.Bas);
}

TRect RectPeintureDroite(TElt& elt, TDC& dc, const TPiecesDroite& pieces, int largeur,
                         int largeurImpression) {
    TElt* precedent = elt.GetEltPrecedent();
    if (!precedent || !elt.pFen)
        return TRect();
    const TPointf fin = elt.Getp2();
    TBoitePeinture boite(elt, dc);
    const TPoint s = boite.Point(precedent->Getp2Param());
    const TPoint e = boite.Point(fin);
    boite.Trajet(s, e, largeur, largeurImpression);
    pieces(boite, s, e, fin);
    return boite.Rect();
}

void TranslateDroit(TElt& elt, int dx, int dy, bool avecDebut) {
    const TPointf e = elt.Getp2();
    elt.Setpp2(TPointf(e.x + dx, e.y + dy));
    if (!avecDebut)
        return;
    if (TElt* precedent = elt.GetEltPrecedent()) {
        const TPointf s = precedent->Getp2Param();
        // The start belongs to the predecessor, so moving it changes where that element ends.
        precedent->Setpp2(TPointf(s.x + dx, s.y + dy));
    }
}
