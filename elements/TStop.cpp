/*
 * Implements an element that takes time but covers no distance. Its position comes from the
 * SurPlace helpers, and the calls that would move it or give it a speed do nothing. Time is
 * carried by Duree alone, which Set, the copy and the saved line each handle explicitly.
 */
#include "elements/TStop.h"

#include "elements/ChampsLigne.h"
#include "elements/SurPlace.h"
#include "elements/TConstructeurCV.h"
#include "platform/win/Strings.h"
#include "platform/win/TDC.h"

TStop::TStop(TPoint p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV)
    : TElt(p, pFen, pFenListe, pListeCV) {
    // A new stop is bound by its duration, 100 until Set or Copie overwrites it.
    Contrainte = ContrainteDuree;
    Duree = 100.0f;
    SurPlace = true;
}

TStop::TStop(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, bool)
    : TStop(p, pFen, pFenListe, pListeCV) {}

void TStop::Set(int, int contrainte, float t2, float duree) {
    Contrainte = contrainte;
    Sett2(t2);
    Duree = duree;
    MontreContrainteDuree(*this);
}

void TStop::Paint(TDC& dc, int feuille, bool enSelection) {
    PaintSymbole(*this, dc, feuille, enSelection, [&dc](const TCadrePeinture& cadre, const TPoint& p) {
        const int e4 = cadre.Ech(4);
        const int e6 = cadre.Ech(6);
        const int e8 = cadre.Ech(8);
        // The points run round the outline from the left tip. At a scale of 1 and a centre of (50,
        // 50) the tips are at x 42 and 58, the flat sides at y 44 and 56. The half-width of 8 is
        // also the size passed in GetRectPeinture, so change both together.
        const TPoint hexagone[] = {{p.x - e8, p.y}, {p.x - e4, p.y - e6}, {p.x + e4, p.y - e6},
                                   {p.x + e8, p.y}, {p.x + e4, p.y + e6}, {p.x - e4, p.y + e6}};
        dc.Polygon(hexagone, 6);
    });
}

// The stop follows its predecessor's end point.
void TStop::Translate(int, int, bool) {}

void TStop::Setpp2(const TPointf& p) {
    Setpp2SurPlace(*this, p);
}

TPointf TStop::Getp2() {
    return Getp2SurPlace(*this);
}

TPointf TStop::Getp2Param() {
    return Getp2ParamSurPlace(*this);
}

// The duration is fixed: no speed.
void TStop::SetV(float) {}

// After a stop the kite leaves straight up, as after a start point.
TVect TStop::GetVDir() {
    return TVect(0, 1);
}

TRect TStop::GetRectPeinture(TDC& dc) {
    return RectSymbole(*this, dc, 8);
}

TRect TStop::GetRectEcran(TDC&) {
    return RectSurPlace(*this, 9, 9);
}

bool TStop::Clic(TDC&, int, const TPoint&) {
    // No click ever selects the stop through this test.
    return false;
}

void TStop::Invalid(TDC& dc, bool, int sens) {
    InvalidSurPlace(*this, dc, sens);
}

void TStop::OpenBD() {
    DemandeBD();
}

float TStop::CalculLongueur() {
    return 0.0f;
}

float TStop::GetDureeConstante() {
    return Duree;
}

// At the point the element stands on now.
TElt* TStop::Copie(TListeCV* liste, bool memeNum) {
    const TPointf p = Getp2();
    auto* copie =
        new TStop(TPoint(static_cast<int>(p.x), static_cast<int>(p.y)), pFen, pFenListe, liste, true);
    Copie2(copie, memeNum);
    // The constructor has set Duree to its default of 100, so the source's value must be copied
    // after it.
    copie->Duree = Duree;
    return copie;
}

// The point written is where the predecessor now ends, not where it ended when last read.
void TStop::Enregistrer(int fichier, int decalFeuille, float decalTemps) {
    // The result is dropped; the call has to come before EcritLigne for the point to be current
    // when the line is written.
    Getp2();
    EcritLigne(fichier, "STOP   ", decalFeuille, decalTemps, TChampsLigne().Nombre("\t\t", Duree).Texte);
}

void TStop::DirectX() {
    if (TConstructeurCV* cv = TConstructeurCV::DeLaDemo(pListeCV))
        cv->Stop(Num, t.GetParam());
}
