/*
 * Turns mouse and keyboard events on a drawing sheet into new, moved or selected trajectory
 * elements. Fonction holds the current tool and Etape the step within it: 1 waits for a click, 2
 * draws on from a point or drags an end, 3 has a new element following the mouse or a selection
 * being translated. A press chooses the element and the step, a move changes the geometry, a
 * release recalculates and closes the history step. The selection runs from pEltCourant2 to
 * pEltCourant in one kite's list, and is pEltCourant alone when pEltCourant2 is null.
 */
#include "editor/TFenDessin.h"

#include <utility>

#include "editor/TFenCadre2.h"
#include "editor/TFenListe.h"
#include "editor/THistorique.h"
#include "elements/Elt.h"
#include "elements/TArc.h"
#include "elements/TArcRevo.h"
#include "elements/TDerapage.h"
#include "elements/TPt.h"
#include "elements/TSegRevo.h"
#include "elements/TSegment.h"
#include "model/Routine.h"
#include "platform/owl/TClientDC.h"
#include "platform/owl/TStatusBar.h"
#include "platform/owl/TTextGadget.h"
#include "platform/win/Cursor.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"
#include "platform/win/WinConst.h"
#include "resources/Commandes.h"

// Last mouse position in logical units; EvMouseMove ignores a move that falls on the same point.
TPoint TFenDessin::DernierPointSouris;
// True while the history step opened by CreerElt is pending: the release that fixes the element
// ends it, Escape abandons it.
bool TFenDessin::DessinOuvert = false;
// True while the history step of a drag is pending, from OuvreGlisse to the release of the button.
bool TFenDessin::GlisseOuvert = false;

namespace {

bool EstOutilDessin(int fonction) {
    return fonction == static_cast<int>(CM_SEGMENT) || fonction == static_cast<int>(CM_ARC) ||
           fonction == static_cast<int>(CM_DERAPAGE) || fonction == static_cast<int>(CM_ARCREVO) ||
           fonction == static_cast<int>(CM_SEGMENTREVO);
}

// An element without a list counts as belonging to kite 0.
int NumCV(TElt* e) { return e->pListeCV ? e->pListeCV->Num : 0; }

// First element of kite k or of the next kite that has one, wrapping; null when all are empty.
TElt* PremierDepuis(int k) {
    // With three kites and k = 2 the order is 2, 0, 1. The modulo also accepts k = nbCV, which
    // SuivantCyclique passes after the last kite.
    for (int i = 0; i < nbCV; ++i)
        if (TNoeud* n = TabLElt[(k + i) % nbCV].Init2())
            return static_cast<TElt*>(n);
    return nullptr;
}

// The element after e in the order of the searches: its successor, else the next kite's first.
TElt* SuivantCyclique(TElt* e) {
    if (TElt* suivant = e->GetEltSuivant())
        return suivant;
    // When the other kites are empty this comes back to the first element of the same kite, so the
    // walk has no natural end.
    return PremierDepuis(NumCV(e) + 1);
}

TPoint PointLogique(TFenDessin& fen, const TPoint& point) {
    const TPointf p = fen.DPtoLP(point);
    // The casts drop the fraction towards zero: 12.7 gives 12 and -0.6 gives 0.
    return TPoint(static_cast<int>(p.x), static_cast<int>(p.y));
}

// Visits the selected range in list order, pEltCourant included.
template <typename F> void PourLaSelection(F f) {
    // pEltCourant2 must come before pEltCourant in the list, or the walk runs on to the end of it.
    // The successor is read after f has run, so f must leave the element in its list.
    for (TElt* e = TFenDessin::pEltCourant2; e; e = e->GetEltSuivant()) {
        f(e);
        if (e == TFenDessin::pEltCourant)
            return;
    }
    // Without a range the selection is the current element; with neither pointer set f is not
    // called.
    if (!TFenDessin::pEltCourant2 && TFenDessin::pEltCourant)
        f(TFenDessin::pEltCourant);
}

// Stops short of pEltCourant and does nothing without a range. It reads pEltCourant2, so callers
// clear that pointer afterwards.
void InvalideEnCours(TDC& dc) {
    for (TElt* e = TFenDessin::pEltCourant2; e && e != TFenDessin::pEltCourant; e = e->GetEltSuivant())
        e->Invalid(dc, false, 0);
}

} // namespace

