/*
 * Keeps, for one sheet, the elements of each kite list and refills them only when a snapshot of
 * the lists no longer matches. MetAJour takes the snapshot, compares it with its own, then with
 * that of a single index shared by all TEltsFeuille objects. The index holds raw element pointers,
 * so its content counts only while its snapshot matches.
 */
#include "elements/EltsFeuille.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "elements/Elt.h"
#include "model/TListeCV.h"

namespace {

// Every sheet's elements, by kite, as the lists were in Etat, once a second sheet asks after the
// same change: the first one only walks the routine for its own.
struct TIndex {
    TEltsFeuille::TEtatListes Etat;
    bool Complet = false;
    std::unordered_map<const TFeuille*, std::array<std::vector<TElt*>, NbMaxCV>> ParFeuille;

    void Construit() {
        ParFeuille.clear();
        for (int k = 0; k < Etat.Nb; ++k) {
            const TFeuille* feuille = nullptr;
            // Stays null until the first element, so that an element whose pFen is null still gets
            // its map entry instead of matching the initial null feuille.
            std::array<std::vector<TElt*>, NbMaxCV>* elts = nullptr;
            for (TNoeud* n = Etat.Listes[k].Init2(); n; n = n->GetSuivant()) {
                TElt* e = static_cast<TElt*>(n);
                // Elements follow each other on a sheet: one search a run.
                if (!elts || e->pFen != feuille) {
                    feuille = e->pFen;
                    elts = &ParFeuille[feuille];
                }
                (*elts)[k].push_back(e);
            }
        }
        Complet = true;
    }
};

TIndex& Index() {
    static TIndex index;
    return index;
}

} // namespace

TEltsFeuille::TEtatListes TEltsFeuille::TEtatListes::De(TListeCV* listes, int nb) {
    // Clamping keeps Nb within Versions and Elts; null lists give Nb = 0, which still differs from
    // the -1 of a default state, so the first MetAJour always fills.
    TEtatListes etat{listes, listes ? std::clamp(nb, 0, NbMaxCV) : 0, {}, TElt::ChangementsFeuille};
    for (int k = 0; k < etat.Nb; ++k)
        etat.Versions[k] = listes[k].GetVersion();
    return etat;
}

bool TEltsFeuille::TEtatListes::operator==(const TEtatListes& autre) const {
    // Nb is compared before the versions, so both arrays are read over the same length.
    return Listes == autre.Listes && Nb == autre.Nb && ChangementsFeuille == autre.ChangementsFeuille &&
           std::equal(Versions, Versions + Nb, autre.Versions);
}

void TEltsFeuille::MetAJour(const TFeuille* feuille, TListeCV* listes, int nb) {
    const TEtatListes etat = TEtatListes::De(listes, nb);
    if (feuille == Feuille && etat == Etat)
        return;
    Feuille = feuille;
    Etat = etat;
    for (auto& elts : Elts)
        elts.clear();
    TIndex& index = Index();
    if (!(index.Etat == etat)) {
        index = TIndex{etat, false, {}};
        for (int k = 0; k < etat.Nb; ++k)
            for (TNoeud* n = listes[k].Init2(); n; n = n->GetSuivant())
                if (TElt* e = static_cast<TElt*>(n); e->pFen == feuille)
                    Elts[k].push_back(e);
        return;
    }
    if (!index.Complet)
        index.Construit();
    // A sheet without elements has no entry; its vectors were cleared above and stay empty.
    if (const auto trouvees = index.ParFeuille.find(feuille); trouvees != index.ParFeuille.end())
        for (int k = 0; k < etat.Nb; ++k)
            Elts[k] = trouvees->second[k];
}
