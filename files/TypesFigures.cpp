/*
 * Describes the go-to and the inserted figure to the line reader, Cree taking what the constructor
 * needs and Set the remaining fields.
 */
#include "files/TypesFigures.h"

#include "elements/TAllerA.h"
#include "elements/TFigure.h"

// Eight floats fill Reels completely; a ninth would need a larger array in TLigneElt.
const TTypeElt TypeAllerA = {
    "ALLERA",
    "ffffffff",
    true,
    [](const TLigneElt&, const TPoint& p, TFeuille* fen, TFenListe* liste, TListeCV* cv) -> TElt* {
        return new TAllerA(p, fen, liste, cv);
    },
    [](TElt& e, const TLigneElt& l) {
        const float* r = l.Reels;
        static_cast<TAllerA&>(e).Set(l.Num, l.Contrainte, l.T, r[0], r[1], r[2], r[3], r[4], r[5], r[6],
                                     r[7]);
    },
};

const TTypeElt TypeFigure = {
    "FIGURE",
    "fsd",
    true,
    [](const TLigneElt& l, const TPoint& p, TFeuille* fen, TFenListe* liste, TListeCV* cv) -> TElt* {
        // The pointer into Mot is good only while the line lives.
        return new TFigure(p, fen, liste, cv, l.Mot.c_str(), true);
    },
    [](TElt& e, const TLigneElt& l) {
        static_cast<TFigure&>(e).Set(l.Num, l.Contrainte, l.T, l.Reels[0], l.Entiers[0]);
    },
};
