#pragma once

#include <vector>

#include "model/Routine.h"
#include "platform/win/WinTypes.h"

class TElt;
class TFeuille;
class TListeCV;

// The elements of each kite that lie on one sheet, in the order of the kite's list: a sheet
// paints these without walking the whole routine. Taken again when one of the kite lists, the
// routine's lists or an element's sheet has changed since: the first sheet to ask after a change
// walks the routine for its own; a second one has every sheet's elements indexed in one walk for
// all the others (printing asks for each in turn).
class TEltsFeuille {
public:
    // Brings the elements of feuille in the nb kite lists from listes up to date.
    void MetAJour(const TFeuille* feuille, TListeCV* listes, int nb);
    // The elements of kite k, as the last MetAJour found them.
    const std::vector<TElt*>& DuCV(int k) const { return Elts[k]; }

    // What the lists were when their elements were taken.
    struct TEtatListes {
        TListeCV* Listes = nullptr;
        int Nb = -1;
        uint32 Versions[NbMaxCV] = {};
        uint32 ChangementsFeuille = 0;

        static TEtatListes De(TListeCV* listes, int nb);
        bool operator==(const TEtatListes& autre) const;
    };

private:
    const TFeuille* Feuille = nullptr;
    TEtatListes Etat;
    std::vector<TElt*> Elts[NbMaxCV];
};
