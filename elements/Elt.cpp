/*
 * Keeps an element's point, time and speed consistent with its neighbours in the kite list and
 * with the elements synchronised to it on other kites. Contrainte decides which value is given and
 * which follows: Gett2 works back through the predecessors to a fixed time, and CalculV derives
 * the speed from the times found. A child reads its parent's time, and a parent's new time
 * recalculates its children. Setp2Param and Sett2Param only store, while Setpp2, Sett2 and SetV
 * also refresh the bar. The rest invalidates screen areas, copies or transforms the element, and
 * writes its line.
 */
#include "elements/Elt.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "elements/BoitePeinture.h"
#include "elements/ChampsLigne.h"
#include "elements/TFeuille.h"
#include "elements/TBD.h"
#include "elements/TPt.h"
#include "elements/Troncature.h"
#include "model/Routine.h"
#include "model/TListeCV.h"
#include "platform/win/Fichiers.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"
#include "platform/win/WinConst.h"

int32 TElt::NbElt = 0;
uint32 TElt::ChangementsFeuille = 0;

namespace {

// Floor for a speed used as a divisor, so that a zero speed does not divide.
constexpr float VitesseMin = 1e-5f;
// Speed of a constant-speed run that lacks a fixed time at one of its ends; it equals the initial
// value of v.
constexpr float VitesseSansTemps = 0.4f;

// Length over time; near the ends of the float range tp + 1 can equal tp, so the time counts as at
// least one hundredth, and a speed that still is not finite (a NaN time) leaves the speed as it is.
float VitesseSur(float longueur, float duree, float actuelle) {
    // The argument order matters: std::max returns its first argument when the comparison fails,
    // so a NaN duree passes through and is caught below. Swapped, it would turn into 1 unnoticed.
    const float vitesse = longueur / std::max(duree, 1.0f);
    return std::isfinite(vitesse) ? vitesse : actuelle;
}

} // namespace

TElt::TElt(const TPoint& p, TFeuille* pFen, TFenListe* pFenListe, TListeCV* pListeCV)
    : Num(NbElt++), pFen(pFen), pListeCV(pListeCV), x('x', static_cast<float>(p.x)),
      y('y', static_cast<float>(p.y)), pFenListe(pFenListe) {}

TElt::~TElt() {
    // CloseBD is virtual, but from this destructor the version of TElt runs, whatever the kind.
    CloseBD();
}

TElt* TElt::GetEltSuivant() {
    // The cast is unchecked: a list walked this way must hold only TElt nodes.
    return static_cast<TElt*>(GetSuivant());
}

TElt* TElt::GetEltPrecedent() {
    return static_cast<TElt*>(GetPrecedent());
}

void TElt::Setpp2(const TPointf& p) {
    x.SetParam(p.x);
    y.SetParam(p.y);
    if (pBD) {
        pBD->SetTexteX(FormatString("%d", Tronque(x.GetParam())).c_str());
        pBD->SetTexteY(FormatString("%d", Tronque(y.GetParam())).c_str());
    }
}

void TElt::Setp2Poignee(const TPointf& p) {
    Setpp2(p);
}

void TElt::Setp2Param(const TPointf& p) {
    x.SetParam(p.x);
    y.SetParam(p.y);
}

TPointf TElt::Getp2() {
    return Getp2Param();
}

TPointf TElt::Getp2Param() {
    return TPointf(x.GetParam(), y.GetParam());
}

void TElt::SetNum(int num) {
    Num = num;
}

float TElt::GetAngle() {
    return 0.0f;
}

void TElt::SetpFen(TFeuille* fen) {
    // Setting the same sheet again does not count, nor does the sheet given to the constructor.
    if (fen != pFen)
        ++ChangementsFeuille;
    pFen = fen;
}

