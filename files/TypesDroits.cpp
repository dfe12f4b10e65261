/*
 * Describes the start point and the three straight-line kinds as constant tables of a keyword, a
 * field list and two functions. Cree ignores the timing and returns an element in no list; Set
 * fills it afterwards. Each Set casts without a check, so it must be given an element made by the
 * Cree of the same entry.
 */
#include "files/TypesDroits.h"

#include "elements/TDerapage.h"
#include "elements/TPt.h"
#include "elements/TSegRevo.h"
#include "elements/TSegment.h"

// An empty Champs means no fields beyond the common ones. V is not passed on, and no
// synchronisation reference is restored.
const TTypeElt TypePt = {
    "POINT",
    "",
    false,
    [](const TLigneElt&, const TPoint& p, TFeuille* fen, TFenListe* liste, TListeCV* cv) -> TElt* {
        return new TPt(p, fen, liste, cv);
    },
    [](TElt& e, const TLigneElt& l) { static_cast<TPt&>(e).Set(l.Num, l.Contrainte, l.T); },
};

const TTypeElt TypeSegment = {
    "SEGMENT",
    "",
    true,
    [](const TLigneElt&, const TPoint& p, TFeuille* fen, TFenListe* liste, TListeCV* cv) -> TElt* {
        return new TSegment(p, fen, liste, cv);
    },
    [](TElt& e, const TLigneElt& l) { static_cast<TSegment&>(e).Set(l.Num, l.Contrainte, l.T, l.V); },
};

const TTypeElt TypeSegRevo = {
    "SEGREVO",
    "f",
    true,
    [](const TLigneElt& l, const TPoint& p, TFeuille* fen, TFenListe* liste, TListeCV* cv) -> TElt* {
        return new TSegRevo(p, fen, liste, cv, l.Reels[0]);
    },
    [](TElt& e, const TLigneElt& l) {
        static_cast<TSegRevo&>(e).Set(l.Num, l.Contrainte, l.T, l.V, l.Reels[0]);
    },
};

const TTypeElt TypeDerapage = {
    "DERAPAGE",
    "",
    true,
    [](const TLigneElt&, const TPoint& p, TFeuille* fen, TFenListe* liste, TListeCV* cv) -> TElt* {
        return new TDerapage(p, fen, liste, cv);
    },
    [](TElt& e, const TLigneElt& l) { static_cast<TDerapage&>(e).Set(l.Num, l.Contrainte, l.T, l.V); },
};
