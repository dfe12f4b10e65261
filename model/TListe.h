#pragma once

#include "model/TNoeud.h"

// Doubly linked list of heap-allocated nodes between two sentinels, with a cursor. The list owns
// its nodes. Where each operation leaves the cursor is part of its contract: callers walk lists
// through it (Init, then Suivant until IsFin).
class TListe {
public:
    TListe();
    TListe(const TListe&) = delete;
    TListe& operator=(const TListe&) = delete;
    ~TListe();

    TNoeud* Init();
    TNoeud* Init2();
    TNoeud* VaFin();
    TNoeud* VaFin2();
    TNoeud* Premier();
    TNoeud* Dernier();
    TNoeud* Suivant();
    TNoeud* Precedent();
    TNoeud* Suivant(TNoeud* n);
    TNoeud* Precedent(TNoeud* n);

    bool IsFin() const { return pCourant == pFin; }
    bool IsDebut() const { return pCourant == pDebut; }
    bool IsFin(const TNoeud* n) const { return n == pFin; }
    bool IsDebut(const TNoeud* n) const { return n == pDebut; }
    bool IsVide() const { return Debut.pSuivant == pFin; }
    bool IsDernier(const TNoeud* n) const;
    bool IsPremier(const TNoeud* n) const;
    TNoeud* GetNoeudCourant() const { return pCourant; }
    int nbNoeud() const { return nb; }

    bool Existe(TNoeud* n);
    // Counts the insertions and removals: what is derived from the list's nodes knows by it
    // whether it is still up to date.
    uint32 GetVersion() const { return Version; }
    TNoeud* GetPt(int i);
    int GetIndex(TNoeud* n);

    void Ajoute(TNoeud* n);
    void Insere(TNoeud* n);
    void Insere(TNoeud* n, TNoeud* pos);
    void Append(TNoeud* n);
    void Supprime();
    void Supprime(TNoeud* n);
    void Vide();
    // Moves every node of l before pos (before Fin when pos is null); false when l is empty.
    bool InsereListe(TListe* l, TNoeud* pos);
    // Takes n, a node of this list, out of it without destroying it: the caller owns it then.
    void Retire(TNoeud* n);
    // Links n before pos, a node of this list (before Fin when pos is null), without looking
    // pos up: the history of edits puts back many nodes in one walk.
    void InsereAvant(TNoeud* n, TNoeud* pos);

    TNoeud Debut;
    TNoeud Fin;
    TNoeud* pDebut;
    TNoeud* pFin;
    TNoeud* pCourant;
    int32 nb = 0;
    bool IndexAJour = false;

private:
    void Lie(TNoeud* n, TNoeud* avant);
    void Reinitialise();
    // After an insertion or a removal: positions and the lookup mark are no longer valid.
    void Modifiee();

    // The node GetPt found last and its position, from which a later lookup further on walks.
    TNoeud* pRepere = nullptr;
    int32 IndexRepere = 0;
    uint32 Version = 0;
};
