/*
 * Describes the five in-place kinds to the line reader. Values are found by type and not by
 * position in Champs: the first 'd' is Entiers[0] and the first 'f' is Reels[0], whichever comes
 * first on the line. As elsewhere, Cree comes before Set, and both must come from the same entry.
 */
#include "files/TypesSurPlace.h"

#include "elements/T540.h"
#include "elements/TAxel.h"
#include "elements/TPose.h"
#include "elements/TRot.h"
#include "elements/TStop.h"

namespace {

// The side is the low byte of the written flag.
bool Gauche(const TLigneElt& l) {
    // Higher bits are dropped: 256 gives false, 257 gives true and -1 gives true.
    return (l.Entiers[0] & 0xFF) != 0;
}

} // namespace

const TTypeElt TypeAxel = {
    "AXEL",
    "df",
    true,
    [](const TLigneElt&, const TPoint& p, TFeuille* fen, TFenListe* liste, TListeCV* cv) -> TElt* {
        return new TAxel(p, fen, liste, cv);
    },
    [](TElt& e, const TLigneElt& l) {
        static_cast<TAxel&>(e).Set(l.Num, l.Contrainte, l.T, Gauche(l), l.Reels[0]);
    },
};

const TTypeElt Type540 = {
    "540",
    "df",
    true,
    [](const TLigneElt&, const TPoint& p, TFeuille* fen, TFenListe* liste, TListeCV* cv) -> TElt* {
        return new T540(p, fen, liste, cv);
    },
    [](TElt& e, const TLigneElt& l) {
        static_cast<T540&>(e).Set(l.Num, l.Contrainte, l.T, Gauche(l), l.Reels[0]);
    },
};

const TTypeElt TypeRot = {
    "ROT",
    "ff",
    true,
    [](const TLigneElt& l, const TPoint& p, TFeuille* fen, TFenListe* liste, TListeCV* cv) -> TElt* {
        // The constructor takes the second float alone; Set takes both.
        return new TRot(p, fen, liste, cv, l.Reels[1]);
    },
    [](TElt& e, const TLigneElt& l) {
        static_cast<TRot&>(e).Set(l.Num, l.Contrainte, l.T, l.Reels[0], l.Reels[1]);
    },
};

const TTypeElt TypeStop = {
    "STOP",
    "f",
    true,
    [](const TLigneElt&, const TPoint& p, TFeuille* fen, TFenListe* liste, TListeCV* cv) -> TElt* {
        return new TStop(p, fen, liste, cv);
    },
    [](TElt& e, const TLigneElt& l) { static_cast<TStop&>(e).Set(l.Num, l.Contrainte, l.T, l.Reels[0]); },
};

const TTypeElt TypePose = {
    "POSE",
    "fd",
    true,
    [](const TLigneElt&, const TPoint& p, TFeuille* fen, TFenListe* liste, TListeCV* cv) -> TElt* {
        return new TPose(p, fen, liste, cv);
    },
    [](TElt& e, const TLigneElt& l) {
        // The integer goes through whole here, without the low-byte mask that Gauche applies for
        // AXEL and 540.
        static_cast<TPose&>(e).Set(l.Num, l.Contrainte, l.T, l.Reels[0], l.Entiers[0]);
    },
};
