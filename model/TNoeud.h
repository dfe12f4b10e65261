#pragma once

#include "platform/win/WinTypes.h"

class TListe;

// A node of an intrusive list (TListe). A node is removed and destroyed through its list, never
// deleted directly: its destructor does not unlink it.
class TNoeud {
public:
    TNoeud() = default;
    TNoeud(const TNoeud&) = delete;
    TNoeud& operator=(const TNoeud&) = delete;
    virtual ~TNoeud() = default;

    // Next / previous data node of the owning list, or null at the end / start.
    TNoeud* GetSuivant();
    TNoeud* GetPrecedent();
    TListe* GetpListe() const { return pListe; }

    TNoeud* pSuivant = nullptr;
    TNoeud* pPrecedent = nullptr;
    TListe* pListe = nullptr;
    // Position in the list, valid only while the list's IndexAJour is true.
    int32 Index = 0;
};
