/*
 * Links elements of the routine in time and carries the resulting changes along the trajectories.
 * A link joins a father, which holds a non-zero NumSynchro and its children in Fils, to children
 * that point back through pPere. Trt_Synchro sets the mode, PreleveSynchro first picks the father
 * into pEltSynchro, and each later click adds or removes one child. MiseAJourV then recomputes the
 * times from one element outwards, and MiseAJourVTotale does so for the whole routine.
 */
#include "editor/TFenDessin.h"

#include <unordered_set>
#include <vector>

#include "editor/TFenCadre2.h"
#include "editor/TFenListe.h"
#include "editor/THistorique.h"
#include "elements/Elt.h"
#include "elements/Troncature.h"
#include "model/Routine.h"
#include "platform/owl/TClientDC.h"
#include "platform/owl/TStatusBar.h"
#include "platform/owl/TTextGadget.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"
#include "platform/win/WinConst.h"
#include "resources/Commandes.h"

namespace {

int NumCV(TElt* e) { return e->pListeCV ? e->pListeCV->Num : 0; }

// The clicked element becomes current on its own: a selected range stays within the current
// element's kite, and the former current element loses its handle.
void DevientCourant(TDC& dc, TElt* e) {
    // The range has to be repainted before pEltCourant2 is cleared, since the walk starts from it.
    for (TElt* x = TFenDessin::pEltCourant2; x && x != TFenDessin::pEltCourant; x = x->GetEltSuivant())
        x->Invalid(dc, false, 0);
    TFenDessin::pEltCourant2 = nullptr;
    if (TFenDessin::pEltCourant)
        TFenDessin::pEltCourant->Invalid(dc, true, 2);
    TFenDessin::pEltCourant = e;
}

} // namespace

void TFenDessin::Trt_Synchro(unsigned id) {
    switch (id) {
    case CM_AJOUTSYNCHRO:
        Echap();
        // Without a father to link to, the add mode is not entered.
        if (!PreleveSynchro())
            return;
        Fonction = static_cast<int>(CM_AJOUTSYNCHRO);
        MetCurseur();
        pFenCadre->StatusBar->SetText(
            Traduit("Message", "- Synchronisation - Cliquez les éléments à synchroniser").c_str());
        break;
    case CM_SUPPRSYNCHRO:
        Fonction = static_cast<int>(CM_SUPPRSYNCHRO);
        MetCurseur();
        pFenCadre->StatusBar->SetText(
            Traduit("Message", "- Cliquez les synchronisations à supprimer").c_str());
        break;
    case CM_MAJPERMANENTE:
    case CM_MAJPARTIELLE: {
        // At most one of the two options is on.
        bool& option = id == CM_MAJPERMANENTE ? MAJPermanente : MAJUp;
        bool& autre = id == CM_MAJPERMANENTE ? MAJUp : MAJPermanente;
        // The references let one piece of code serve both commands. With MAJPermanente on,
        // choosing CM_MAJPARTIELLE turns MAJUp on and MAJPermanente off; choosing it again leaves
        // both off.
        option = !option;
        if (option)
            autre = false;
        // Both marks are written, as turning one option on may have turned the other off.
        pFenCadre->CheckMenuItem(CM_MAJPERMANENTE, MAJPermanente ? MF_CHECKED : MF_UNCHECKED);
        pFenCadre->CheckMenuItem(CM_MAJPARTIELLE, MAJUp ? MF_CHECKED : MF_UNCHECKED);
        MessageBeep(static_cast<unsigned>(-1));
        break;
    }
    case CM_CALCULTEMPS:
        MiseAJourVTotale();
        MessageBeep(static_cast<unsigned>(-1));
        break;
    default:
        break;
    }
}

bool TFenDessin::PreleveSynchro() {
    if (!pEltCourant) {
        MessageErreur(Traduit("Message", " Synchronisation : sélectionnez un élément auparavant").c_str());
        return false;
    }
    // For a child its father is taken, so a new link joins the existing group and links stay one
    // level deep.
    pEltSynchro = pEltCourant->pPere ? pEltCourant->pPere : pEltCourant;
    pFenCadre->GadgetSynchro->SetText(
        FormatString("%d/%d", pEltSynchro->Num, Tronque(pEltSynchro->Gett2Param())).c_str());
    return true;
}

