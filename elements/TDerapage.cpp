/*
 * Draws, measures and exports a straight move marked by a triangle at its middle. The path runs
 * from the predecessor's end point to the element's own, and the shared straight-line helpers
 * handle moving, direction, hit test and length. What is particular here is the triangle, which
 * Paint draws and GetRectPeinture must allow for. The element adds no values of its own to those
 * of TElt, so copying and saving need nothing further.
 */
#include "elements/TDerapage.h"

#include "elements/TConstructeurCV.h"
#include "elements/BoitePeinture.h"
#include "elements/CadrePeinture.h"
#include "elements/TBD.h"
#include "elements/TrajetDroit.h"
#include "platform/win/TDC.h"

TDerapage::TDerapage(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV)
    : TElt(p, pFen, pFenListe, pListeCV) {
    Contrainte = ContrainteVConstante;
}

// The unnamed flag is ignored; both constructors build the same element.
TDerapage::TDerapage(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, bool)
    : TDerapage(p, pFen, pFenListe, pListeCV) {}

void TDerapage::Set(int, int contrainte, float t2, float v2) {
    Contrainte = contrainte;
    Sett2(t2);
    SetV(v2);
    if (pBD)
        pBD->MiseAJourContrainte();
}

void TDerapage::Paint(TDC& dc, int feuille, bool enSelection) {
    TElt* precedent = GetEltPrecedent();
    // Without a predecessor there is no start point, so nothing is drawn.
    if (!precedent || !TCadrePeinture::EstSurFeuille(*this, feuille))
        return;
    TCadrePeinture cadre(*this, dc, enSelection);
    const TPoint s = cadre.Point(precedent->Getp2Param());
    const TPoint e = cadre.Point(Getp2Param());
    cadre.PlumeTrajet();
    dc.MoveTo(s);
    dc.LineTo(e);

    const TPoint m((s.x + e.x) / 2, (s.y + e.y) / 2);
    const int e5 = cadre.Ech(5);
    const int e10 = cadre.Ech(10);
    // The apex is at m.y - e5 and the base at m.y + e5. With m at (100, 50) and scaled sizes of 5
    // and 10, the corners are (90, 55), (100, 45) and (110, 55).
    const TPoint triangle[] = {{m.x - e10, m.y + e5}, {m.x, m.y - e5}, {m.x + e10, m.y + e5}};
    cadre.PlumeMarque();
    cadre.BrosseMarque(cadre.Marque());
    dc.Polygon(triangle, 3);
    cadre.Reperes(Getp2Param());
}

void TDerapage::Translate(int dx, int dy, bool avecDebut) {
    TranslateDroit(*this, dx, dy, avecDebut);
}

TVect TDerapage::GetVDir() {
    return GetVDirDroite(*this);
}

// Wider than a segment's, for the triangle.
TRect TDerapage::GetRectPeinture(TDC& dc) {
    return RectPeintureDroite(
        *this, dc, [](TBoitePeinture& boite, const TPoint& s, const TPoint& e, const TPointf& fin) {
            // A margin of 10 around the midpoint covers the triangle's half-width of 10 and
            // half-height of 5; enlarging the triangle in Paint means enlarging this too.
            boite.Ajoute(TPoint((s.x + e.x) / 2, (s.y + e.y) / 2), boite.Ech(10));
            boite.Reperes(fin);
        });
}

TRect TDerapage::GetRectEcran(TDC&) {
    return GetRectEcranDroit(*this, {10, 7, 10, 8});
}

bool TDerapage::Clic(TDC&, int feuille, const TPoint& p) {
    return ClicDroit(*this, feuille, p);
}

void TDerapage::OpenBD() {
    DemandeBD();
}

float TDerapage::CalculLongueur() {
    return LongueurDroite(*this, "TDerapage:CalculLongueur():Long2< 0 !!!!");
}

float TDerapage::GetDureeConstante() {
    return 0.0f;
}

TElt* TDerapage::Copie(TListeCV* liste, bool memeNum) {
    const TPointf p = Getp2Param();
    // The casts drop the fraction, so an end point at 12.9 builds the copy at 12.
    auto* copie =
        new TDerapage(TPoint(static_cast<int>(p.x), static_cast<int>(p.y)), pFen, pFenListe, liste, true);
    Copie2(copie, memeNum);
    return copie;
}

void TDerapage::DirectX() {
    // Does nothing while no scene is built, since DeLaDemo then returns null.
    if (TConstructeurCV* cv = TConstructeurCV::DeLaDemo(pListeCV))
        cv->Derapage(Num, Gett2Param(), x.GetParam(), y.GetParam());
}

void TDerapage::Enregistrer(int fichier, int decalFeuille, float decalTemps) {
    EcritLigne(fichier, "DERAPAGE", decalFeuille, decalTemps);
}