bool TElt::Clicp2(TDC&, int feuille, const TPoint& p) {
    if (!pFen || pFen->NumFeuille != feuille)
        return false;
    TPoint d = pFen->LPtoDP(Getp2Param());
    // In double: the square of a far point's distance overflows an int.
    const double dx = static_cast<double>(d.x) - p.x;
    const double dy = static_cast<double>(d.y) - p.y;
    // A hit lies within about 5 pixels: offsets 5 and 0 give 25 and are taken, 5 and 1 give 26 and
    // are not.
    return dx * dx + dy * dy < 26.0;
}

// Membership is read from the node's own list, not looked up: the list's cursor stays where it
// was and the cost does not grow with the kite's length.
void TElt::Invalid(TDC& dc, bool voisins, int sens) {
    if (!pFen || !IsDansListeCV())
        return;
    InvalideAvecEtiquettes(dc, GetRectEcran(dc));
    // sens picks the neighbours: 1 the next, 0 the previous, 2 both. They are called with voisins
    // false, so the spread stops there, except along successors whose IsAInvalider is true, which
    // carry it on one after the other.
    if (TElt* suivant = GetEltSuivant()) {
        if (voisins && (sens == 1 || sens == 2))
            suivant->Invalid(dc, false, 1);
        if (suivant->IsAInvalider())
            suivant->Invalid(dc, false, 1);
    }
    if (TElt* precedent = GetEltPrecedent())
        if (voisins && (sens == 0 || sens == 2))
            precedent->Invalid(dc, false, 0);
}

void TElt::InvalideAvecEtiquettes(TDC& dc, const TRect& rect) {
    const TRect r = AvecEtiquettes(dc, rect);
    pFen->InvalidateRect(r, true);
    // The area last painted is invalidated separately only when it sticks out of the new one.
    const bool dedans = RectPeint.left >= r.left && RectPeint.top >= r.top && RectPeint.right <= r.right &&
                        RectPeint.bottom <= r.bottom;
    if (!RectPeint.IsEmpty() && !dedans)
        pFen->InvalidateRect(RectPeint, true);
}

TRect TElt::AvecEtiquettes(TDC& dc, const TRect& rect) {
    TBoitePeinture boite(*this, dc);
    boite.Ajoute(rect);
    boite.Etiquettes();
    return boite.Rect();
}

void TElt::InvalidSynchro(TDC& dc) {
    // A child finds its group through pPere, while a parent is recognised by its non-zero
    // NumSynchro. An element with neither has no group to repaint.
    TElt* groupe = pPere ? pPere : (NumSynchro != 0 ? this : nullptr);
    if (!groupe || !pFen)
        return;
    // The squares around each end point, widened to the synchronisation numbers drawn there.
    auto invalideCarre = [this, &dc](TElt* e) {
        TPoint d = pFen->LPtoDP(e->Getp2Param());
        const TRect carre(d.x - 7, d.y - 7, d.x + 8, d.y + 8);
        pFen->InvalidateRect(e->pFen ? e->AvecEtiquettes(dc, carre) : carre, true);
    };
    invalideCarre(groupe);
    for (TElt* fils : groupe->Fils)
        if (fils)
            invalideCarre(fils);
}

bool TElt::IsAInvalider() {
    return false;
}

int TElt::MoveBD(int yBD) {
    if (!pBD)
        return 0;
    pBD->Montre();
    TColor couleur = TColor::LtGray;
    TElt* const courant = pFen ? pFen->GetEltCourant() : nullptr;
    TElt* const debutSelection = pFen ? pFen->GetEltCourant2() : nullptr;
    if (this == courant) {
        couleur = TColor(250, 250, 180);
    } else if (debutSelection) {
        // The range goes from the start of the selection up to the current element, which is
        // excluded because it took its own colour above.
        for (TElt* e = debutSelection; e && e != courant; e = e->GetEltSuivant())
            if (e == this) {
                couleur = TColor(250, 250, 220);
                break;
            }
    }
    pBD->Place(0, yBD);
    if (!(couleur == pBD->GetCouleurFond()))
        pBD->SetCouleurFond(couleur);
    // One pixel less than the height, so bars stacked by this value overlap by one pixel. Without
    // a bar the answer is 0 and takes no room.
    return pBD->GetHauteur() - 1;
}

