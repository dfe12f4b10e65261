/*
 * Draws, moves, copies, mirrors, saves and flies a timed go-to toward a point with a depth and an
 * arrival orientation. The straight line on the sheet runs from the predecessor's end to the
 * element's own point. When the sheet shows figure shapes, TrajetVu adds a second path, which
 * Paint, GetRectPeinture and Invalid must all take into account so that it is drawn and erased
 * whole.
 */
#include "elements/TAllerA.h"

#include "elements/BoitePeinture.h"
#include "elements/CadrePeinture.h"
#include "elements/ChampsLigne.h"
#include "elements/FormeVol.h"
#include "elements/TBD.h"
#include "elements/TConstructeurCV.h"
#include "elements/TFeuille.h"
#include "elements/TrajetDroit.h"
#include "elements/Troncature.h"
#include "platform/win/Strings.h"
#include "platform/win/TDC.h"

namespace {

// The bar's six vector fields follow each other: x, y and z of VecteurZ, then of VecteurY.
constexpr int IdPremierVecteur = 514;

} // namespace

TAllerA::TAllerA(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV)
    : TElt(p, pFen, pFenListe, pListeCV) {
    Contrainte = ContrainteDuree;
    Duree = 100.0f;
}

// The trailing bool is ignored; Copie builds its element through this form.
TAllerA::TAllerA(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, bool)
    : TAllerA(p, pFen, pFenListe, pListeCV) {}

// The first argument is ignored, and the target's x and y are not set here, only its depth.
void TAllerA::Set(int, int contrainte, float t2, float duree, float xZ, float yZ, float zZ, float xY,
                  float yY, float zY, float z2) {
    Contrainte = contrainte;
    Sett2(t2);
    Duree = duree;
    VecteurZ = {xZ, yZ, zZ};
    VecteurY = {xY, yY, zY};
    z = z2;
    if (pBD)
        pBD->MiseAJourContrainte();
}

// Twice the usual width on screen, so that a go-to stands out among the paths.
void TAllerA::Paint(TDC& dc, int feuille, bool enSelection) {
    // Without a predecessor there is no start point, so nothing is drawn.
    TElt* precedent = GetEltPrecedent();
    if (!precedent || !TCadrePeinture::EstSurFeuille(*this, feuille))
        return;
    TCadrePeinture cadre(*this, dc, enSelection);
    const TPoint s = cadre.Point(precedent->Getp2Param());
    const TPoint e = cadre.Point(Getp2Param());
    // The light path comes first because PaintForme selects its own pen; the go-to's pen must be
    // chosen after it, and its line then lies on top.
    if (pFen->IsFormesFigures())
        PaintForme(cadre, dc, TrajetVu(), true);
    cadre.PlumeTrajet(2, 8);
    dc.MoveTo(s);
    dc.LineTo(e);
    cadre.Reperes(Getp2Param());
}

void TAllerA::Translate(int dx, int dy, bool avecDebut) {
    TranslateDroit(*this, dx, dy, avecDebut);
}

// The duration fixes the time: there is no speed to set.
void TAllerA::SetV(float) {}

// Only the sheet components of the nose count; the default (0, 1, 0) gives (0, 1), straight up.
TVect TAllerA::GetVDir() {
    return TVect(Tronque(VecteurY.x), Tronque(VecteurY.y));
}

// The line is drawn with a wider pen than a segment's.
TRect TAllerA::GetRectPeinture(TDC& dc) {
    // The final 2 and 8 repeat the pen arguments in Paint; change them together, or the box may no
    // longer cover the line.
    return RectPeintureDroite(
        *this, dc,
        [this](TBoitePeinture& boite, const TPoint&, const TPoint&, const TPointf& fin) {
            if (pFen->IsFormesFigures())
                AjouteForme(boite, TrajetVu(), true);
            boite.Reperes(fin);
        },
        2, 8);
}

// The path seen from the pilots lies off the line toward the depth: it is repainted where it goes.
void TAllerA::Invalid(TDC& dc, bool voisins, int sens) {
    TElt::Invalid(dc, voisins, sens);
    if (!pFen || !IsDansListeCV() || !pFen->IsFormesFigures())
        return;
    TBoitePeinture boite(*this, dc);
    AjouteForme(boite, TrajetVu(), true);
    // The box stays empty when TrajetVu has no points, and then there is nothing more to repaint.
    if (!boite.Rect().IsEmpty())
        pFen->InvalidateRect(boite.Rect(), true);
}

