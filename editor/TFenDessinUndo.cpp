#include "editor/TFenDessin.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include "editor/CopieFidele.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenListe.h"
#include "elements/Elt.h"
#include "model/Routine.h"
#include "platform/owl/TStatusBar.h"
#include "platform/owl/TTextGadget.h"

namespace {

// Whether kite k has an element after its start point on feuille.
bool ASurFeuille(int k, TFeuille* feuille) {
    TElt* premier = static_cast<TElt*>(TabLElt[k].Init2());
    for (TElt* e = premier ? premier->GetEltSuivant() : nullptr; e; e = e->GetEltSuivant())
        if (e->pFen == feuille)
            return true;
    return false;
}

// Exact copies of kite k's elements after its start point that lie on feuille, appended to dest.
void CopieFeuille(int k, TFeuille* feuille, TListeCV& dest) {
    TListeCV& liste = TabLElt[k];
    TElt* premier = static_cast<TElt*>(liste.Init2());
    for (TElt* e = premier ? premier->GetEltSuivant() : nullptr; e; e = e->GetEltSuivant())
        if (e->pFen == feuille)
            dest.Append(CopieFidele(*e, &liste, true));
}

TElt* ChercheNum(TListeCV& liste, TFeuille* feuille, int num) {
    for (TElt* e = static_cast<TElt*>(liste.Init2()); e; e = e->GetEltSuivant())
        if (e->pFen == feuille && e->Num == num)
            return e;
    return nullptr;
}

// A link from an element that stays to one that undo replaces, taken apart before the removal
// and tied again to the replacing copy, which has the same number.
struct TLienCoupe {
    TElt* Fils;
    int CVPere;
    int NumPere;
};

} // namespace

TFenDessin* TFenDessin::pFenUnDo = nullptr;

void TFenDessin::MAJUnDo() {
    pFenUnDo = this;
    for (int k = 0; k < NbMaxCV; ++k) {
        AncTabLElt[k].Vide();
        if (k < nbCV)
            CopieFeuille(k, this, AncTabLElt[k]);
    }
}

void TFenDessin::OublieUnDo() {
    pFenUnDo = nullptr;
    for (int k = 0; k < NbMaxCV; ++k) {
        AncTabLElt[k].Vide();
        TLE[k].Vide();
    }
}

void TFenDessin::Undo() {
    pFenCadre->StatusBar->SetText("- Annulation de la dernière opération");
    TFenDessin* feuille = pFenUnDo;
    // Every kite counts, not only the first: an action may have touched only the others. An
    // empty snapshot is remembered too when the sheet holds something now: the action drew on a
    // sheet that held nothing, or the undo took back the deletion of everything the sheet held.
    bool memorise = false;
    for (int k = 0; feuille && k < nbCV; ++k)
        memorise = memorise || !AncTabLElt[k].IsVide() || ASurFeuille(k, feuille);
    if (!memorise) {
        MessageErreur("Aucune action mémorisée");
        return;
    }

    // The state being undone, so that the next undo brings it back.
    for (int k = 0; k < NbMaxCV; ++k) {
        TLE[k].Vide();
        if (k < nbCV)
            CopieFeuille(k, feuille, TLE[k]);
    }

    std::unordered_set<TElt*> remplaces;
    for (int k = 0; k < nbCV; ++k) {
        TElt* premier = static_cast<TElt*>(TabLElt[k].Init2());
        for (TElt* e = premier ? premier->GetEltSuivant() : nullptr; e; e = e->GetEltSuivant())
            if (e->pFen == feuille)
                remplaces.insert(e);
    }
    // No element that stays may keep a pointer to one that goes.
    std::vector<TLienCoupe> liens;
    std::vector<TElt*> peresAmputes;
    for (int k = 0; k < nbCV; ++k) {
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant()) {
            if (remplaces.count(e))
                continue;
            if (e->pPere && remplaces.count(e->pPere)) {
                liens.push_back({e, e->pPere->pListeCV->Num, e->pPere->Num});
                e->pPere = nullptr;
            }
            for (TElt*& fils : e->Fils) {
                if (fils && remplaces.count(fils)) {
                    fils = nullptr;
                    peresAmputes.push_back(e);
                }
            }
        }
    }
    int cvSynchro = -1;
    int numSynchro = 0;
    if (pEltSynchro && remplaces.count(pEltSynchro)) {
        cvSynchro = pEltSynchro->pListeCV->Num;
        numSynchro = pEltSynchro->Num;
        pEltSynchro = nullptr;
    }

    for (int k = 0; k < nbCV; ++k) {
        TListeCV& liste = TabLElt[k];
        TElt* premier = static_cast<TElt*>(liste.Init2());
        if (!premier)
            continue;
        TElt* place = nullptr;
        bool retire = false;
        for (TElt* e = premier->GetEltSuivant(); e;) {
            TElt* suivant = e->GetEltSuivant();
            if (e->pFen == feuille) {
                e->Supprime();
                place = suivant;
                retire = true;
            }
            e = suivant;
        }
        // A kite with nothing left on the sheet gets its elements back where the sheet's order
        // puts them, not after the later sheets.
        if (!retire)
            for (place = premier->GetEltSuivant(); place && place->pFen->NumFeuille <= feuille->NumFeuille;)
                place = place->GetEltSuivant();
        TElt* debut = static_cast<TElt*>(AncTabLElt[k].Init2());
        liste.InsereListe(&AncTabLElt[k], place);
        for (TElt* e = debut; e && e != place; e = e->GetEltSuivant())
            e->OpenBD();
    }

    // The restored children find their fathers again by position.
    for (int k = 0; k < nbCV; ++k)
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
            if (e->pFen == feuille)
                Synchronise(e, e->NumCVPere, TabLElt, e->IndexPere, feuille);
    // A start point is in no snapshot: it follows its father back only when the restored father
    // had children then.
    for (const TLienCoupe& lien : liens) {
        TListeCV& liste = TabLElt[lien.CVPere];
        TElt* pere = ChercheNum(liste, feuille, lien.NumPere);
        if (pere && pere->NumSynchro != 0)
            Synchronise(lien.Fils, lien.CVPere, TabLElt, liste.GetIndex(pere), feuille);
        else
            lien.Fils->Sett2();
    }
    for (TElt* pere : peresAmputes) {
        bool aDesFils = false;
        for (TElt* fils : pere->Fils)
            aDesFils = aDesFils || fils;
        if (!aDesFils)
            pere->NumSynchro = 0;
    }
    if (cvSynchro >= 0)
        pEltSynchro = ChercheNum(TabLElt[cvSynchro], feuille, numSynchro);
    if (!pEltSynchro)
        pFenCadre->GadgetSynchro->SetText(" / ");

    std::swap(AncTabLElt, TLE);
    MarqueModification();

    Fonction = ModeEdition;
    Etape = 1;
    pEltCourant = nullptr;
    pEltCourant2 = nullptr;
    pEltSel = nullptr;
    feuille->Invalidate();
    pFenListe->RetraceBD();
    pFenListe->Invalidate();
    feuille->MetAJourOnglets();
    MetCurseur();
    SetFocus();
    pFenCadre->SetFocus();
}
