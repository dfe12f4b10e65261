#include "elements/TPose.h"

#include <algorithm>
#include <cmath>

#include "elements/BoitePeinture.h"
#include "elements/CadrePeinture.h"
#include "elements/ChampsLigne.h"
#include "elements/Outils.h"
#include "elements/SurPlace.h"
#include "elements/TBD.h"
#include "elements/TConstructeurCV.h"
#include "elements/TFeuille.h"
#include "elements/TrajetDroit.h"
#include "platform/win/Strings.h"
#include "platform/win/TDC.h"

namespace {

const char* NomType(int type) {
    switch (type) {
    case 1:
        return "2 pointes";
    case 2:
        return "p. gauche";
    case 3:
        return "p. droite";
    default:
        return nullptr;
    }
}

} // namespace

TPose::TPose(TPoint p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV)
    : TPose(TPoint(p.x, 2), pFen, pFenListe, pListeCV, true) {}

TPose::TPose(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, bool)
    : TElt(p, pFen, pFenListe, pListeCV) {
    Contrainte = ContrainteVConstante;
    Duree = 100.0f;
    SurPlace = true;
}

void TPose::Set(int, int contrainte, float t2, float duree, int type) {
    Contrainte = contrainte;
    Sett2(t2);
    Duree = duree;
    TypePose = type;
    if (!pBD)
        return;
    pBD->SetTexteChamp(509, FormatString("%.10g", Duree).c_str());
    MontreType();
    pBD->MiseAJourContrainte();
}

void TPose::MontreType() {
    if (const char* nom = NomType(TypePose); nom && pBD)
        pBD->SetTexteChamp(512, nom);
}

void TPose::Paint(TDC& dc, int feuille, bool enSelection) {
    if (!TCadrePeinture::EstSurFeuille(*this, feuille))
        return;
    TCadrePeinture cadre(*this, dc, enSelection);
    const TPointf e = Getp2();
    // The descent is drawn down to the ground line, under the triangle.
    const TPoint g = cadre.Point(TPointf(e.x, 0.0f));
    if (TElt* precedent = GetEltPrecedent()) {
        cadre.PlumeTrajet();
        dc.MoveTo(cadre.Point(precedent->Getp2()));
        dc.LineTo(g.x, g.y - cadre.Ech(10));
    }
    cadre.PlumeMarque();
    cadre.BrosseMarque(cadre.Marque());
    const int e7 = cadre.Ech(7);
    const int e13 = cadre.Ech(13);
    const int e26 = cadre.Ech(26);
    if (TypePose == 1) {
        const TPoint triangle[] = {{g.x - e13, g.y}, {g.x, g.y - cadre.Ech(14)}, {g.x + e13, g.y}};
        dc.Polygon(triangle, 3);
    } else if (TypePose == 2 || TypePose == 3) {
        // The left tip leans the triangle's point to the left, the right tip to the right.
        const int c = TypePose == 2 ? 1 : -1;
        const TPoint triangle[] = {{g.x + c * e7, g.y}, {g.x - c * e7, g.y - e13}, {g.x + c * e7, g.y - e26}};
        dc.Polygon(triangle, 3);
    }
    PaintChangeFeuille(dc);
    cadre.Termine();
    PaintSynchro(dc);
}

// First in a dragged range, the landing takes its predecessor's end point along sideways only;
// further in, it follows its predecessor.
void TPose::Translate(int dx, int, bool avecDebut) {
    if (!avecDebut)
        return;
    const TPointf e = Getp2();
    Setpp2(TPointf(e.x + static_cast<float>(dx), e.y));
}

void TPose::Setpp2(const TPointf& p) {
    TElt::Setpp2(TPointf(p.x, HauteurPose));
    if (TElt* precedent = GetEltPrecedent())
        precedent->Setpp2(TPointf(p.x, precedent->Getp2().y));
}

TPointf TPose::Getp2() {
    if (TElt* precedent = GetEltPrecedent())
        if (const TPointf p(precedent->Getp2().x, HauteurPose); p != TElt::Getp2Param())
            TElt::Setpp2(p);
    return TElt::Getp2Param();
}

// Below the predecessor's end point as it stands, nothing stored.
TPointf TPose::Getp2Param() {
    if (TElt* precedent = GetEltPrecedent())
        return TPointf(precedent->Getp2Param().x, HauteurPose);
    return TElt::Getp2Param();
}

