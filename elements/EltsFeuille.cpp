#include "elements/EltsFeuille.h"

#include <algorithm>

#include "elements/Elt.h"
#include "model/TListeCV.h"

bool TEltsFeuille::AJour(const TFeuille* feuille, TListeCV* listes, int nb) const {
    if (Etat.Feuille != feuille || Etat.Listes != listes || Etat.Nb != nb ||
        Etat.ChangementsFeuille != TElt::ChangementsFeuille)
        return false;
    for (int k = 0; k < nb; ++k)
        if (Etat.Versions[k] != listes[k].GetVersion())
            return false;
    return true;
}

void TEltsFeuille::MetAJour(const TFeuille* feuille, TListeCV* listes, int nb) {
    nb = listes ? std::clamp(nb, 0, NbMaxCV) : 0;
    if (AJour(feuille, listes, nb))
        return;
    for (auto& elts : Elts)
        elts.clear();
    Etat = TEtat{feuille, listes, nb, {}, TElt::ChangementsFeuille};
    for (int k = 0; k < nb; ++k) {
        Etat.Versions[k] = listes[k].GetVersion();
        for (TNoeud* n = listes[k].Init2(); n; n = n->GetSuivant())
            if (TElt* e = static_cast<TElt*>(n); e->pFen == feuille)
                Elts[k].push_back(e);
    }
}
