/*
 * Implements the straight segment mostly as thin calls into the TrajetDroit helpers, which work
 * from the predecessor's end point to the element's own. Paint and GetRectPeinture each go through
 * a protected helper with a silhouette flag, so that a derived kind can add its figure without
 * repeating the line. Whatever PaintTrajet draws, RectTrajet has to enclose.
 */
#include "elements/TSegment.h"

#include "elements/TConstructeurCV.h"
#include "elements/BoitePeinture.h"
#include "elements/CadrePeinture.h"
#include "elements/TBD.h"
#include "elements/TFeuille.h"
#include "elements/TrajetDroit.h"
#include "platform/win/TDC.h"

TSegment::TSegment(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV)
    : TElt(p, pFen, pFenListe, pListeCV) {
    // Speed is the default constraint; Set replaces it with the caller's.
    Contrainte = ContrainteVConstante;
}

TSegment::TSegment(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, bool)
    : TSegment(p, pFen, pFenListe, pListeCV) {}

void TSegment::Set(int, int contrainte, float t2, float v2) {
    Contrainte = contrainte;
    Sett2(t2);
    SetV(v2);
    if (pBD)
        pBD->MiseAJourContrainte();
}

void TSegment::Paint(TDC& dc, int feuille, bool enSelection) {
    PaintTrajet(dc, feuille, enSelection, false);
}

void TSegment::PaintTrajet(TDC& dc, int feuille, bool enSelection, bool silhouette) {
    TElt* precedent = GetEltPrecedent();
    // The line starts at the predecessor's end, so the first element of a chain has nothing to
    // paint.
    if (!precedent || !TCadrePeinture::EstSurFeuille(*this, feuille))
        return;
    TCadrePeinture cadre(*this, dc, enSelection);
    const TPoint s = cadre.Point(precedent->Getp2Param());
    const TPoint e = cadre.Point(Getp2Param());
    cadre.PlumeTrajet();
    dc.MoveTo(s);
    dc.LineTo(e);
    // The figure sits halfway along the line and only on the current element: ends (100, 40) and
    // (200, 80) place it at (150, 60).
    if (silhouette && cadre.Courant())
        cadre.SilhouetteRevo(TPoint((s.x + e.x) / 2, (s.y + e.y) / 2));
    cadre.Reperes(Getp2Param());
}

TRect TSegment::GetRectPeinture(TDC& dc) {
    return RectTrajet(dc, false);
}

TRect TSegment::RectTrajet(TDC& dc, bool silhouette) {
    return RectPeintureDroite(
        *this, dc,
        [this, silhouette](TBoitePeinture& boite, const TPoint& s, const TPoint& e, const TPointf& fin) {
            // Uses the same midpoint as PaintTrajet. The sheet needs no test here because
            // RectPeintureDroite calls back only when there is one.
            if (silhouette && pFen->GetEltCourant() == this)
                boite.Ajoute(TPoint((s.x + e.x) / 2, (s.y + e.y) / 2), boite.Ech(7));
            boite.Reperes(fin);
        });
}

void TSegment::Translate(int dx, int dy, bool avecDebut) {
    TranslateDroit(*this, dx, dy, avecDebut);
}

TVect TSegment::GetVDir() {
    return GetVDirDroite(*this);
}

TRect TSegment::GetRectEcran(TDC&) {
    return GetRectEcranDroit(*this, {7, 7, 7, 9});
}

bool TSegment::Clic(TDC&, int feuille, const TPoint& p) {
    return ClicDroit(*this, feuille, p);
}

void TSegment::OpenBD() {
    DemandeBD();
}

float TSegment::CalculLongueur() {
    return LongueurDroite(*this, "TSegment:CalculLongueur():Long2< 0 !!!!");
}

float TSegment::GetDureeConstante() {
    // Zero because the segment has no duration of its own, unlike a stop, which returns its Duree.
    return 0.0f;
}

TElt* TSegment::Copie(TListeCV* liste, bool memeNum) {
    const TPointf p = Getp2Param();
    // The end point is cut to whole units for the constructor, so -3.8 becomes -3.
    auto* copie =
        new TSegment(TPoint(static_cast<int>(p.x), static_cast<int>(p.y)), pFen, pFenListe, liste, true);
    Copie2(copie, memeNum);
    return copie;
}

// The kite has turned into the segment's direction 10 units after the corner.
void TSegment::DirectX() {
    if (TConstructeurCV* cv = TConstructeurCV::DeLaDemo(pListeCV))
        cv->Segment(Num, Gett2Param(), x.GetParam(), y.GetParam(), 10);
}

void TSegment::Enregistrer(int fichier, int decalFeuille, float decalTemps) {
    EcritLigne(fichier, "SEGMENT ", decalFeuille, decalTemps);
}