// Walks from depart round the kites and returns the first element the test accepts, or null, also
// for a null depart. As the walk stops at the first success, a test may carry out the selection
// itself.
TElt* TFenDessin::RechercheCyclique(TElt* depart, const std::function<bool(TElt*)>& test) {
    // The number of elements bounds the endless walk: lists of 3 and 2 elements give at most five
    // tests.
    int total = 0;
    for (int k = 0; k < nbCV; ++k)
        total += TabLElt[k].nbNoeud();
    TElt* e = depart;
    for (int i = 0; e && i < total; ++i, e = SuivantCyclique(e))
        if (test(e))
            return e;
    return nullptr;
}

// Starting on the current element gives it priority when several elements lie under the mouse.
TElt* TFenDessin::DepartRecherche() { return pEltCourant ? pEltCourant : PremierDepuis(0); }

void TFenDessin::MetCurseur() {
    TCursor curseur(IDC_ARROW);
    if (EstOutilDessin(Fonction))
        curseur = TCursor(IDC_CROSS);
    else if (Fonction == static_cast<int>(CM_AJOUTSYNCHRO))
        curseur = TCursor("CURS_CARRE");
    else if (Fonction == static_cast<int>(CM_SUPPRSYNCHRO))
        curseur = TCursor("CURS_CARRECROIX");
    // The mode is shared by every sheet, so are its cursor and its halo.
    for (int i = 0; i < pFenCadre->NbFeuilles; ++i) {
        pFenCadre->TabFenDessin[i]->SetCursor(curseur);
        pFenCadre->TabFenDessin[i]->MontreSurvol();
    }
}

// Answers whether an element may be put on this sheet. The last sheet is kept as an empty reserve,
// so using it first requires another one behind it; when none can be added the user is told and
// the answer is false.
bool TFenDessin::GardeFeuilleDeReserve() {
    if (pFenCadre->TabFenDessin[pFenCadre->NbFeuilles - 1] != this)
        return true;
    if (!pFenCadre->AddFeuille()) {
        MessageErreur(
            Traduit("Message", "construction impossible : 200 feuilles au plus, la dernière reste vide")
                .c_str());
        return false;
    }
    // The sheet just added must receive the cursor of the current tool too.
    MetCurseur();
    return true;
}

// Switches to another drawing tool without breaking the chain being drawn. An id outside the table
// changes nothing.
void TFenDessin::ChoisitOutil(unsigned id) {
    static const struct {
        unsigned Id;
        const char* Texte;
    } Outils[] = {{CM_SEGMENT, "- Segment -"},   {CM_ARC, "- Arc -"},           {CM_DERAPAGE, "- Dérapage -"},
                  {CM_ARCREVO, "- Arc Révo-"}, {CM_SEGMENTREVO, "- Segment Révo-"}};
    const char* texte = nullptr;
    for (const auto& outil : Outils)
        if (outil.Id == id)
            texte = outil.Texte;
    if (!texte)
        return;
    // The three flags describe the former tool, so they are read before Fonction and Etape change.
    const bool dessin = EstOutilDessin(Fonction);
    const bool suitLaSouris = dessin && Etape == 3 && pEltCourant;
    // A chain whose last point has just been clicked goes on from there with the new tool.
    const bool enChaine = dessin && Etape == 2 && pEltSel;
    Fonction = static_cast<int>(id);
    MetCurseur();
    pFenCadre->StatusBar->SetText(texte);
    Etape = enChaine ? 2 : 1;
    // The element following the mouse gives way to one of the new tool from the same point; a
    // fixed element stays where it is.
    if (suitLaSouris) {
        TClientDC dc(*this);
        SetEchelle(dc);
        // The area is invalidated and the predecessor read while the element is still in its list.
        // The predecessor becomes the point from which CreerElt starts the replacement.
        // DessinOuvert is left alone, so the replacement joins the history step already open.
        pEltCourant->Invalid(dc, true, 2);
        pEltSel = pEltCourant->GetEltPrecedent();
        pEltCourant->Supprime();
        pEltCourant = nullptr;
        Etape = 2;
    }
}

