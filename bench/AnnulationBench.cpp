#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

#include "bench/support/CadreBanc.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "elements/TPt.h"
#include "elements/TSegment.h"
#include "model/Routine.h"
#include "platform/win/WinConst.h"

// The undo snapshot that every modifying action takes, and the undo itself, on the active sheet
// of routines of six kites: one sheet of 120 elements a kite, and 2000 elements a kite over 20
// sheets, in the shown editor frame. Undo toggles, so each iteration undoes the state the
// previous one brought back; it is timed up to the end of the event loop's work it leaves (the
// bars' layout, deferred deletes, repaints).

namespace {

constexpr int NbCV = 6;
constexpr int PasTempsFixe = 8;

struct TRoutineEssai {
    std::unique_ptr<TFenCadre2> Cadre;
    TFenDessin* Active = nullptr;

    TRoutineEssai(int nbElements, int nbFeuilles) : Cadre(CadreBanc(nbFeuilles)) {
        Active = Cadre->pFenDesActive;
        nbCV = NbCV;
        const int parFeuille = nbElements / nbFeuilles;
        for (int k = 0; k < NbCV; ++k) {
            TListeCV& liste = TabLElt[k];
            liste.Append(new TPt(TPoint(-90, 10 + 10 * k), Cadre->TabFenDessin[0], Cadre->pFenListe, &liste));
            for (int i = 1; i < nbElements; ++i) {
                // A zigzag across the flight area, the sheets in order.
                auto* e = new TSegment(TPoint(-90 + (i % 19) * 10, 10 + 10 * k + (i % 2) * 5),
                                       Cadre->TabFenDessin[i / parFeuille], Cadre->pFenListe, &liste);
                if (i % PasTempsFixe == 0) {
                    e->Contrainte = ContrainteTemps;
                    e->Sett2Param(static_cast<float>(i * 50));
                }
                liste.Append(e);
            }
        }
        Active->MiseAJourVTotale();
        Active->OpenBD();
        Active->MAJUnDo();
        QApplication::processEvents();
    }
    ~TRoutineEssai() {
        Active->CloseBD();
        ReinitialiseRoutine();
    }
};

void BM_MAJUnDo(benchmark::State& state) {
    TRoutineEssai routine(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        routine.Active->MAJUnDo();
}
BENCHMARK(BM_MAJUnDo)->Args({120, 1})->Args({2000, 20})->Unit(benchmark::kMillisecond);

void BM_Undo(benchmark::State& state) {
    TRoutineEssai routine(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        routine.Active->Undo();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Undo)->Args({120, 1})->Args({2000, 20})->Unit(benchmark::kMillisecond);

} // namespace
