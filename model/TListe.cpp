/*
 * Links nodes between two sentinels held in the list itself, so inserting and removing need no
 * special case at the ends. Single insertions go through Lie, and every change of the links ends
 * in Modifiee, which drops the stored positions. The cursor pCourant is shared by all walks:
 * Existe and the searches built on it move it, so they cannot be called inside a cursor walk
 * without disturbing it, while Init2, VaFin2, GetPt and GetIndex leave it in place.
 */
#include "model/TListe.h"

TListe::TListe() : pDebut(&Debut), pFin(&Fin), pCourant(&Fin) {
    Reinitialise();
}

TListe::~TListe() {
    Vide();
}

void TListe::Reinitialise() {
    Debut.pPrecedent = nullptr;
    Debut.pSuivant = pFin;
    Fin.pPrecedent = pDebut;
    Fin.pSuivant = nullptr;
    pCourant = pFin;
    nb = 0;
    pRepere = nullptr;
}

TNoeud* TListe::Init() {
    pCourant = Debut.pSuivant;
    return IsVide() ? nullptr : pCourant;
}

TNoeud* TListe::Init2() {
    return IsVide() ? nullptr : Debut.pSuivant;
}

// On an empty list this returns the head sentinel, not null; VaFin2 returns null there.
TNoeud* TListe::VaFin() {
    pCourant = Fin.pPrecedent;
    return pCourant;
}

TNoeud* TListe::VaFin2() {
    return IsVide() ? nullptr : Fin.pPrecedent;
}

TNoeud* TListe::Premier() {
    return Init2();
}

TNoeud* TListe::Dernier() {
    return VaFin2();
}

// Stepping past the last node returns the Fin sentinel, and null comes only on the call after
// that, so walks must test IsFin rather than the result.
TNoeud* TListe::Suivant() {
    if (pCourant == pFin)
        return nullptr;
    pCourant = pCourant->pSuivant;
    return pCourant;
}

TNoeud* TListe::Precedent() {
    if (pCourant == pDebut)
        return nullptr;
    pCourant = pCourant->pPrecedent;
    return pCourant;
}

TNoeud* TListe::Suivant(TNoeud* n) {
    if (!Existe(n))
        return nullptr;
    pCourant = n->pSuivant;
    return pCourant == pFin ? nullptr : pCourant;
}

TNoeud* TListe::Precedent(TNoeud* n) {
    if (!Existe(n))
        return nullptr;
    pCourant = n->pPrecedent;
    return pCourant == pDebut ? nullptr : pCourant;
}

bool TListe::IsDernier(const TNoeud* n) const {
    return !IsVide() && n == Fin.pPrecedent;
}

bool TListe::IsPremier(const TNoeud* n) const {
    return !IsVide() && n == Debut.pSuivant;
}

// Leaves the cursor on n when found and at the end otherwise; Suivant(n) and Insere(n, pos) build
// on this.
bool TListe::Existe(TNoeud* n) {
    for (Init(); !IsFin(); Suivant())
        if (pCourant == n)
            return true;
    return false;
}

// Reading a routine asks for positions in increasing order: walking on from the last node found
// keeps that linear in the length of the list.
TNoeud* TListe::GetPt(int i) {
    if (i < 0 || i >= nb)
        return nullptr;
    TNoeud* n = Debut.pSuivant;
    int j = 0;
    // With the mark at 10, asking for 12 takes two steps; asking for 4 starts again from the first
    // node.
    if (pRepere && IndexRepere <= i) {
        n = pRepere;
        j = IndexRepere;
    }
    for (; j < i; ++j)
        n = n->pSuivant;
    pRepere = n;
    IndexRepere = i;
    return n;
}

void TListe::Modifiee() {
    ++Version;
    IndexAJour = false;
    pRepere = nullptr;
}

