/*
 * Turns a kite on the spot for a set duration, as an element with no length of its own. Its
 * position comes from the shared SurPlace helpers and its heading from the predecessor, so only
 * the angle and the duration are its own data. Set fills both and refreshes the property bar if
 * one is open; saving and the demonstration read them back.
 */
#include "elements/TRot.h"

#include "elements/ChampsLigne.h"
#include "elements/Outils.h"
#include "elements/SurPlace.h"
#include "elements/TBD.h"
#include "elements/TConstructeurCV.h"
#include "elements/Troncature.h"
#include "platform/win/Strings.h"
#include "platform/win/TDC.h"

TRot::TRot(TPoint p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, float angle)
    : TElt(p, pFen, pFenListe, pListeCV), AngleRevo(angle) {
    Contrainte = ContrainteDuree;
    Duree = 100.0f;
    SurPlace = true;
}

TRot::TRot(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, float angle, bool)
    : TRot(p, pFen, pFenListe, pListeCV, angle) {}

// The first argument is ignored. The values are stored before the test on pBD, so they hold with
// no property bar open.
void TRot::Set(int, int contrainte, float t2, float duree, float angle) {
    Contrainte = contrainte;
    Sett2(t2);
    Duree = duree;
    AngleRevo = angle;
    if (!pBD)
        return;
    pBD->SetTexteChamp(510, FormatString("%d", Tronque(AngleRevo)).c_str());
    pBD->SetTexteChamp(521, FormatString("%d", AngleModulo2Pi(AngleRevo)).c_str());
    MontreContrainteDuree(*this);
}

void TRot::Paint(TDC& dc, int feuille, bool enSelection) {
    PaintSymbole(*this, dc, feuille, enSelection, [&dc](const TCadrePeinture& cadre, const TPoint& p) {
        const int e8 = cadre.Ech(8);
        dc.Ellipse(p.x - e8, p.y - e8, p.x + e8, p.y + e8);
    });
}

// The rotation follows its predecessor's end point.
void TRot::Translate(int, int, bool) {}

void TRot::Setpp2(const TPointf& p) {
    Setpp2SurPlace(*this, p);
}

TPointf TRot::Getp2() {
    return Getp2SurPlace(*this);
}

TPointf TRot::Getp2Param() {
    return Getp2ParamSurPlace(*this);
}

// The duration is fixed: no speed.
void TRot::SetV(float) {}

// Turning on the spot leaves the direction of travel as it was.
TVect TRot::GetVDir() {
    TElt* precedent = GetEltPrecedent();
    return precedent ? precedent->GetVDir() : TVect();
}

// Gives the reduced angle, whereas Enregistrer and DirectX use AngleRevo itself.
float TRot::GetAngle() {
    return static_cast<float>(AngleModulo2Pi(AngleRevo));
}

TRect TRot::GetRectPeinture(TDC& dc) {
    // The 8 matches the circle's radius in Paint; change both together, or repainting may miss
    // part of the symbol.
    return RectSymbole(*this, dc, 8);
}

TRect TRot::GetRectEcran(TDC&) {
    return RectSurPlace(*this, 11, 11);
}

bool TRot::Clic(TDC&, int, const TPoint&) {
    return false;
}

void TRot::Invalid(TDC& dc, bool, int sens) {
    InvalidSurPlace(*this, dc, sens);
}

void TRot::OpenBD() {
    DemandeBD();
}

bool TRot::IsCalculV() {
    return true;
}

float TRot::CalculLongueur() {
    return 0.0f;
}

float TRot::GetDureeConstante() {
    return Duree;
}

// At the point the element stands on now.
TElt* TRot::Copie(TListeCV* liste, bool memeNum) {
    // The casts drop the fraction, so an end point at x = 12.7 gives the copy 12.
    const TPointf p = Getp2();
    auto* copie = new TRot(TPoint(static_cast<int>(p.x), static_cast<int>(p.y)), pFen, pFenListe, liste,
                           AngleRevo, true);
    Copie2(copie, memeNum);
    // The constructor has set 100, so without this line the copy would lose a duration given
    // through Set.
    copie->Duree = Duree;
    return copie;
}

// The point written is where the predecessor now ends, not where it ended when last read.
void TRot::Enregistrer(int fichier, int decalFeuille, float decalTemps) {
    Getp2();
    EcritLigne(fichier, "ROT   ", decalFeuille, decalTemps, TChampsLigne().Nombre("\t\t", Duree).Nombre("\t", AngleRevo).Texte);
}

void TRot::DirectX() {
    // Passes the end time and the angle but not Duree, unlike TPose, which also passes a start
    // time.
    if (TConstructeurCV* cv = TConstructeurCV::DeLaDemo(pListeCV))
        cv->Rot(Num, t.GetParam(), AngleRevo);
}
