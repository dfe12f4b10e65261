/*
 * Describes two kinds to the line reader, each with a function that makes the element and one that
 * hands it the values read. The letters of the field string decide where each value lands in
 * TLigneElt, so they and Set must change together.
 */
#include "files/TypesFigures.h"

#include "elements/TAllerA.h"
#include "elements/TFigure.h"
#include "files/CheminFigure.h"
#include "files/Encodage.h"

// Eight floats fill Reels completely; a ninth would need a larger array.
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
        // Read from the file found, shown decoded, written back with the bytes it was read with.
        auto* figure = new TFigure(p, fen, liste, cv, (l.Chemin.empty() ? l.Mot : l.Chemin).c_str(), true);
        const std::string octets = NomSansDossier(l.Mot);
        figure->Nomme(VersUtf8(octets), octets);
        return figure;
    },
    [](TElt& e, const TLigneElt& l) {
        // The single 'd' lands in Entiers[0], the mirror state that LitElement has checked.
        static_cast<TFigure&>(e).Set(l.Num, l.Contrainte, l.T, l.Reels[0], l.Entiers[0]);
    },
};
