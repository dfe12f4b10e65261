#include "elements/TAxel.h"

#include "elements/SurPlace.h"
#include "elements/TConstructeurCV.h"
#include "platform/win/TDC.h"

TAxel::TAxel(TPoint p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV)
    : TElt(p, pFen, pFenListe, pListeCV) {
    Contrainte = ContrainteDuree;
    Duree = 110.0f;
    SurPlace = true;
}

TAxel::TAxel(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, bool)
    : TAxel(p, pFen, pFenListe, pListeCV) {}

void TAxel::Set(int, int contrainte, float t2, bool gauche, float duree) {
    Contrainte = contrainte;
    Sett2(t2);
    Duree = duree;
    Gauche = gauche;
    MontreDroiteGaucheDuree(*this, Gauche);
}

void TAxel::Paint(TDC& dc, int feuille, bool enSelection) {
    PaintSymbole(*this, dc, feuille, enSelection, [&dc](const TCadrePeinture& cadre, const TPoint& p) {
        dc.Ellipse(p.x - cadre.Ech(8), p.y - cadre.Ech(6), p.x + cadre.Ech(8), p.y + cadre.Ech(6));
    });
}

// The Axel follows its predecessor's end point.
void TAxel::Translate(int, int, bool) {}

void TAxel::Setpp2(const TPointf& p) {
    Setpp2SurPlace(*this, p);
}

TPointf TAxel::Getp2() {
    return Getp2SurPlace(*this);
}

TPointf TAxel::Getp2Param() {
    return Getp2ParamSurPlace(*this);
}

// The duration is fixed: no speed.
void TAxel::SetV(float) {}

// The kite leaves horizontally, toward the side of the Axel.
TVect TAxel::GetVDir() {
    return TVect(Gauche ? -1 : 1, 0);
}

TRect TAxel::GetRectPeinture(TDC& dc) {
    return RectSymbole(*this, dc, 8);
}

TRect TAxel::GetRectEcran(TDC&) {
    return RectSurPlace(*this, 11, 7);
}

bool TAxel::Clic(TDC&, int, const TPoint&) {
    return false;
}

void TAxel::Invalid(TDC& dc, bool, int sens) {
    InvalidSurPlace(*this, dc, sens);
}

void TAxel::OpenBD() {
    DemandeBD();
}

bool TAxel::IsCalculV() {
    return true;
}

float TAxel::CalculLongueur() {
    return 0.0f;
}

float TAxel::GetDureeConstante() {
    return Duree;
}

// At the point the element stands on now.
TElt* TAxel::Copie(TListeCV* liste, bool memeNum) {
    const TPointf p = Getp2();
    auto* copie =
        new TAxel(TPoint(static_cast<int>(p.x), static_cast<int>(p.y)), pFen, pFenListe, liste, true);
    Copie2(copie, memeNum);
    copie->Duree = Duree;
    copie->Gauche = Gauche;
    return copie;
}

void TAxel::Transforme(TPointf o, TPointf n, int mode) {
    TElt::Transforme(o, n, mode);
    if (!EstMiroirX(mode))
        return;
    Gauche = !Gauche;
    MontreDroiteGaucheDuree(*this, Gauche);
}

// The point written is where the predecessor now ends, not where it ended when last read.
void TAxel::Enregistrer(int fichier, int decalFeuille, float decalTemps) {
    Getp2();
    EcritLigne(fichier, "AXEL   ", decalFeuille, decalTemps, ChampsDroiteGauche(Gauche, Duree));
}

// In place, the stored end time is the element's own (a synchronised child keeps its parent's).
void TAxel::DirectX() {
    TConstructeurCV* cv = TConstructeurCV::DeLaDemo(pListeCV);
    if (!cv)
        return;
    if (Gauche)
        cv->AxelG(Num, t.GetParam(), Duree);
    else
        cv->AxelD(Num, t.GetParam(), Duree);
}