// After a landing the kite takes off straight up.
TVect TPose::GetVDir() {
    return TVect(0, 1);
}

// The descent to the tip of the triangle, the triangle on the ground line (the tallest of the
// kinds of landing), the sheet-change marks and the label.
TRect TPose::GetRectPeinture(TDC& dc) {
    if (!pFen)
        return TRect();
    TBoitePeinture boite(*this, dc);
    const TPointf e = Getp2();
    const TPoint g = boite.Point(TPointf(e.x, 0.0f));
    if (TElt* precedent = GetEltPrecedent())
        boite.Trajet(boite.Point(precedent->Getp2()), TPoint(g.x, g.y - boite.Ech(10)));
    const int e13 = boite.Ech(13);
    boite.Ajoute(TRect(g.x - e13, g.y - boite.Ech(26), g.x + e13 + 1, g.y + 1));
    boite.MarquesFeuille();
    boite.Etiquettes();
    return boite.Rect();
}

// Wide enough for the triangle on the ground also when the descent is short, or climbs from
// below the ground line.
TRect TPose::GetRectEcran(TDC&) {
    if (!pFen)
        return TRect();
    const TPoint g = pFen->LPtoDP(TPointf(Getp2().x, 0.0f));
    TElt* precedent = GetEltPrecedent();
    const TPoint s = precedent ? pFen->LPtoDP(precedent->Getp2()) : g;
    return TRect(std::min(s.x, g.x) - 13, std::min(s.y, g.y - 26) - 1, std::max(s.x, g.x) + 13,
                 std::max(s.y, g.y) + 1);
}

bool TPose::Clic(TDC&, int feuille, const TPoint& p) {
    return ClicDroit(*this, feuille, p);
}

void TPose::Invalid(TDC& dc, bool, int sens) {
    InvalidSurPlace(*this, dc, sens);
}

void TPose::OpenBD() {
    DemandeBD();
}

// The descent, from the predecessor's end point to the landing point.
float TPose::CalculLongueur() {
    TElt* precedent = GetEltPrecedent();
    if (!precedent)
        return 0.0f;
    const TPointf s = precedent->Getp2();
    const TPointf e = Getp2();
    const long double dx = static_cast<long double>(e.x) - s.x;
    const long double dy = static_cast<long double>(e.y) - s.y;
    const long double l = std::sqrt(dx * dx + dy * dy);
    return l <= EpsilonOutils ? 0.0f : static_cast<float>(l);
}

float TPose::GetDureeConstante() {
    return Duree;
}

// At the point the element stands on now.
TElt* TPose::Copie(TListeCV* liste, bool memeNum) {
    const TPointf p = Getp2();
    auto* copie =
        new TPose(TPoint(static_cast<int>(p.x), static_cast<int>(p.y)), pFen, pFenListe, liste, true);
    Copie2(copie, memeNum);
    copie->Duree = Duree;
    copie->TypePose = TypePose;
    return copie;
}

// Only the mirror about the y axis lands on the other tip.
void TPose::Transforme(TPointf o, TPointf n, int mode) {
    TElt::Transforme(o, n, mode);
    if (mode != 554 || (TypePose != 2 && TypePose != 3))
        return;
    TypePose = TypePose == 2 ? 3 : 2;
    MontreType();
}

// The point written is where the predecessor now ends, not where it ended when last read.
void TPose::Enregistrer(int fichier, int decalFeuille, float decalTemps) {
    Getp2();
    EcritLigne(fichier, "POSE   ", decalFeuille, decalTemps, TChampsLigne().Nombre("\t\t", Duree).Entier("\t\t", TypePose).Texte);
}

// The kite sinks until the time on the ground begins.
void TPose::DirectX() {
    TConstructeurCV* cv = TConstructeurCV::DeLaDemo(pListeCV);
    if (!cv)
        return;
    const float fin = t.GetParam();
    switch (TypePose) {
    case 1:
        cv->Pose2(Num, fin - Duree, fin);
        break;
    case 2:
        cv->PoseGauche(Num, fin - Duree, fin);
        break;
    case 3:
        cv->PoseDroite(Num, fin - Duree, fin);
        break;
    default:
        break;
    }
}
