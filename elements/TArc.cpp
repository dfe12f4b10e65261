#include "elements/TArc.h"

#include <cmath>
#include <vector>

#include "elements/BoitePeinture.h"
#include "elements/CadrePeinture.h"
#include "elements/ChampsLigne.h"
#include "elements/Outils.h"
#include "elements/TBD.h"
#include "elements/TConstructeurCV.h"
#include "elements/TFeuille.h"
#include "elements/TFigure.h"
#include "elements/TrajetDroit.h"
#include "elements/Troncature.h"
#include "model/TListeCV.h"
#include "platform/owl/TClientDC.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/TDC.h"
#include "platform/win/WinConst.h"

namespace {

constexpr float Pi = 3.1415927f;
constexpr float DeuxPi = 6.2831855f;

bool EstNul(double v) {
    return std::fabs(v) <= EpsilonOutils;
}

// Whole degrees, halves rounded toward zero; never a negative zero, which would show as "-0".
double DegresArrondis(float radians) {
    const double degres = radians * 180.0 / 3.14159265358979323846;
    return (degres >= 0 ? std::ceil(degres - 0.5) : std::floor(degres + 0.5)) + 0.0;
}

// Depth of the computations of arcs in progress.
int ProfondeurCalcul = 0;

// An arc's computation, during which the arcs before it are read as they were last computed.
class TCalcul {
public:
    TCalcul() { ++ProfondeurCalcul; }
    ~TCalcul() { --ProfondeurCalcul; }
    TCalcul(const TCalcul&) = delete;
    TCalcul& operator=(const TCalcul&) = delete;
};

} // namespace

TArc::TArc(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV)
    : TElt(p, pFen, pFenListe, pListeCV) {
    Contrainte = ContrainteVConstante;
}

TArc::TArc(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV, bool)
    : TArc(p, pFen, pFenListe, pListeCV) {}

TPointf TArc::Debut() {
    TElt* precedent = GetEltPrecedent();
    return precedent ? precedent->Getp2Param() : TPointf();
}

TVect TArc::DirectionDebut() {
    TElt* precedent = GetEltPrecedent();
    return precedent ? precedent->GetVDir() : TVect();
}

TArc::TEntrees TArc::EntreesActuelles() {
    TCalcul calcul;
    return {Debut(), DirectionDebut(), Rayon, Angle};
}

// Within an arc's computation the arcs before it stand as they were last computed: bringing
// each up to date from the ones before it would read a whole chain of arcs back at every read.
// An arc with nothing before it, a copy not yet placed, has no start to follow and keeps its
// source's shape.
void TArc::MetAJour() {
    if (ProfondeurCalcul > 0 || !GetEltPrecedent())
        return;
    MetAJourChaine();
    if (Entrees != EntreesActuelles())
        EtatArc = Calculp2();
}

// A move is passed on to the arcs after it by the invalidation of their start; an insertion or a
// removal, an undo among them on another sheet, is not: once the list changed, the arcs before
// this one whose shape this one depends on are first brought up to date in list order, back to
// one already brought up to date since the change or to two elements with ends of their own
// (nothing before them reaches past them). Once after each change of the list.
void TArc::MetAJourChaine() {
    if (!pListeCV)
        return;
    const uint32 version = pListeCV->GetVersion();
    if (VersionAJour == version)
        return;
    VersionAJour = version;
    std::vector<TArc*> arcs;
    bool finPropre = false;
    for (TElt* e = GetEltPrecedent(); e; e = e->GetEltPrecedent()) {
        if (auto* arc = dynamic_cast<TArc*>(e)) {
            if (arc->VersionAJour == version)
                break;
            arcs.push_back(arc);
            finPropre = false;
            continue;
        }
        const bool propre = !e->SurPlace && !dynamic_cast<TFigure*>(e);
        if (propre && finPropre)
            break;
        finPropre = propre;
    }
    for (auto a = arcs.rbegin(); a != arcs.rend(); ++a) {
        (*a)->VersionAJour = version;
        (*a)->MetAJour();
    }
}

bool TArc::EstCourbe() const {
    // A zero angle puts the end on the start: there is no arc to draw, not a whole circle.
    return EtatArc == 1 && !EstNul(Angle);
}

void TArc::PrepareEchelle() {
    if (!pFen)
        return;
    if (TWindow* fenetre = pFen->Fenetre()) {
        TClientDC dc(*fenetre);
        pFen->SetEchelle(dc);
    }
}

