/*
 * Puts the device context in pixels while one element is painted, then gives it back in the
 * sheet's own scale. The constructor reads the colour, the current state and the printing state
 * from the element and its sheet, and the pens and shifts work from those copies. Point and Ech
 * yield pixels, so the kind's own drawing comes before Termine. Reperes calls Termine first, and
 * the element's mark painters run after it.
 */
#include "elements/CadrePeinture.h"

#include "elements/TFeuille.h"
#include "elements/Elt.h"
#include "elements/FormeVol.h"
#include "model/TListeCV.h"
#include "platform/win/TBrush.h"
#include "platform/win/TDC.h"
#include "platform/win/TPen.h"

// Decalage is initialised from bImpression, so bImpression must stay declared before it in the
// class. On paper, kite index 3 gives a shift of 6 pixels; on screen the shift is 0.
TCadrePeinture::TCadrePeinture(TElt& elt, TDC& dc, bool enSelection)
    : Elt(elt), Dc(dc), Couleur(elt.GetCouleur()), bCourant(elt.pFen->GetEltCourant() == &elt),
      bSelection(enSelection), bImpression(elt.pFen->IsImpression()),
      Decalage(bImpression && elt.pListeCV ? 2 * elt.pListeCV->Num : 0) {
    // Pens take their width from the mapping at selection: pixel mode comes first.
    Dc.SetMapMode(MM_TEXT);
    Dc.SetWindowOrg(TPoint(0, 0));
    PlumeMarque();
}

TCadrePeinture::~TCadrePeinture() {
    Termine();
}

bool TCadrePeinture::EstSurFeuille(const TElt& elt, int feuille) {
    return elt.pFen && elt.pFen->NumFeuille == feuille;
}

int TCadrePeinture::LargeurPapier(const TElt& elt, int largeur) {
    return elt.pListeCV && elt.pFen->GetCVCarnet() == elt.pListeCV->Num ? 2 * largeur : largeur;
}

TPoint TCadrePeinture::Point(const TPointf& p) const {
    const TPoint d = Elt.pFen->LPtoDP(p);
    return TPoint(d.x + Decalage, d.y + Decalage);
}

TRect TCadrePeinture::Rectangle(TRect r) const {
    return r.Offset(Decalage, Decalage);
}

int TCadrePeinture::Ech(int pixels) const {
    return static_cast<int>(pixels * Elt.pFen->GetEchIE());
}

// Paper is tested first, so a selection never prints dotted. The dotted pen has width 0 because
// GDI draws dots only with pens at most one pixel wide.
void TCadrePeinture::PlumeTrajet(int largeur, int largeurImpression) {
    if (bImpression)
        Dc.SelectObject(TPen(Couleur, LargeurPapier(Elt, largeurImpression)));
    else if (Marque())
        Dc.SelectObject(TPen(Couleur, 0, PS_DOT));
    else
        Dc.SelectObject(TPen(Couleur, largeur));
}

void TCadrePeinture::PlumeForme() {
    // Halfway to white: seen under the path without being taken for one.
    const auto teinte = [](int c) { return (c + 255) / 2; };
    // Each channel goes halfway to 255: 0 becomes 127 and 200 becomes 227.
    const TColor claire(teinte(Couleur.Red()), teinte(Couleur.Green()), teinte(Couleur.Blue()));
    Dc.SelectObject(TPen(claire, bImpression ? LargeurFormeImpression : LargeurForme));
}

void TCadrePeinture::PlumeMarque() {
    Dc.SelectObject(TPen(Couleur));
}

void TCadrePeinture::BrosseMarque(bool pleine) {
    Dc.SelectObject(TBrush(pleine ? Couleur : TColor::White));
}

void TCadrePeinture::SilhouetteRevo(const TPoint& c) {
    const int e1 = Ech(1);
    const int e5 = Ech(5);
    const int e7 = Ech(7);
    const TPoint revo[] = {{c.x - e7, c.y - e1},
                           {c.x + e7, c.y - e1},
                           {c.x + e5, c.y + e5},
                           {c.x, c.y + e1},
                           {c.x - e5, c.y + e5}};
    PlumeMarque();
    BrosseMarque(true);
    Dc.Polygon(revo, 5);
}

void TCadrePeinture::Termine() {
    if (bTermine)
        return;
    // Once Reperes has come through here, the destructor's call does nothing.
    bTermine = true;
    Dc.SelectStockObject(WHITE_BRUSH);
    Elt.pFen->SetEchelle(Dc);
}

void TCadrePeinture::Reperes(const TPointf& poignee) {
    Termine();
    PlumeMarque();
    // The handle over the sheet-change square, the link number over both: none hides another.
    Elt.PaintChangeFeuille(Dc);
    if (bCourant)
        Elt.PaintPoignee(Dc, poignee);
    Elt.PaintSynchro(Dc);
}