// Each end is scaled by d / (d + z), d being the line length: with d = 30 and z = 10, the point
// (40, 20) is seen at (30, 15). An empty result is accepted by both PaintForme and AjouteForme.
std::vector<TPointf> TAllerA::TrajetVu() {
    TPointf debut;
    TPointf fin;
    if (!TrajetVuDesPilotes(*this, debut, fin))
        return {};
    return {debut, fin};
}

TRect TAllerA::GetRectEcran(TDC&) {
    return GetRectEcranDroit(*this, {6, 6, 6, 8});
}

bool TAllerA::Clic(TDC&, int feuille, const TPoint& p) {
    return ClicDroit(*this, feuille, p);
}

void TAllerA::OpenBD() {
    DemandeBD();
}

float TAllerA::CalculLongueur() {
    // No length is reported; the element's time is the Duree that GetDureeConstante answers.
    return 0.0f;
}

float TAllerA::GetDureeConstante() {
    return Duree;
}

TElt* TAllerA::Copie(TListeCV* liste, bool memeNum) {
    const TPointf p = Getp2Param();
    auto* copie = new TAllerA(TPoint(Tronque(p.x), Tronque(p.y)), pFen, pFenListe, liste, true);
    Copie2(copie, memeNum);
    // Fields declared by this class are copied one by one; a new one needs its line here.
    copie->Duree = Duree;
    copie->z = z;
    copie->VecteurZ = VecteurZ;
    copie->VecteurY = VecteurY;
    return copie;
}

// A mirror of the flight area mirrors the arrival orientation with the point; the depth stays.
void TAllerA::Transforme(TPointf o, TPointf n, int mode) {
    TElt::Transforme(o, n, mode);
    // 553 negates y, 554 negates x and 555 both: under 554 a nose of (3, 4, 5) becomes (-3, 4, 5).
    // The z components are left alone in every mode.
    const bool symetrieX = mode == 553 || mode == 555;
    const bool symetrieY = mode == 554 || mode == 555;
    if (symetrieX) {
        VecteurZ.y = -VecteurZ.y;
        VecteurY.y = -VecteurY.y;
    }
    if (symetrieY) {
        VecteurZ.x = -VecteurZ.x;
        VecteurY.x = -VecteurY.x;
    }
    if (pBD) {
        MontreVecteurs();
        pBD->MiseAJourContrainte();
    }
}

void TAllerA::MontreVecteurs() {
    // The order must follow the field numbers: index 3, VecteurY.x, goes to field 517. The caller
    // checks that pBD is not null.
    const float valeurs[] = {VecteurZ.x, VecteurZ.y, VecteurZ.z, VecteurY.x, VecteurY.y, VecteurY.z};
    for (int i = 0; i < 6; ++i)
        pBD->SetTexteChamp(IdPremierVecteur + i, FormatString("%.10g", valeurs[i]).c_str());
}

void TAllerA::DirectX() {
    // Nothing is sent when DeLaDemo answers null.
    if (TConstructeurCV* cv = TConstructeurCV::DeLaDemo(pListeCV))
        cv->Va(Num, Gett2Param(), x.GetParam(), y.GetParam(), z, VecteurZ.x, VecteurZ.y, VecteurZ.z,
               VecteurY.x, VecteurY.y, VecteurY.z);
}

void TAllerA::Enregistrer(int fichier, int decalFeuille, float decalTemps) {
    // The fields follow the order of Set's parameters from duree on: duration, VecteurZ, VecteurY,
    // then the depth last.
    EcritLigne(fichier, "ALLERA ", decalFeuille, decalTemps,
               TChampsLigne()
                   .Nombre("\t", Duree)
                   .Nombre("\t", VecteurZ.x)
                   .Nombre("\t", VecteurZ.y)
                   .Nombre("\t", VecteurZ.z)
                   .Nombre("\t", VecteurY.x)
                   .Nombre("\t", VecteurY.y)
                   .Nombre("\t", VecteurY.z)
                   .Nombre("\t", z)
                   .Texte);
}
