#pragma once

#include <string>

#include "model/TPointf.h"
#include "platform/win/WinTypes.h"

class TDC;
class TElt;

// The device box of what an element paints, grown by the pieces of its drawing without drawing
// them: the kinds answer GetRectPeinture with it. Points are taken as the painting frame takes
// them (moved apart per kite on paper) and each piece covers its pixels, right and bottom edges
// included.
class TBoitePeinture {
public:
    TBoitePeinture(TElt& elt, TDC& dc);

    // Device point of a logical point, as TCadrePeinture::Point gives it.
    TPoint Point(const TPointf& p) const;
    // A device rectangle of the element, shifted as its points are.
    TRect Rectangle(TRect r) const { return r.Offset(Decalage, Decalage); }
    // A mark size in pixels, scaled for the printer and truncated.
    int Ech(int pixels) const;

    // The square of half-side marge pixels around the device point p.
    void Ajoute(const TPoint& p, int marge = 0);
    void Ajoute(const TRect& r);
    // A path line between two device points, with the width of the path pen.
    void Trajet(const TPoint& s, const TPoint& e, int largeur = 0, int largeurImpression = 4);
    // The text TextOut draws, centre-top at the device point p, in Arial of the height in pixels.
    void Texte(const TPoint& p, int hauteur, const std::string& texte);
    // What every path kind paints after its own drawing: the handle at poignee, the
    // synchronisation labels and the sheet-change marks.
    void Reperes(const TPointf& poignee);
    // The synchronisation labels alone.
    void Etiquettes();
    // The sheet-change marks alone.
    void MarquesFeuille();

    TRect Rect() const { return Boite; }

private:
    TElt& Elt;
    TDC& Dc;
    bool bImpression;
    int Decalage;
    TRect Boite;
};