void TElt::DemandeBD() {
    if (!pBD && pFen)
        pBD = pFen->CreeBD(*this);
}

void TElt::CloseBD() {
    if (!pBD)
        return;
    pBD->Ferme();
    delete pBD;
    pBD = nullptr;
}

// The bar is closed first, because the list destroys the element: no member may be touched after
// that call. pListeCV serves only when the node has no list of its own.
void TElt::Supprime() {
    CloseBD();
    // The list that holds the element destroys it; normally that is its kite list.
    if (TListe* liste = pListe ? pListe : pListeCV)
        liste->Supprime(this);
}

bool TElt::IsCalculV() {
    return false;
}

TColor TElt::GetCouleur() {
    if (!pListeCV)
        return TColor::Black;
    // When a flight book is printed for kite 1, kite 1 keeps its colour and kite 2 turns light
    // grey. A negative number leaves every kite its own colour.
    if (const int carnet = pFen && pFen->IsImpression() ? pFen->GetCVCarnet() : -1; carnet >= 0 && carnet != pListeCV->Num)
        return TColor::LtGray;
    return pListeCV->Couleur;
}

void TElt::Copie2(TElt* copie, bool memeNum) {
    if (memeNum) {
        copie->Num = Num;
        // The copy's constructor drew a number from NbElt, which the original's number now
        // replaces, so the counter steps back. This is right only if no other element was created
        // since that construction.
        --NbElt;
    }
    copie->Contrainte = Contrainte;
    copie->t = t;
    copie->v = v;
    if (memeNum) {
        // The parent is noted by kite number and index instead of by pointer, with -1 in both when
        // there is none. The copy's Fils are emptied below, so it does not share the original's
        // children.
        if (pPere && pPere->pListeCV) {
            copie->NumCVPere = pPere->pListeCV->Num;
            copie->IndexPere = pPere->pListeCV->GetIndex(pPere);
        } else {
            copie->NumCVPere = -1;
            copie->IndexPere = -1;
        }
        copie->NumSynchro = NumSynchro;
    }
    for (TElt*& fils : copie->Fils)
        fils = nullptr;
}

// From the stored point: in a range transformed in list order, a point that follows its
// predecessor's would be moved a second time.
void TElt::Transforme(TPointf o, TPointf n, int mode) {
    TPointf p = TElt::Getp2Param();
    float dx = p.x - o.x;
    float dy = p.y - o.y;
    TPointf q;
    // The offset from o is carried over to n, with one or both axes mirrored. For o (10,10), n
    // (50,50) and a point at (13,14), 552 gives (53,54), 553 gives (53,46), 554 gives (47,54) and
    // 555 gives (47,46); 551 leaves the point in place.
    switch (mode) {
    case 551:
        q = p;
        break;
    case 552:
        q = TPointf(n.x + dx, n.y + dy);
        break;
    case 553:
        q = TPointf(n.x + dx, n.y - dy);
        break;
    case 554:
        q = TPointf(n.x - dx, n.y + dy);
        break;
    case 555:
        q = TPointf(n.x - dx, n.y - dy);
        break;
    default:
        break;
    }
    Setpp2(q);
}

void TElt::Enregistrer(int fichier, int decalFeuille, float decalTemps) {
    std::string ligne;
    AjouteChampsCommuns(ligne, decalFeuille, decalTemps);
    EcritTexte(fichier, ligne);
}

// The whole line is formatted first and written at once.
void TElt::EcritLigne(int fichier, const char* litteral, int decalFeuille, float decalTemps,
                      const std::string& champs) {
    // A file composed in memory takes the line in place: tens of thousands of lines are saved.
    if (std::string* texte = TexteEnCours(fichier)) {
        *texte += litteral;
        AjouteChampsCommuns(*texte, decalFeuille, decalTemps);
        *texte += champs;
        AjouteFin(*texte);
        return;
    }
    std::string ligne(litteral);
    ligne.reserve(96 + champs.size());
    AjouteChampsCommuns(ligne, decalFeuille, decalTemps);
    ligne += champs;
    AjouteFin(ligne);
    EcritTexte(fichier, ligne);
}