void TFenDessin::Echap() {
    // Read before the mode and step are reset below, since both decide whether an unfinished
    // element has to be removed.
    const bool suitLaSouris = EstOutilDessin(Fonction) && Etape == 3 && pEltCourant;
    Fonction = ModeEdition;
    Etape = 1;
    MetCurseur();
    pFenCadre->StatusBar->SetText(Traduit("Message", "- Modification -").c_str());
    if (suitLaSouris) {
        TClientDC dc(*this);
        SetEchelle(dc);
        // Must be read before Supprime; the predecessor is redrawn once it has lost its follower.
        TElt* precedent = pEltCourant->GetEltPrecedent();
        pEltCourant->Invalid(dc, true, 2);
        pEltCourant->Supprime();
        pEltCourant = nullptr;
        pEltSel = nullptr;
        if (precedent)
            precedent->Invalid(dc, true, 2);
        pFenListe->RetraceBD();
    }
    // The element given up leaves the routine as its step found it.
    if (DessinOuvert) {
        DessinOuvert = false;
        THistorique::Abandonne();
    }
}

void TFenDessin::EvChar(unsigned key, unsigned, unsigned) {
    if (key == VK_ESCAPE)
        Echap();
}

void TFenDessin::EvLButtonDown(unsigned modKeys, const TPoint& point) {
    // Taking the focus away from a property bar applies its pending edit.
    SetFocus();
    pFenCadre->SetFocus();
    TClientDC dc(*this);
    SetEchelle(dc);
    // q is in logical units and serves to place elements, while the hit tests take the device
    // point.
    const TPoint q = PointLogique(*this, point);
    auto surBout = [&](TElt* e) { return e->Clicp2(dc, NumFeuille, point); };

    if (Fonction == static_cast<int>(CM_AJOUTSYNCHRO)) {
        ClicAjoutSynchro(dc, point);
        MontreSurvol();
        return;
    }
    if (Fonction == static_cast<int>(CM_SUPPRSYNCHRO)) {
        ClicSupprSynchro(dc, point);
        MontreSurvol();
        return;
    }
    if (EstOutilDessin(Fonction)) {
        // Drawing works from a single element, so a range left from the selection mode is dropped
        // first.
        if (pEltCourant2) {
            InvalideEnCours(dc);
            pEltCourant2 = nullptr;
        }
        if (Etape == 1) {
            TListeCV& liste = TabLElt[nCV];
            // The first click in an empty kite lays down its start point, in a history step that
            // covers this block alone.
            if (liste.IsVide()) {
                TEtape etape(A_TRADUIRE("Etape", "point de départ"), this);
                Etape = 2;
                TElt* depart = new TPt(q, this, pFenListe, &liste);
                liste.Append(depart);
                depart->Invalid(dc, false, 0);
                pEltSel = depart;
                MarqueModification();
            } else {
                pEltSel = nullptr;
                // In a kite that already has elements, drawing goes on from the end of an existing
                // one, in whichever kite it is found. A click that hits no end leaves Etape at 1
                // and pEltSel null.
                if (TElt* e = RechercheCyclique(DepartRecherche(), surBout)) {
                    MessageBeep(static_cast<unsigned>(-1));
                    pEltSel = e;
                    Etape = 2;
                    nCV = NumCV(e);
                }
            }
        } else if (Etape == 3) {
            // This click fixes the element. CreerElt has already made it pEltSel, so the next move
            // creates the following one from its end.
            Etape = 2;
        }
        return;
    }
    if (Fonction != ModeEdition || Etape != 1)
        return;

    // A press on the range takes hold of it as a whole. With Shift it goes on to the searches
    // below, where the range itself can change.
    if (ClicSelection(dc, point)) {
        nCV = NumCV(DepartRecherche());
        OuvreGlisse();
        Etape = 3;
        if (!(modKeys & MK_SHIFT)) {
            PointClic = q;
            SetFocus();
            return;
        }
    }
    // Second half of the search tests: a selection refused by ModifieSelection makes the test
    // fail, and the search goes on to the next element under the mouse.
    const auto choisit = [&](TElt* e, int etape) {
        nCV = NumCV(e);
        Etape = etape;
        // The step starts on the element chosen: its undo selects it again.
        const bool choisi = ModifieSelection(dc, modKeys, e);
        if (choisi)
            OuvreGlisse();
        return choisi;
    };
    // Ends are looked for in all the kites before bodies, so an end wins over another element's
    // body at the same place. An end gives step 2, which reshapes the element, and a body step 3,
    // which translates.
    if (RechercheCyclique(DepartRecherche(), [&](TElt* e) { return surBout(e) && choisit(e, 2); })) {
        SetFocus();
        return;
    }
    if (RechercheCyclique(DepartRecherche(),
                          [&](TElt* e) { return e->Clic(dc, NumFeuille, point) && choisit(e, 3); })) {
        PointClic = q;
        SetFocus();
    }
}