// The first call after a change numbers every node in one walk, and later calls just read Index.
// The node must belong to this list, because that short path does not check it.
int TListe::GetIndex(TNoeud* n) {
    if (!n)
        return -1;
    if (IndexAJour)
        return n->Index;
    if (IsVide())
        return -1;
    TNoeud* courant = pCourant;
    int trouve = -1;
    int i = 0;
    for (Init(); !IsFin(); Suivant(), ++i) {
        pCourant->Index = i;
        if (pCourant == n)
            trouve = i;
    }
    IndexAJour = true;
    pCourant = courant;
    return trouve;
}

// The node avant may be pFin but not pDebut, which has no predecessor to link from.
void TListe::Lie(TNoeud* n, TNoeud* avant) {
    n->pPrecedent = avant->pPrecedent;
    n->pSuivant = avant;
    avant->pPrecedent->pSuivant = n;
    avant->pPrecedent = n;
    n->pListe = this;
    ++nb;
    Modifiee();
}

void TListe::Ajoute(TNoeud* n) {
    Lie(n, Debut.pSuivant);
}

void TListe::Insere(TNoeud* n) {
    // No slot precedes the head sentinel: the node then becomes the first rather than being lost.
    Lie(n, pCourant == pDebut ? Debut.pSuivant : pCourant);
}

// If pos is not in the list, n stays unlinked and still belongs to the caller. The cursor ends at
// pFin either way.
void TListe::Insere(TNoeud* n, TNoeud* pos) {
    if (pos == pFin || Existe(pos))
        Lie(n, pos);
    pCourant = pFin;
}

void TListe::Append(TNoeud* n) {
    pCourant = pFin;
    Lie(n, pFin);
}

void TListe::Supprime() {
    if (pCourant == pDebut || pCourant == pFin)
        return;
    TNoeud* n = pCourant;
    n->pPrecedent->pSuivant = n->pSuivant;
    n->pSuivant->pPrecedent = n->pPrecedent;
    // Stepping back lets a loop's Suivant land on the node after the removed one. Vide relies on
    // it: with A and B, removing A puts the cursor on Debut, and Suivant then gives B.
    pCourant = n->pPrecedent;
    --nb;
    Modifiee();
    delete n;
}

// A node knows its list: removing many elements does not walk the list for each.
void TListe::Supprime(TNoeud* n) {
    // A node of another list, or none, leaves the cursor at the end, as a search would.
    pCourant = n && n->pListe == this && n != pDebut && n != pFin ? n : pFin;
    Supprime();
}

void TListe::Vide() {
    for (Init(); !IsFin(); Suivant())
        Supprime();
    pCourant = pFin;
}

bool TListe::InsereListe(TListe* l, TNoeud* pos) {
    if (l->IsVide())
        return false;
    // Done while the nodes are still linked in l; this walk is the only part whose cost grows with
    // l.
    for (l->Init(); !l->IsFin(); l->Suivant())
        l->pCourant->pListe = this;
    if (!pos)
        pos = pFin;
    TNoeud* premier = l->Debut.pSuivant;
    TNoeud* dernier = l->Fin.pPrecedent;
    premier->pPrecedent = pos->pPrecedent;
    pos->pPrecedent->pSuivant = premier;
    dernier->pSuivant = pos;
    pos->pPrecedent = dernier;
    nb += l->nb;
    Modifiee();
    // Must follow the addition of l->nb, which it zeroes. Without it l would still point at the
    // moved nodes and destroy them in its own Vide.
    l->Reinitialise();
    l->Modifiee();
    return true;
}

void TListe::Retire(TNoeud* n) {
    // Steps back as Supprime does, so a cursor walk can go on.
    if (pCourant == n)
        pCourant = n->pPrecedent;
    n->pPrecedent->pSuivant = n->pSuivant;
    n->pSuivant->pPrecedent = n->pPrecedent;
    n->pSuivant = nullptr;
    n->pPrecedent = nullptr;
    n->pListe = nullptr;
    --nb;
    Modifiee();
}

void TListe::InsereAvant(TNoeud* n, TNoeud* pos) {
    Lie(n, pos ? pos : pFin);
}