float TArc::RayonJusque(const TPointf& p, const char* calcul) {
    const double dx = static_cast<double>(p.x) - Centre.x;
    const double dy = static_cast<double>(p.y) - Centre.y;
    const double r2 = dx * dx + dy * dy;
    if (r2 < 0) {
        MessageBox(pFen ? pFen->Fenetre() : nullptr, calcul, " Rayon < 0 !!!!", MB_OK);
        return 0.0f;
    }
    return static_cast<float>(std::sqrt(r2));
}

void TArc::Set(int, int contrainte, float t2, float v2, float rayon, float angle) {
    Contrainte = contrainte;
    Sett2(t2);
    SetV(v2);
    Rayon = rayon;
    Angle = angle;
    if (pBD)
        pBD->MiseAJourContrainte();
    // Radius and angle make the end point, whatever end point the arc was built with.
    Getp2();
}

int TArc::Calculp2() {
    const TEntrees entrees = EntreesActuelles();
    Entrees = entrees;
    if (!(Rayon >= EpsilonOutils) || !pFen)
        return -1;
    TPointf p2;
    // A zero angle (-3) leaves the end on the start and the centre where it was.
    if (CalculArc2(entrees.Direction, entrees.Debut, Rayon, Angle, &Centre, &p2, &Sens) == -1)
        return -1;
    RectCercle = GetRectCercleInscrit(pFen->LPtoDP(Centre), pFen->LPtoDP(p2));
    Setpp2(p2);
    return 1;
}

int TArc::CalculAngleRayon() {
    const TPointf p1 = Debut();
    const TPointf p2 = TElt::Getp2Param();
    const int r = CalculArc1(DirectionDebut(), p1, p2, &Centre, &Sens);
    if (r != 1) {
        MessageBeep(MB_OK);
        return r;
    }
    const double ax = static_cast<double>(p1.x) - Centre.x, ay = static_cast<double>(p1.y) - Centre.y;
    const double bx = static_cast<double>(p2.x) - Centre.x, by = static_cast<double>(p2.y) - Centre.y;
    const double na = std::hypot(ax, ay), nb = std::hypot(bx, by);
    if (na < EpsilonOutils || nb < EpsilonOutils)
        return -1;
    const double s = (ax * by - ay * bx) / (na * nb);
    const double c = (ax * bx + ay * by) / (na * nb);
    if (s > 1 || s < -1)
        return -1;
    // The counter-clockwise angle from the start radius to the end radius, in (-π, π] ...
    double angle = std::asin(s);
    if (c < 0)
        angle = s > 0 ? Pi - angle : -Pi - angle;
    // ... taken the way the arc turns, then counted positive clockwise.
    if (Sens && angle < 0)
        angle += DeuxPi;
    else if (!Sens && angle > 0)
        angle -= DeuxPi;
    Angle = static_cast<float>(-angle);
    RectCercle = GetRectCercleInscrit(pFen->LPtoDP(Centre), pFen->LPtoDP(p1));
    Rayon = RayonJusque(p2, "Elt: TArc:CalculRayonAngle()");
    return 1;
}

int TArc::CalculRayon() {
    TPointf p2;
    const int r =
        CalculArc4(DirectionDebut(), Debut(), TElt::Getp2Param(), &Angle, &Rayon, &Centre, &p2, &Sens);
    if (r != 1)
        return r;
    // A handle on the side the kept angle does not turn to gives the radius only: the arc stays
    // on its side rather than end off its own circle.
    if (Sens == (Angle > 0))
        return Calculp2();
    RectCercle = GetRectCercleInscrit(pFen->LPtoDP(Centre), pFen->LPtoDP(p2));
    Setpp2(p2);
    Rayon = RayonJusque(p2, "Elt: TArc:CalculRayon()");
    return 1;
}

int TArc::CalculAngle2() {
    if (!(Rayon >= EpsilonOutils))
        return -1;
    TPointf p2;
    const int r =
        CalculArc3(DirectionDebut(), Debut(), TElt::Getp2Param(), Rayon, &Angle, &Centre, &p2, &Sens);
    if (r != 1)
        return r;
    RectCercle = GetRectCercleInscrit(pFen->LPtoDP(Centre), pFen->LPtoDP(p2));
    Setpp2(p2);
    return 1;
}

int TArc::CalculParamPoignee() {
    const TEntrees entrees = EntreesActuelles();
    switch (TypeArc) {
    case 1:
    case ArcRayonAngle:
        EtatArc = CalculAngleRayon();
        break;
    case ArcRayon:
        EtatArc = CalculRayon();
        break;
    case ArcAngle:
        EtatArc = CalculAngle2();
        break;
    default:
        break;
    }
    // The fitted shape stands, its end on the handle, until its start or its direction changes.
    if (EtatArc == 1)
        Entrees = TEntrees{entrees.Debut, entrees.Direction, Rayon, Angle};
    return EtatArc;
}

