#pragma once

#include <vector>

#include "model/Routine.h"
#include "platform/win/WinTypes.h"

class TElt;
class TFeuille;
class TListeCV;

// The elements of each kite that lie on one sheet, in the order of the kite's list: a sheet
// paints these without walking the whole routine. Taken again from the kite lists when one of
// them, the routine's lists or an element's sheet has changed since.
class TEltsFeuille {
public:
    // Brings the elements of feuille in the nb kite lists from listes up to date.
    void MetAJour(const TFeuille* feuille, TListeCV* listes, int nb);
    // The elements of kite k, as the last MetAJour found them.
    const std::vector<TElt*>& DuCV(int k) const { return Elts[k]; }

private:
    struct TEtat {
        const TFeuille* Feuille = nullptr;
        TListeCV* Listes = nullptr;
        int Nb = -1;
        uint32 Versions[NbMaxCV] = {};
        uint32 ChangementsFeuille = 0;
    };
    bool AJour(const TFeuille* feuille, TListeCV* listes, int nb) const;

    TEtat Etat;
    std::vector<TElt*> Elts[NbMaxCV];
};
