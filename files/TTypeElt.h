#pragma once

#include <string>
#include <typeinfo>

#include "platform/win/WinTypes.h"

class TElt;
class TFenDessin;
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
    int CVPere = -1;
    int IndexPere = -1;
};

// What the file reader and writers know of one kind of element. A new kind describes itself
// with one of these and joins the list in TypesElt.cpp.
struct TTypeElt {
    // Compared exactly on reading.
    const char* MotCle;
    // Written first, padded as the format wants.
    const char* Litteral;
    // The kind's fields after v, in order: 'f' a float, 'd' an integer, 's' a blank-free word.
    const char* Champs;
    // Whether the reader restores the line's synchronisation reference.
    bool LitSynchro;
    // The exact class of the kind's elements.
    const std::type_info* Classe;
    // A new element of the kind at p, not inserted.
    TElt* (*Cree)(const TLigneElt& ligne, const TPoint& p, TFenDessin* fen, TFenListe* liste, TListeCV* cv);
    // Sets the timing and the kind's fields, once the element is in its list.
    void (*Set)(TElt& e, const TLigneElt& ligne);
    // The kind's fields as written after v, each with the separator before it.
    std::string (*ChampsEcrits)(TElt& e);
};

// The kind read under a keyword, or null.
const TTypeElt* TrouveType(const char* motCle);
// The kind of an element, or null for a class the files do not know.
const TTypeElt* TrouveType(const TElt& e);
