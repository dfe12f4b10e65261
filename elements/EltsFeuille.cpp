#include "elements/EltsFeuille.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "elements/Elt.h"
#include "model/TListeCV.h"

namespace {

// Every sheet's elements, by kite, as the lists were in Etat.
struct TIndex {
    TEltsFeuille::TEtatListes Etat;
    std::unordered_map<const TFeuille*, std::array<std::vector<TElt*>, NbMaxCV>> ParFeuille;

    void MetAJour(const TEltsFeuille::TEtatListes& etat) {
        if (etat == Etat)
            return;
        ParFeuille.clear();
        Etat = etat;
        for (int k = 0; k < etat.Nb; ++k) {
            const TFeuille* feuille = nullptr;
            std::array<std::vector<TElt*>, NbMaxCV>* elts = nullptr;
            for (TNoeud* n = etat.Listes[k].Init2(); n; n = n->GetSuivant()) {
                TElt* e = static_cast<TElt*>(n);
                // Elements follow each other on a sheet: one search a run.
                if (!elts || e->pFen != feuille) {
                    feuille = e->pFen;
                    elts = &ParFeuille[feuille];
                }
                (*elts)[k].push_back(e);
            }
        }
    }
};

TIndex& Index() {
    static TIndex index;
    return index;
}

} // namespace

TEltsFeuille::TEtatListes TEltsFeuille::TEtatListes::De(TListeCV* listes, int nb) {
    TEtatListes etat{listes, listes ? std::clamp(nb, 0, NbMaxCV) : 0, {}, TElt::ChangementsFeuille};
    for (int k = 0; k < etat.Nb; ++k)
        etat.Versions[k] = listes[k].GetVersion();
    return etat;
}

bool TEltsFeuille::TEtatListes::operator==(const TEtatListes& autre) const {
    return Listes == autre.Listes && Nb == autre.Nb && ChangementsFeuille == autre.ChangementsFeuille &&
           std::equal(Versions, Versions + Nb, autre.Versions);
}

void TEltsFeuille::MetAJour(const TFeuille* feuille, TListeCV* listes, int nb) {
    const TEtatListes etat = TEtatListes::De(listes, nb);
    if (feuille == Feuille && etat == Etat)
        return;
    TIndex& index = Index();
    index.MetAJour(etat);
    Feuille = feuille;
    Etat = etat;
    const auto trouvees = index.ParFeuille.find(feuille);
    for (int k = 0; k < NbMaxCV; ++k) {
        if (trouvees != index.ParFeuille.end() && k < etat.Nb)
            Elts[k] = trouvees->second[k];
        else
            Elts[k].clear();
    }
}