void TFenDessin::EvLButtonDblClk(unsigned modKeys, const TPoint& point) { EvLButtonDown(modKeys, point); }

void TFenDessin::EvMouseMove(unsigned, const TPoint& point) {
    PointSurvol = point;
    SourisSurFeuille = true;
    if (pEltSurvol || Fonction == static_cast<int>(CM_AJOUTSYNCHRO) || Fonction == static_cast<int>(CM_SUPPRSYNCHRO))
        MontreSurvol();
    TClientDC dc(*this);
    SetEchelle(dc);
    const TPoint q = PointLogique(*this, point);
    // Several device points can fall on one logical point; such a move would change nothing.
    if (q == DernierPointSouris)
        return;
    DernierPointSouris = q;
    pFenCadre->GadgetCoord->SetText(FormatString("%d , %d", q.x, q.y).c_str());
    const TPointf p(q);

    if (EstOutilDessin(Fonction)) {
        // The element is created at the first move after the click, not at the click. Etape then
        // becomes 3, so the next test places the element within the same move.
        if (Etape == 2 && pEltSel && CreerElt(q))
            Etape = 3;
        if (Etape == 3 && pEltCourant) {
            // After a change of tab the trajectory goes on on the sheet under the mouse.
            if (pEltCourant->pFen != this && GardeFeuilleDeReserve()) {
                THistorique::Touche(this);
                pEltCourant->SetpFen(this);
            }
            pEltCourant->OpenBD();
            // Invalidated before and after the change, so that both the old and the new outline
            // are repainted.
            pEltCourant->Invalid(dc, true, 1);
            pEltCourant->Setp2Poignee(p);
            pEltCourant->Invalid(dc, true, 1);
            // A last element has no follower to adjust and just computes its own time. With
            // followers, the update runs on each move under MAJPermanente, otherwise it is left
            // for later.
            if (!pEltCourant->GetEltSuivant())
                pEltCourant->CalculT();
            else if (MAJPermanente)
                MiseAJourV(pEltCourant, true, true);
        }
        return;
    }
    if (Fonction != ModeEdition || !pEltCourant)
        return;
    if (Etape == 2) {
        ModifElt(dc, pEltCourant, p);
    } else if (Etape == 3) {
        // The shift is counted from the previous move: from (100, 50) to (103, 48) it is (3, -2).
        // PointClic then takes the new position, or the same shift would be added again.
        const int dx = q.x - PointClic.x;
        const int dy = q.y - PointClic.y;
        if (dx != 0 || dy != 0)
            MarqueModification();
        // Neighbours too: the range's first start point and the next element's start move with it.
        PourLaSelection([&](TElt* e) { e->Invalid(dc, true, 2); });
        PourLaSelection([&](TElt* e) {
            // True for a single element of the selection, which also has to carry its start point
            // along.
            const bool premier = e == (pEltCourant2 ? pEltCourant2 : pEltCourant);
            e->Translate(dx, dy, premier);
        });
        PourLaSelection([&](TElt* e) { e->Invalid(dc, true, 2); });
        PointClic = q;
        if (MAJPermanente)
            MiseAJourV(pEltCourant, true, true);
    }
}