void TArc::Setp2Poignee(const TPointf& p) {
    PrepareEchelle();
    const float rayon = Rayon;
    const float angle = Angle;
    TElt::Setpp2(p);
    // No arc ends at such a handle (on the tangent line, on the start, or on the ray through the
    // start): the arc keeps its last shape rather than collapse onto its start. An arc that never
    // had one stands as the line to the handle.
    if (CalculParamPoignee() != 1) {
        Rayon = rayon;
        Angle = angle;
        if (Calculp2() == 1)
            EtatArc = 1;
    }
    SetTBDParam(TElt::Getp2Param(), Rayon, Angle);
}

void TArc::SetTBDParam(TPointf p2, float rayon, float angle) {
    TElt::Setpp2(p2);
    Angle = angle;
    Rayon = rayon;
    if (!pBD)
        return;
    pBD->SetTexteChamp(509, FormatString("%.5g", Rayon).c_str());
    pBD->SetTexteChamp(510, FormatString("%.4g", DegresArrondis(Angle)).c_str());
}

TPointf TArc::Getp2() {
    EtatArc = Calculp2();
    if (!pFen || !pFen->IsImpression())
        SetTBDParam(TElt::Getp2Param(), Rayon, Angle);
    return TElt::Getp2Param();
}

TPointf TArc::Getp2Param() {
    MetAJour();
    return TElt::Getp2Param();
}

TVect TArc::GetVDir() {
    MetAJour();
    if (!EstCourbe())
        return GetVDirDroite(*this);
    const TPointf p2 = TElt::Getp2Param();
    const float dx = p2.x - Centre.x;
    const float dy = p2.y - Centre.y;
    // The tangent at the end in the direction of travel, as long as the radius.
    return Sens ? TVect(Tronque(-dy), Tronque(dx)) : TVect(Tronque(dy), Tronque(-dx));
}

// The shape first, as a paint would: invalidated after its start moved, the arc is redrawn
// where its new circle lies, not only within the old one.
TRect TArc::GetRectEcran(TDC&) {
    Getp2();
    if (!EstCourbe())
        return GetRectEcranDroit(*this, {7, 7, 7, 7});
    TRect r = RectCercle;
    return r.Inflate(7, 7);
}

// The whole circle answers, not only the drawn arc.
bool TArc::Clic(TDC& dc, int feuille, const TPoint& p) {
    if (!EstCourbe())
        return ClicDroit(*this, feuille, p);
    if (!pFen || pFen->NumFeuille != feuille)
        return false;
    const TPoint c = pFen->LPtoDP(Centre);
    const double dx = static_cast<double>(c.x) - p.x;
    const double dy = static_cast<double>(c.y) - p.y;
    const TSize fenetre = dc.GetWindowExt();
    if (fenetre.cx == 0)
        return false;
    const double rayon = Rayon * (static_cast<double>(dc.GetViewportExt().cx) / fenetre.cx);
    return Tronque(std::fabs(std::sqrt(dx * dx + dy * dy) - rayon)) <= 5;
}

// The neighbours on the sides asked for, whatever voisins says: the next element starts on the
// arc's end, the previous one's end is the arc's start.
void TArc::Invalid(TDC& dc, bool, int sens) {
    if (!pFen || !IsDansListeCV())
        return;
    InvalideAvecEtiquettes(dc, GetRectEcran(dc));
    if (sens == 1 || sens == 2)
        if (TElt* suivant = GetEltSuivant())
            suivant->Invalid(dc, false, 1);
    if (sens == 0 || sens == 2)
        if (TElt* precedent = GetEltPrecedent())
            precedent->Invalid(dc, false, 0);
}

// Its shape follows the end and the direction of the element before it: once they are again
// those it was computed from, the repainting that runs down the kite's list stops here.
bool TArc::IsAInvalider() {
    return !Entrees || *Entrees != EntreesActuelles();
}

void TArc::OpenBD() {
    DemandeBD();
}

float TArc::CalculLongueur() {
    MetAJour();
    if (!EstCourbe())
        return LongueurDroite(*this, "TArc:CalculLongueur():Long2< 0 !!!!");
    return std::fabs(Rayon * Angle);
}

float TArc::GetDureeConstante() {
    return 0.0f;
}