void TElt::Enregistrer2(int fichier) {
    std::string fin;
    AjouteFin(fin);
    EcritTexte(fichier, fin);
}

void TElt::AjouteChampsCommuns(std::string& ligne, int decalFeuille, float decalTemps) {
    const int feuille = pFen ? pFen->NumFeuille : 0;
    TChampsLigne champs;
    // The string is moved into the builder and back, so appending to a long text does not copy it.
    // Sheet and time are written less their shifts: sheet 5 with decalFeuille 2 gives 3. A child
    // writes its parent's time, through Gett2Param.
    champs.Texte = std::move(ligne);
    champs.Entier("\t", pListeCV ? pListeCV->Num : 0)
        .Entier("\t", Num)
        .Entier("\t", Contrainte)
        .Entier("\t", feuille - decalFeuille)
        .Nombre("\t", Gett2Param() - decalTemps)
        .Nombre("\t\t", x.GetParam(), 4)
        .Nombre("  ", y.GetParam(), 4)
        .Nombre("\t\t", v.GetParam(), 4);
    ligne = std::move(champs.Texte);
    ligne += '\t';
}

void TElt::AjouteFin(std::string& ligne) {
    ligne += '\t';
    // The parent is given by its kite and its position counted from IndexBase: index 12 with base
    // 10 is written as 2. Without a parent, only the tab and the line end are added.
    if (pPere && pPere->pListeCV)
        ligne += TChampsLigne()
                     .Entier("\t", pPere->pListeCV->Num)
                     .Entier("\t", pPere->pListeCV->GetIndex(pPere) - pPere->pListeCV->IndexBase)
                     .Texte;
    ligne += '\n';
}

void TElt::Sett2Param(float t2) {
    t.SetParam(t2);
}

void TElt::Sett2(float t2) {
    t.SetParam(t2);
    if (pBD)
        pBD->SetTexteT(FormatString("%d", Tronque(t2)).c_str());
    if (NumSynchro == 0)
        return;
    // A parent's new time changes the speed of each child and of the run that follows it.
    for (TElt* fils : Fils) {
        if (!fils)
            continue;
        // The child's own speed comes first, then the element closing the run after it. That
        // element's calculation asks its predecessors for their times, which brings the elements
        // in between up to date.
        fils->CalculV();
        if (TElt* suivant = fils->GetEltSuivant())
            if (TElt* eltT = suivant->GetEltT())
                eltT->CalculV();
    }
}

// With a parent, the time is copied from it and Contrainte stays as it is. Without one, the stored
// time is kept and becomes a fixed time.
void TElt::Sett2() {
    if (pPere) {
        t.SetParam(pPere->Gett2Param());
        if (pBD)
            pBD->SetTexteT(FormatString("%d- %d", Tronque(Gett2Param()), pPere->NumSynchro).c_str());
        return;
    }
    if (pBD)
        pBD->SetTexteT(FormatString("%d", Tronque(Gett2Param())).c_str());
    Contrainte = ContrainteTemps;
    if (pBD)
        pBD->MiseAJourContrainte();
}