// The final recalculation and change of sheet come before THistorique::Fin, so that they belong to
// the step being closed.
void TFenDessin::EvLButtonUp(unsigned, const TPoint&) {
    if (Fonction == ModeEdition) {
        if (MAJUp && pEltCourant)
            MiseAJourV(pEltCourant, true, true);
        if (Etape == 2 || Etape == 3)
            Etape = 1;
    } else if (Fonction == static_cast<int>(CM_SEGMENT) && MAJUp && pEltCourant) {
        MiseAJourV(pEltCourant, true, true);
        // Only the element of the chain comes to this sheet, not one selected on another sheet.
        if (pEltCourant == pEltSel) {
            THistorique::Touche(this);
            pEltCourant->SetpFen(this);
        }
    }
    MetAJourOnglets();
    // A drag ends at the release, the element drawn at the release of the click that fixed it.
    if (GlisseOuvert) {
        GlisseOuvert = false;
        THistorique::Fin();
    }
    // Etape 2 means the press has fixed the element. While it still follows the mouse, at step 3,
    // the history step stays open.
    if (DessinOuvert && Etape == 2) {
        DessinOuvert = false;
        THistorique::Fin();
    }
}

// One press can get here twice, once for the range and once for the element chosen; the flag keeps
// that to one history step.
void TFenDessin::OuvreGlisse() {
    if (GlisseOuvert)
        return;
    GlisseOuvert = true;
    THistorique::Debut("déplacement", this);
}

void TFenDessin::EvRButtonDown(unsigned modKeys, const TPoint& point) {
    SetFocus();
    pFenCadre->SetFocus();
    // The element following the mouse stays current: another one would be dragged by its end.
    if (EstOutilDessin(Fonction) && Etape == 3)
        return;
    TClientDC dc(*this);
    SetEchelle(dc);
    // The search starts after the current element, so repeated right clicks step through elements
    // lying on top of each other.
    TElt* depart = pEltCourant ? SuivantCyclique(pEltCourant) : PremierDepuis(0);
    TElt* e = RechercheCyclique(depart, [&](TElt* e) {
        return (e->Clicp2(dc, NumFeuille, point) && ModifieSelection(dc, modKeys, e)) ||
               (e->Clic(dc, NumFeuille, point) && ModifieSelection(dc, modKeys, e));
    });
    if (e)
        nCV = NumCV(e);
}

// Creates an element of the current tool after pEltSel, or at the end of kite nCV's list, and
// makes it both pEltCourant and pEltSel. When the answer is false no element has been added.
bool TFenDessin::CreerElt(const TPoint& p) {
    if (!EstOutilDessin(Fonction))
        return false;
    TListeCV* liste = pEltSel ? pEltSel->pListeCV : &TabLElt[nCV];
    // Every trajectory starts with its start point.
    if (!liste || liste->IsVide())
        return false;
    // From the element's creation to the click that fixes it.
    const bool ouvre = !DessinOuvert;
    if (ouvre) {
        DessinOuvert = true;
        THistorique::Debut("dessin", this);
    }
    const auto abandonne = [&] {
        if (ouvre) {
            DessinOuvert = false;
            THistorique::Abandonne();
        }
    };
    if (!GardeFeuilleDeReserve()) {
        // Back at step 1, the next moves do not try again, which would repeat the error message
        // each time.
        Etape = 1;
        abandonne();
        return false;
    }
    TElt* e = nullptr;
    switch (Fonction) {
    case CM_SEGMENT:
        e = new TSegment(p, this, pFenListe, liste);
        break;
    case CM_DERAPAGE:
        e = new TDerapage(p, this, pFenListe, liste);
        break;
    case CM_SEGMENTREVO:
        // This tool starts from the angle of the element before it, or from 0 when there is none.
        e = new TSegRevo(p, this, pFenListe, liste, pEltSel ? pEltSel->GetAngle() : 0.0f);
        break;
    case CM_ARC:
        e = new TArc(p, this, pFenListe, liste);
        break;
    case CM_ARCREVO:
        e = new TArcRevo(p, this, pFenListe, liste, pEltSel ? pEltSel->GetAngle() : 0.0f);
        break;
    default:
        abandonne();
        return false;
    }
    TClientDC dc(*this);
    SetEchelle(dc);
    // The element following the mouse is current on its own: no range may outlive it.
    InvalideEnCours(dc);
    pEltCourant2 = nullptr;
    if (pEltCourant)
        pEltCourant->Invalid(dc, true, 1);
    pEltCourant = e;
    e->OpenBD();
    // Drawing from the middle of a trajectory inserts: A, B, C with pEltSel on A becomes A, e, B,
    // C.
    if (pEltSel && pEltSel->GetEltSuivant())
        liste->Insere(e, pEltSel->GetEltSuivant());
    else
        liste->Append(e);
    e->Invalid(dc, true, 1);
    pEltSel = e;
    e->OpenBD();
    pFenListe->ScrollBD(e);
    MarqueModification();
    return true;
}