// The arc is rebuilt from its moved start with its radius and angle; standing as a line, it moves
// as one.
void TArc::Translate(int dx, int dy, bool avecDebut) {
    PrepareEchelle();
    if (avecDebut)
        if (TElt* precedent = GetEltPrecedent()) {
            const TPointf s = precedent->Getp2Param();
            precedent->Setpp2(TPointf(s.x + dx, s.y + dy));
        }
    EtatArc = Calculp2();
    if (EtatArc != 1) {
        const TPointf e = TElt::Getp2Param();
        Setpp2(TPointf(e.x + dx, e.y + dy));
    }
    SetTBDParam(TElt::Getp2Param(), Rayon, Angle);
}

// A mirror image turns the other way; the point symmetry and the translations keep the turn.
void TArc::Transforme(TPointf o, TPointf n, int mode) {
    TElt::Transforme(o, n, mode);
    PrepareEchelle();
    if (mode == 553 || mode == 554)
        Angle = -Angle;
    EtatArc = Calculp2();
}

// The state goes with the shape: until it is read again in its new place, the copy is an arc
// or a line as its source was, for the timing and the repainting that follow a paste.
void TArc::CopieArc(TArc& copie, bool memeNum) {
    Copie2(&copie, memeNum);
    copie.TypeArc = TypeArc;
    copie.EtatArc = EtatArc;
    copie.Rayon = Rayon;
    copie.Angle = Angle;
    copie.RectCercle = RectCercle;
    copie.Sens = Sens;
    copie.Centre = Centre;
}

TElt* TArc::Copie(TListeCV* liste, bool memeNum) {
    const TPointf p = Getp2Param();
    auto* copie = new TArc(TPoint(Tronque(p.x), Tronque(p.y)), pFen, pFenListe, liste, true);
    CopieArc(*copie, memeNum);
    return copie;
}

void TArc::Paint(TDC& dc, int feuille, bool enSelection) {
    PaintArc(dc, feuille, enSelection, false);
}

void TArc::PaintArc(TDC& dc, int feuille, bool enSelection, bool silhouette) {
    TElt* precedent = GetEltPrecedent();
    if (!precedent || !TCadrePeinture::EstSurFeuille(*this, feuille))
        return;
    const TPointf fin = Getp2();
    TCadrePeinture cadre(*this, dc, enSelection);
    const TPoint s = cadre.Point(precedent->Getp2Param());
    const TPoint e = cadre.Point(fin);
    cadre.PlumeTrajet();
    if (!EstCourbe()) {
        dc.MoveTo(s);
        dc.LineTo(e);
        return;
    }
    const TPoint c = pFen->LPtoDP(Centre);
    // The primitive runs counter-clockwise on the screen from its first radial to its second.
    if (!dc.Arc(cadre.Rectangle(RectCercle), Sens ? s : e, Sens ? e : s)) {
        dc.MoveTo(s);
        dc.LineTo(e);
    }
    if (cadre.Courant()) {
        const TPoint rayons[] = {s, c, e};
        dc.Polyline(rayons, 3);
    }
    if (silhouette && cadre.Marque())
        cadre.SilhouetteRevo(c);
    cadre.Reperes(fin);
}

TRect TArc::GetRectPeinture(TDC& dc) {
    return RectArc(dc, false);
}

TRect TArc::RectArc(TDC& dc, bool silhouette) {
    return RectPeintureDroite(
        *this, dc,
        [this, silhouette](TBoitePeinture& boite, const TPoint&, const TPoint&, const TPointf& fin) {
            // Standing as a line, the arc paints its line alone.
            if (!EstCourbe())
                return;
            const int plume = pFen->IsImpression() ? 4 : 0;
            boite.Ajoute(boite.Rectangle(RectCercle).Normalized().Inflate(plume, plume));
            boite.Ajoute(pFen->LPtoDP(Centre), silhouette ? boite.Ech(7) : 0);
            boite.Reperes(fin);
        });
}

void TArc::DirectX() {
    TConstructeurCV* cv = TConstructeurCV::DeLaDemo(pListeCV);
    if (!cv)
        return;
    MetAJour();
    // Standing as a line, the arc is flown as one.
    if (EstCourbe())
        cv->Arc(Num, Gett2Param(), Centre.x, Centre.y, x.GetParam(), y.GetParam(), Sens);
    else
        cv->Segment(Num, Gett2Param(), x.GetParam(), y.GetParam(), 10);
}

// The end written is where the arc now ends, as the reading of the file will put it.
void TArc::Enregistrer(int fichier, int decalFeuille, float decalTemps) {
    MetAJour();
    EcritLigne(fichier, "ARC     ", decalFeuille, decalTemps, TChampsLigne().Nombre("", Rayon).Nombre("\t\t", Angle).Texte);
}
