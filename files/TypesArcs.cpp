/*
 * Describes the two arc kinds to the line reader: Cree builds the element at the given point, then
 * Set hands over the timing, the speed and the floats, which sit in Reels in the order Champs
 * lists them.
 */
#include "files/TypesArcs.h"

#include "elements/TArc.h"
#include "elements/TArcRevo.h"

const TTypeElt TypeArc = {
    "ARC",
    "ff",
    true,
    [](const TLigneElt&, const TPoint& p, TFeuille* fen, TFenListe* liste, TListeCV* cv) -> TElt* {
        return new TArc(p, fen, liste, cv);
    },
    [](TElt& e, const TLigneElt& l) {
        static_cast<TArc&>(e).Set(l.Num, l.Contrainte, l.T, l.V, l.Reels[0], l.Reels[1]);
    },
};

const TTypeElt TypeArcRevo = {
    "ARCREVO",
    "fff",
    true,
    [](const TLigneElt& l, const TPoint& p, TFeuille* fen, TFenListe* liste, TListeCV* cv) -> TElt* {
        // The third float is wanted by the constructor and passed again to Set.
        return new TArcRevo(p, fen, liste, cv, l.Reels[2]);
    },
    [](TElt& e, const TLigneElt& l) {
        static_cast<TArcRevo&>(e).Set(l.Num, l.Contrainte, l.T, l.V, l.Reels[0], l.Reels[1], l.Reels[2]);
    },
};