// Drags the end of an element. The element is invalidated on both sides of the change to repaint
// the old and new outlines; without MAJPermanente the recalculation is left to EvLButtonUp, under
// MAJUp.
void TFenDessin::ModifElt(TDC& dc, TElt* e, const TPointf& p) {
    MarqueModification();
    e->Invalid(dc, true, 2);
    e->Setp2Poignee(p);
    e->Invalid(dc, true, 2);
    if (MAJPermanente)
        MiseAJourV(e, true, false);
}

// Answers false without a range, so that a single current element goes through the ordinary
// searches.
bool TFenDessin::ClicSelection(TDC& dc, const TPoint& p) {
    if (!pEltCourant2)
        return false;
    bool touche = false;
    PourLaSelection([&](TElt* e) { touche = touche || e->Clic(dc, NumFeuille, p); });
    return touche;
}

// Makes e the whole selection, or extends the selection to it with Shift. False means that e was
// not accepted, which the callers use to go on searching.
bool TFenDessin::ModifieSelection(TDC& dc, unsigned flags, TElt* e) {
    MessageBeep(static_cast<unsigned>(-1));
    if (flags & MK_SHIFT)
        return EtendSelection(dc, e);
    InvalideEnCours(dc);
    pEltCourant2 = nullptr;
    // Choosing the current element again does no more than drop the range.
    if (e != pEltCourant) {
        if (pEltCourant) {
            pEltCourant->Invalid(dc, true, 2);
            pEltCourant->InvalidSynchro(dc);
        }
        pEltCourant = e;
        e->Invalid(dc, true, 2);
        e->InvalidSynchro(dc);
        pFenListe->ScrollBD(e);
    }
    return true;
}

// A range lies on one sheet and in one kite; anything else is refused before the selection is
// touched.
bool TFenDessin::EtendSelection(TDC& dc, TElt* e) {
    if (!pEltCourant || !e || e == pEltCourant)
        return false;
    if (e->pFen != pEltCourant->pFen) {
        MessageErreur(Traduit("Message", "Sélection sur plusieurs fenêtres impossible").c_str());
        return false;
    }
    if (e->pListeCV != pEltCourant->pListeCV)
        return false;
    const auto invalide = [&dc] {
        PourLaSelection([&dc](TElt* x) {
            x->Invalid(dc, false, 0);
            x->InvalidSynchro(dc);
        });
    };
    // Called before the bounds move, to repaint the old range, and again afterwards for the new
    // one.
    invalide();
    pEltCourant2 = e;
    TListeCV* liste = e->pListeCV;
    // Keeps pEltCourant2 first in list order, as PourLaSelection requires. With the current
    // element at index 2, a click on index 5 gives 5 to 2, swapped into 2 to 5.
    if (liste->GetIndex(pEltCourant2) > liste->GetIndex(pEltCourant))
        std::swap(pEltCourant2, pEltCourant);
    // The start point of a trajectory stays out of the range: bounds 0 and 3 become 1 and 3, while
    // 0 and 1 leave a single element and hence no range.
    if (liste->IsPremier(pEltCourant2))
        pEltCourant2 = pEltCourant2->GetEltSuivant();
    // A range of one element is no range.
    if (!pEltCourant2 || pEltCourant2 == pEltCourant) {
        pEltCourant2 = nullptr;
        invalide();
        return false;
    }
    invalide();
    pFenListe->ScrollBD(pEltCourant);
    return true;
}
