#include "elements/T540.h"

#include "elements/SurPlace.h"
#include "elements/TConstructeurCV.h"
#include "platform/win/TDC.h"

T540::T540(TPoint p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV)
    : TElt(p, pFen, pFenListe, pListeCV) {
    Contrainte = ContrainteDuree;
    Duree = 110.0f;
    SurPlace = true;
}

T540::T540(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, bool)
    : T540(p, pFen, pFenListe, pListeCV) {}

void T540::Set(int, int contrainte, float t2, bool gauche, float duree) {
    Contrainte = contrainte;
    Sett2(t2);
    Duree = duree;
    Gauche = gauche;
    MontreDroiteGaucheDuree(*this, Gauche);
}

void T540::Paint(TDC& dc, int feuille, bool enSelection) {
    PaintSymbole(*this, dc, feuille, enSelection, [&dc](const TCadrePeinture& cadre, const TPoint& p) {
        const int e8 = cadre.Ech(8);
        dc.Ellipse(p.x - e8, p.y - cadre.Ech(6), p.x + e8, p.y + cadre.Ech(6));
        dc.MoveTo(p.x - e8, p.y);
        dc.LineTo(p.x + e8, p.y);
    });
}

// The 540 follows its predecessor's end point.
void T540::Translate(int, int, bool) {}

void T540::Setpp2(const TPointf& p) {
    Setpp2SurPlace(*this, p);
}

TPointf T540::Getp2() {
    return Getp2SurPlace(*this);
}

TPointf T540::Getp2Param() {
    return Getp2ParamSurPlace(*this);
}

// The duration is fixed: no speed.
void T540::SetV(float) {}

// The kite leaves horizontally, toward the side of the 540.
TVect T540::GetVDir() {
    return TVect(Gauche ? -1 : 1, 0);
}

TRect T540::GetRectPeinture(TDC& dc) {
    return RectSymbole(*this, dc, 8);
}

TRect T540::GetRectEcran(TDC&) {
    return RectSurPlace(*this, 11, 7);
}

bool T540::Clic(TDC&, int, const TPoint&) {
    return false;
}

void T540::Invalid(TDC& dc, bool, int sens) {
    InvalidSurPlace(*this, dc, sens);
}

void T540::OpenBD() {
    DemandeBD();
}

bool T540::IsCalculV() {
    return true;
}

float T540::CalculLongueur() {
    return 0.0f;
}

float T540::GetDureeConstante() {
    return Duree;
}

// At the point the element stands on now.
TElt* T540::Copie(TListeCV* liste, bool memeNum) {
    const TPointf p = Getp2();
    auto* copie =
        new T540(TPoint(static_cast<int>(p.x), static_cast<int>(p.y)), pFen, pFenListe, liste, true);
    Copie2(copie, memeNum);
    copie->Duree = Duree;
    copie->Gauche = Gauche;
    return copie;
}

void T540::Transforme(TPointf o, TPointf n, int mode) {
    TElt::Transforme(o, n, mode);
    if (!EstMiroirX(mode))
        return;
    Gauche = !Gauche;
    MontreDroiteGaucheDuree(*this, Gauche);
}

// The point written is where the predecessor now ends, not where it ended when last read.
void T540::Enregistrer(int fichier, int decalFeuille, float decalTemps) {
    Getp2();
    EcritLigne(fichier, "540     ", decalFeuille, decalTemps, ChampsDroiteGauche(Gauche, Duree));
}

// In place, the stored end time is the element's own (a synchronised child keeps its parent's).
void T540::DirectX() {
    TConstructeurCV* cv = TConstructeurCV::DeLaDemo(pListeCV);
    if (!cv)
        return;
    if (Gauche)
        cv->Flat540G(Num, t.GetParam());
    else
        cv->Flat540D(Num, t.GetParam());
}
