#include "elements/TPt.h"

#include "elements/TConstructeurCV.h"
#include "elements/TFeuille.h"
#include "elements/BoitePeinture.h"
#include "elements/CadrePeinture.h"
#include "elements/TBD.h"
#include "platform/win/TDC.h"

TPt::TPt(TPoint p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV)
    : TElt(p, pFen, pFenListe, pListeCV) {
    Contrainte = ContrainteTemps;
}

TPt::TPt(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, bool)
    : TPt(p, pFen, pFenListe, pListeCV) {}

void TPt::Set(int, int contrainte, float t2) {
    Contrainte = contrainte;
    Sett2(t2);
    if (pBD)
        pBD->MiseAJourContrainte();
}

void TPt::Paint(TDC& dc, int feuille, bool enSelection) {
    if (!TCadrePeinture::EstSurFeuille(*this, feuille))
        return;
    TCadrePeinture cadre(*this, dc, enSelection);
    const TPoint e = cadre.Point(Getp2Param());
    const int h = cadre.Ech(3);
    // Only the current point is filled: a start point in a selected range stays white.
    cadre.BrosseMarque(cadre.Courant());
    dc.Rectangle(e.x - h, e.y - h, e.x + h, e.y + h);
}

// A start point moves by its handle, or with the range it starts through its successor.
void TPt::Translate(int, int, bool) {}

// A trajectory starts heading straight up.
TVect TPt::GetVDir() {
    return TVect(0, 1);
}

TRect TPt::GetRectPeinture(TDC& dc) {
    if (!pFen)
        return TRect();
    TBoitePeinture boite(*this, dc);
    boite.Ajoute(boite.Point(Getp2Param()), boite.Ech(3));
    return boite.Rect();
}

TRect TPt::GetRectEcran(TDC&) {
    const TPoint e = pFen ? pFen->LPtoDP(Getp2Param()) : TPoint();
    return TRect(e.x - 5, e.y - 5, e.x + 5, e.y + 5);
}

// A start point is picked by its end-point test only.
bool TPt::Clic(TDC&, int, const TPoint&) {
    return false;
}

void TPt::OpenBD() {
    DemandeBD();
}

float TPt::CalculLongueur() {
    return 0.0f;
}

float TPt::GetDureeConstante() {
    return 0.0f;
}

TElt* TPt::Copie(TListeCV* liste, bool memeNum) {
    const TPointf p = Getp2Param();
    auto* copie = new TPt(TPoint(static_cast<int>(p.x), static_cast<int>(p.y)), pFen, pFenListe, liste, true);
    Copie2(copie, memeNum);
    return copie;
}

void TPt::DirectX() {
    if (TConstructeurCV* cv = TConstructeurCV::DeLaDemo(pListeCV))
        cv->Point(Num, Gett2Param(), x.GetParam(), y.GetParam());
}

void TPt::Enregistrer(int fichier, int decalFeuille, float decalTemps) {
    EcritLigne(fichier, "POINT   ", decalFeuille, decalTemps);
}
