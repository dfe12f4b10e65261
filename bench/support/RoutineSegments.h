#pragma once

#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "elements/TPt.h"
#include "elements/TSegment.h"
#include "model/Routine.h"

// Builds in the frame's sheets a routine of six kites of nbElements each, parFeuille to a sheet:
// a start point, then segments at fixed times one hundredth of a second apart; with liens, each
// fourth segment of kites 1 to 5 is linked to kite 0's element of the same rank.
inline void ConstruitRoutineSegments(TFenCadre2& cadre, int nbElements, int parFeuille, bool liens) {
    for (int k = 0; k < NbMaxCV; ++k) {
        for (int i = 0; i < nbElements; ++i) {
            const int feuille = i / parFeuille + 1;
            while (cadre.NbFeuilles <= feuille)
                cadre.AddFeuille();
            TFenDessin* f = cadre.TabFenDessin[feuille - 1];
            const TPoint p(i % 200 - 100, (i * 7 + k * 13) % 100);
            if (i == 0) {
                auto* e = new TPt(p, f, cadre.pFenListe, &TabLElt[k]);
                TabLElt[k].Append(e);
                e->Set(0, ContrainteTemps, 0.0f);
                continue;
            }
            auto* e = new TSegment(p, f, cadre.pFenListe, &TabLElt[k]);
            TabLElt[k].Append(e);
            e->Set(0, ContrainteTemps, static_cast<float>(i * 100), 0.4f);
            if (liens && k > 0 && i % 4 == 1)
                TFenDessin::Synchronise(e, 0, TabLElt, i, f);
        }
    }
    nbCV = NbMaxCV;
}
