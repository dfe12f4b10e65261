/*
 * Steps to a neighbouring node, letting the owning list decide where its ends are.
 */
#include "model/TNoeud.h"

#include "model/TListe.h"

TNoeud* TNoeud::GetSuivant() {
    if (!pListe || pListe->IsDernier(this))
        return nullptr;
    return pSuivant;
}

TNoeud* TNoeud::GetPrecedent() {
    if (!pListe || pListe->IsPremier(this))
        return nullptr;
    return pPrecedent;
}