bool TElt::Sett2(TElt* pere, int num) {
    if (!pere)
        return false;
    // The parent's kite number must be strictly lower: kite 1 can lead kite 3, but not the
    // reverse. Links made under this rule cannot form a loop, which Gett2Param would follow
    // without end.
    if (!pere->pListeCV || !pListeCV || pere->pListeCV->Num >= pListeCV->Num) {
        MessageErreur(FormatString(
            Traduit("Message", "Element N°%d : Synchro impossible :  N°CV trop faible").c_str(), Num));
        return false;
    }
    if (pere->pFen != pFen) {
        MessageErreur(FormatString(
            Traduit("Message", "Element N°%d : Synchro impossible : pas sur la même feuille").c_str(), Num));
        return false;
    }
    TElt** libre = nullptr;
    // The scan goes on after a free slot is found, since a later slot may hold a child of the same
    // kite. Nothing is written before all the tests have passed, so a refusal leaves both elements
    // unchanged.
    for (TElt*& fils : pere->Fils) {
        if (fils && fils->pListeCV == pListeCV) {
            MessageErreur(Traduit("Message", "Impossible :CV déjà synchro / cet élément").c_str());
            return false;
        }
        if (!fils && !libre)
            libre = &fils;
    }
    if (!libre) {
        MessageErreur(Traduit("Message", "Synchro impossible : trop de CV fils").c_str());
        return false;
    }
    *libre = this;
    pPere = pere;
    pere->NumSynchro = num;
    t.SetParam(pere->Gett2Param());
    if (pBD)
        pBD->SetTexteT(FormatString("%d- %d", Tronque(Gett2Param()), pere->NumSynchro).c_str());
    Contrainte = ContrainteTemps;
    if (pBD)
        pBD->MiseAJourContrainte();
    return true;
}

float TElt::Gett2Param() {
    // A child's own t is only a copy; the time comes from the topmost parent.
    return pPere ? pPere->Gett2Param() : t.GetParam();
}

float TElt::Gett2() {
    // While MiseAJourVTotaleEnCours is set, an element already marked Calcule answers with its
    // stored time, which spares another walk back through its predecessors. Otherwise each call
    // computes again.
    if (MiseAJourVTotaleEnCours && Calcule)
        return Gett2Param();
    Calcule = true;
    switch (Contrainte) {
    case ContrainteTemps:
        Sett2();
        return Gett2Param();
    case ContrainteDuree: {
        float t2 = TempsDebut() + Duree;
        Sett2(t2);
        return t2;
    }
    case ContrainteVConstante: {
        float longueur = CalculLongueur();
        int distance = 0;
        int duree = 0;
        bool coupe = false;
        // The elements of a run share one mean speed: 40 of distance over 20 of time gives 2, so
        // an element of length 10 that starts at 5 with no Duree ends at 10.
        GetDistanceDuree(&distance, &duree, &coupe);
        // A run that a routine file inserted after it has cut from its fixed end keeps the speed
        // it was flown at, so that what lies before the insertion point keeps its times.
        float vitesse = duree != -1 ? static_cast<float>(distance) / static_cast<float>(std::max(duree, 1))
                        : coupe     ? v.GetParam()
                                    : VitesseSansTemps;
        if (vitesse < VitesseMin)
            vitesse = VitesseMin;
        float tp = TempsDebut();
        float t2 = longueur / vitesse + tp + Duree;
        Sett2(t2);
        if (t2 - tp - Duree < 1.0f)
            t2 = tp + 1.0f + Duree;
        // An element of almost no length keeps its speed, as dividing its length would bring v
        // down to nearly zero.
        SetV(longueur < VitesseMin ? v.GetParam() : VitesseSur(longueur, t2 - tp - Duree, v.GetParam()));
        return t2;
    }
    default:
        return Gett2Param();
    }
}

void TElt::SetV(float v2) {
    v.SetParam(v2);
    if (pBD)
        pBD->SetTexteV(FormatString("%.10g", v.GetParam()).c_str());
}

float TElt::GetV() {
    return v.GetParam();
}

// Works from stored values, the predecessor's time and v, where Gett2 recomputes the times before
// it. Length 10 at speed 2, starting at 5 with Duree 1, ends at 11.
void TElt::CalculT() {
    switch (Contrainte) {
    case ContrainteTemps:
        Sett2();
        break;
    case ContrainteVConstante: {
        float vitesse = v.GetParam() < VitesseMin ? VitesseMin : v.GetParam();
        Sett2(CalculLongueur() / vitesse + TempsDebutParam() + Duree);
        break;
    }
    case ContrainteDuree:
        Sett2(TempsDebutParam() + Duree);
        break;
    default:
        break;
    }
}