void TFenDessin::ClicAjoutSynchro(TDC& dc, const TPoint& point) {
    if (TabLElt[nCV].IsVide() || !pEltSynchro)
        return;
    TElt* e = EltSynchroSous(dc, point);
    if (!e)
        return;
    // Fathers and children are both refused: an element has at most one father, and a father never
    // becomes a child.
    if (e->NumSynchro != 0 || e->pPere) {
        MessageErreur(Traduit("Message", "impossible : élément déjà synchronisé").c_str());
        return;
    }
    nCV = NumCV(e);
    DevientCourant(dc, e);
    pFenListe->ScrollBD(e);
    // The step is opened after the refusals, so a refused click leaves none in the history.
    TEtape etape(A_TRADUIRE("Etape", "synchronisation"), this);
    if (pEltSynchro->NumSynchro == 0) {
        // The new number counts only if Sett2 accepts the link. With NbSynchro at 4, 5 is offered;
        // on success the father and the counter both become 5, otherwise they stay at 0 and 4.
        if (e->Sett2(pEltSynchro, NbSynchro + 1)) {
            pEltSynchro->NumSynchro = ++NbSynchro;
            MarqueModification();
        }
    } else if (e->Sett2(pEltSynchro, pEltSynchro->NumSynchro)) {
        // A father that already has children keeps its number, and the new child shares it.
        MarqueModification();
    }
    pEltSynchro->Invalid(dc, false, 0);
    e->Invalid(dc, false, 0);
    MiseAJourV(e, true, false);
}

void TFenDessin::ClicSupprSynchro(TDC& dc, const TPoint& point) {
    if (TabLElt[nCV].IsVide())
        return;
    TElt* e = EltSynchroSous(dc, point);
    if (!e)
        return;
    // Links are removed from the children's side.
    if (e->NumSynchro != 0) {
        MessageErreur(Traduit("Message", "impossible à supprimer  : élément synchronisant").c_str());
        return;
    }
    // An element without a link only causes a beep, and the current element does not change.
    if (!e->pPere) {
        MessageBeep(static_cast<unsigned>(-1));
        return;
    }
    nCV = NumCV(e);
    DevientCourant(dc, e);
    TEtape etape(A_TRADUIRE("Etape", "suppression de synchro"), this);
    SupprSynchro(e);
    MarqueModification();
    pFenListe->ScrollBD(e);
}

void TFenDessin::SupprSynchro(TElt* e) {
    if (!e || !e->pPere)
        return;
    TElt* pere = e->pPere;
    int autres = 0;
    for (TElt*& fils : pere->Fils) {
        // The slot is emptied in place, so code that reads Fils has to expect null entries between
        // children.
        if (fils == e)
            fils = nullptr;
        else if (fils)
            ++autres;
    }
    TClientDC dc(*this);
    SetEchelle(dc);
    // A father keeps its number while one child remains. When the last one goes, the number
    // returns to 0 and the element can be linked as a child again.
    if (autres == 0) {
        pere->NumSynchro = 0;
        pere->Invalid(dc, false, 0);
    }
    // The link is cut before Sett2() runs, so that call finds an element without a father.
    e->pPere = nullptr;
    e->Invalid(dc, false, 0);
    e->Sett2();
}

// With suite the update also goes to the following element, with amont to the preceding one. This
// holds for the first element only: the later ones pass it on just where IsCalculV says so.
void TFenDessin::MiseAJourV(TElt* e, bool suite, bool amont) {
    // Each element is updated once per call: two neighbours that both pass the update on would
    // otherwise send it back and forth for ever. The walk keeps its own stack, forward steps
    // first as a recursion would take them, so long chains cannot exhaust the call stack.
    struct TPas {
        TElt* Elt;
        bool Suite;
        bool Amont;
    };
    std::vector<TPas> pile{{e, suite, amont}};
    std::unordered_set<TElt*> vus;
    while (!pile.empty()) {
        const TPas pas = pile.back();
        pile.pop_back();
        if (!vus.insert(pas.Elt).second)
            continue;
        TElt* a = pas.Elt ? pas.Elt->GetEltT() : nullptr;
        // A null element, or one without a GetEltT, ends the whole walk, and the steps still on
        // the stack are dropped.
        if (!a) {
            MessageBox(this, Traduit("Message", "pE = NULL").c_str(),
                       Traduit("Message", "MiseAJourV").c_str(), MB_OK);
            return;
        }
        a->CalculV();
        // Pushed before the forward step, so it is popped after it.
        if (pas.Amont || pas.Elt->IsCalculV())
            if (TElt* precedent = pas.Elt->GetEltPrecedent())
                pile.push_back({precedent, false, false});
        // This comes down to two cases: a->IsCalculV(), or suite asked for on an element that is
        // its own GetEltT.
        if ((pas.Elt == a || a->IsCalculV()) && (pas.Suite || a->IsCalculV()))
            if (TElt* suivant = a->GetEltSuivant())
                pile.push_back({suivant, false, false});
    }
}

void TFenDessin::MiseAJourVTotale() {
    // Flags are cleared in all NbMaxCV lists, though only the first nbCV are computed below.
    for (int k = 0; k < NbMaxCV; ++k)
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
            e->Calcule = false;
    MiseAJourVTotaleEnCours = true;
    // Each call of MiseAJourV remembers only its own visits; Calcule is what spares elements
    // already done by an earlier call.
    for (int k = 0; k < nbCV; ++k)
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
            if (!e->Calcule)
                MiseAJourV(e, false, false);
    MiseAJourVTotaleEnCours = false;
}
