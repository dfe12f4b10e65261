/*
 * Works out the rectangle, in device pixels, that an element's drawing covers, without drawing it.
 * Each method turns a part of the drawing (a stroke, a text, a handle, a label) into a small
 * rectangle and hands it to Ajoute, which enlarges Boite to hold it. Sizes and positions have to
 * match those used in painting, on screen and on paper alike.
 */
#include "elements/BoitePeinture.h"

#include <algorithm>
#include <string>

#include "elements/CadrePeinture.h"
#include "elements/Elt.h"
#include "elements/TFeuille.h"
#include "elements/Troncature.h"
#include "model/TListeCV.h"
#include "platform/win/TDC.h"
#include "platform/win/TFont.h"

// In print each kite is shifted by twice its number, so number 3 moves 6 pixels right and down. On
// screen, or for an element in no list, there is no shift.
TBoitePeinture::TBoitePeinture(TElt& elt, TDC& dc)
    : Elt(elt), Dc(dc), bImpression(elt.pFen->IsImpression()),
      Decalage(bImpression && elt.pListeCV ? 2 * elt.pListeCV->Num : 0) {}

TPoint TBoitePeinture::Point(const TPointf& p) const {
    const TPoint d = Elt.pFen->LPtoDP(p);
    return TPoint(d.x + Decalage, d.y + Decalage);
}

// The cast drops the fraction: 3 pixels at a scale of 1.5 give 4.
int TBoitePeinture::Ech(int pixels) const {
    return static_cast<int>(pixels * Elt.pFen->GetEchIE());
}

// Right and bottom lie outside a rectangle, hence the 1 added: x = 10 with a margin of 3 gives 7
// to 14, which covers pixels 7 to 13.
void TBoitePeinture::Ajoute(const TPoint& p, int marge) {
    Ajoute(TRect(SommeBornee(p.x, -marge), SommeBornee(p.y, -marge), SommeBornee(p.x, marge + 1),
                 SommeBornee(p.y, marge + 1)));
}

void TBoitePeinture::Ajoute(const TRect& r) {
    if (r.IsEmpty())
        return;
    // The first rectangle is taken as it is; a union with the empty box would stretch it to that
    // box's coordinates.
    if (Boite.IsEmpty()) {
        Boite = r;
        return;
    }
    Boite = TRect(std::min(Boite.left, r.left), std::min(Boite.top, r.top), std::max(Boite.right, r.right),
                  std::max(Boite.bottom, r.bottom));
}

// A wide pen is stroked with round ends around the line: half its width on each side.
void TBoitePeinture::Trajet(const TPoint& s, const TPoint& e, int largeur, int largeurImpression) {
    const int marge = bImpression ? TCadrePeinture::LargeurPapier(Elt, largeurImpression) : largeur;
    Ajoute(s, marge);
    Ajoute(e, marge);
}

void TBoitePeinture::Texte(const TPoint& p, int hauteur, const std::string& texte) {
    Ajoute(Dc.TextBox(TFont("Arial", hauteur, 0, 0, 0, FW_NORMAL), TA_CENTER | TA_TOP, p, texte));
}

// The handle counts only for the sheet's current element; labels and sheet marks are considered
// for every element.
void TBoitePeinture::Reperes(const TPointf& poignee) {
    if (Elt.pFen->GetEltCourant() == &Elt)
        Ajoute(Elt.pFen->LPtoDP(poignee), 3);
    Etiquettes();
    MarquesFeuille();
}

// As TElt::PaintSynchro places them: both numbers of an element that is a child and a parent
// at once are written at the same place.
void TBoitePeinture::Etiquettes() {
    const bool estFils = Elt.pPere != nullptr;
    const bool estPere = Elt.NumSynchro != 0;
    if (!estFils && !estPere)
        return;
    const float ech = Elt.pFen->GetEchIE();
    const TPoint d = Elt.pFen->LPtoDP(Elt.Getp2Param());
    // The text hangs from a point 6 scaled pixels above the element's end: with d.y = 100 and a
    // scale of 1.5, its top is at 91 and its height 21.
    const TPoint position(d.x, Tronque(d.y - 6.0L * ech));
    const int hauteur = static_cast<int>(14 * ech);
    if (estFils)
        Texte(position, hauteur, std::to_string(Elt.pPere->NumSynchro));
    if (estPere)
        Texte(position, hauteur, std::to_string(Elt.NumSynchro));
}

// A neighbour on another sheet adds a mark: at the previous element's end, where this one begins,
// and at this element's own end. Both points are converted with this element's sheet.
void TBoitePeinture::MarquesFeuille() {
    if (TElt* precedent = Elt.GetEltPrecedent(); precedent && precedent->pFen != Elt.pFen)
        Ajoute(Elt.pFen->LPtoDP(precedent->Getp2Param()), Ech(4));
    if (TElt* suivant = Elt.GetEltSuivant(); suivant && suivant->pFen != Elt.pFen)
        Ajoute(Elt.pFen->LPtoDP(Elt.Getp2Param()), Ech(3));
}