void TElt::CalculV() {
    switch (Contrainte) {
    case ContrainteTemps:
    case ContrainteVConstante: {
        TElt* precedent = GetEltPrecedent();
        if (!precedent)
            return;
        float tp = precedent->Gett2();
        float t2 = Gett2();
        if (t2 - tp < 1.0f)
            MessageErreur(
                FormatString(Traduit("Message", "Erreur possible élément N°%d : t2<t1").c_str(), Num));
        // Duree is not travelling time, and at least 1 must remain once it is taken off. With tp
        // 10, t2 12 and Duree 4, the local t2 becomes 15, so a length of 3 gives a speed of 3.
        if (t2 - tp - Duree < 1.0f)
            t2 = tp + 1.0f + Duree;
        float vitesse = VitesseSur(CalculLongueur(), t2 - tp - Duree, v.GetParam());
        SetV(vitesse <= VitesseMin ? v.GetParam() : vitesse);
        break;
    }
    case ContrainteDuree:
        // A fixed duration determines the end time alone; v is left as it is.
        Gett2();
        break;
    default:
        MessageBox(pFen ? pFen->Fenetre() : nullptr, "CalculV()",
                   Traduit("Message", "type contrainte non-prévu").c_str(), MB_OK);
        break;
    }
}

bool TElt::IsDansListeCV() const {
    // pListe is the list the node sits in and pListeCV the kite it belongs to; an element outside
    // its kite list can still have the second.
    return pListeCV && pListe == pListeCV;
}

void TElt::GetDistanceDuree(int* distance, int* duree, bool* coupe) {
    if (coupe)
        *coupe = false;
    float longueurs = 0.0f;
    float durees = 0.0f;
    int tFin = -1;
    int tDebut = -1;
    if (IsDansListeCV()) {
        for (TElt* e = this; e; e = e->GetEltSuivant()) {
            // A start point further on begins another trajectory (a routine file inserted after
            // this one): its time is not this run's end, which stays open as the kite's end is.
            if (e != this && dynamic_cast<TPt*>(e)) {
                if (coupe)
                    *coupe = true;
                break;
            }
            // Lengths are added before the test here, because the element with the fixed time ends
            // the run and is part of it. In the backward walk the test comes first: that fixed
            // element ends where the run starts.
            longueurs += e->CalculLongueur();
            durees += e->GetDureeConstante();
            if (e->Contrainte == ContrainteTemps) {
                tFin = Tronque(e->Gett2Param());
                break;
            }
        }
        for (TElt* e = GetEltPrecedent(); e; e = e->GetEltPrecedent()) {
            if (e->Contrainte == ContrainteTemps) {
                tDebut = Tronque(e->Gett2Param());
                break;
            }
            longueurs += e->CalculLongueur();
            durees += e->GetDureeConstante();
        }
    }
    // Fixed times far apart differ by more than an int holds.
    *duree = (tDebut == -1 || tFin == -1)
                 ? -1
                 : Tronque(static_cast<float>(static_cast<long long>(tFin) - tDebut) - durees);
    *distance = Tronque(longueurs);
}

TElt* TElt::GetEltT() {
    if (!IsDansListeCV())
        return nullptr;
    TElt* e = this;
    // Falls back on the last element of the list when no fixed time follows. Unlike
    // GetDistanceDuree, this walk does not stop at a start point.
    while (e->Contrainte != ContrainteTemps) {
        TElt* suivant = e->GetEltSuivant();
        if (!suivant)
            break;
        e = suivant;
    }
    return e;
}

float TElt::TempsDebut() {
    TElt* precedent = GetEltPrecedent();
    // Gett2 may recompute and store times all the way back to a fixed one, whereas TempsDebutParam
    // only reads what is stored.
    return precedent ? precedent->Gett2() : 0.0f;
}

float TElt::TempsDebutParam() {
    TElt* precedent = GetEltPrecedent();
    return precedent ? precedent->Gett2Param() : 0.0f;
}

void TElt::MessageErreur(const std::string& texte) {
    if (pFen)
        pFen->MessageErreur(texte.c_str());
}
