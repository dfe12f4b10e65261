#include <benchmark/benchmark.h>
#include <memory>

#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "elements/TPt.h"
#include "elements/TSegment.h"
#include "model/Routine.h"
#include "platform/owl/TClientDC.h"

// The time update on routines of six kites: one drag step of an end point with the permanent
// update, and one update of the whole routine. Real routines fix a time every few elements; so
// do these, every eighth element.

namespace {

constexpr int NbCV = 6;
constexpr int PasTempsFixe = 8;

struct TRoutineEssai {
    std::unique_ptr<TFenCadre2> Cadre;
    TFenDessin* Feuille = nullptr;

    explicit TRoutineEssai(int nbElements) {
        ReinitialiseRoutine();
        TFenDessin::ReinitialiseEdition();
        Cadre = std::make_unique<TFenCadre2>(nullptr);
        Cadre->Create();
        Feuille = Cadre->TabFenDessin[0];
        nbCV = NbCV;
        for (int k = 0; k < NbCV; ++k) {
            TListeCV& liste = TabLElt[k];
            liste.Append(new TPt(TPoint(-90, 10 + 10 * k), Feuille, nullptr, &liste));
            for (int i = 1; i < nbElements; ++i) {
                // A zigzag across the flight area.
                auto* e = new TSegment(TPoint(-90 + (i % 19) * 10, 10 + 10 * k + (i % 2) * 5), Feuille, nullptr,
                                       &liste);
                if (i % PasTempsFixe == 0) {
                    e->Contrainte = ContrainteTemps;
                    e->Sett2Param(static_cast<float>(i * 50));
                }
                liste.Append(e);
            }
        }
        Feuille->MiseAJourVTotale();
    }
    ~TRoutineEssai() { ReinitialiseRoutine(); }
};

void BM_PasDeGlisse(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    TRoutineEssai routine(n);
    TFenDessin::MAJPermanente = true;
    TFenDessin::MAJUp = false;
    TElt* e = static_cast<TElt*>(TabLElt[0].GetPt(n / 2 + 3));
    TClientDC dc(*routine.Feuille);
    routine.Feuille->SetEchelle(dc);
    int pas = 0;
    for (auto _ : state) {
        TPointf p(static_cast<float>(pas % 2 ? 10 : 20), 50.0f);
        routine.Feuille->ModifElt(dc, e, p);
        ++pas;
    }
}
BENCHMARK(BM_PasDeGlisse)->Arg(120)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_MiseAJourVTotale(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    TRoutineEssai routine(n);
    for (auto _ : state)
        routine.Feuille->MiseAJourVTotale();
    // Seconds per element of the routine.
    state.counters["par_element"] =
        benchmark::Counter(NbCV * n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MiseAJourVTotale)->Arg(120)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
