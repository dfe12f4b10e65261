#pragma once

#include <string>

#include "platform/win/WinTypes.h"

class TElt;
class TFeuille;
class TFenListe;
class TListeCV;

// One element line as read: the common fields, the kind's own fields in the order the kind
// lists them, and the synchronisation reference (-1, -1 for none).
struct TLigneElt {
    int CV = 0;
    int Num = 0;
    int Contrainte = 0;
    int Feuille = 0;
    float T = 0.0f;
    float X = 0.0f;
    float Y = 0.0f;
    float V = 0.0f;
    float Reels[8] = {};
    int Entiers[2] = {};
    std::string Mot;
    // Where the file that Mot names was found, once the reader has looked for it.
    std::string Chemin;
    int CVPere = -1;
    int IndexPere = -1;
    // Some field was not as written and was given a value the element can live with.
    bool Corrigee = false;
};

// What the file reader knows of one kind of element (each kind writes its own line). A new kind
// describes itself with one of these and joins the list in TypesElt.cpp.
struct TTypeElt {
    // Compared exactly on reading.
    const char* MotCle;
    // The kind's fields after v, in order: 'f' a float, 'd' an integer, 's' a blank-free word.
    const char* Champs;
    // Whether the reader restores the line's synchronisation reference.
    bool LitSynchro;
    // A new element of the kind at p, not inserted.
    TElt* (*Cree)(const TLigneElt& ligne, const TPoint& p, TFeuille* fen, TFenListe* liste, TListeCV* cv);
    // Sets the timing and the kind's fields, once the element is in its list.
    void (*Set)(TElt& e, const TLigneElt& ligne);
};

// The kind read under a keyword, or null.
const TTypeElt* TrouveType(const char* motCle);
