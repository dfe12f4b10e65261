/*
 * Times reading a routine file through a sheet's open method and writing one through the save
 * function. A TBanc prepares both cases: it empties the routine, creates the frame, builds the
 * elements and saves them once, so there is a file to open. The routine lives in globals that each
 * TBanc clears, so two of them must not overlap.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/RoutineSegments.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "editor/TFenListe.h"
#include "files/EcritureElt.h"
#include "files/FichierTexte.h"
#include "platform/win/Fichiers.h"
#include "model/Routine.h"

// Opening and saving routines of six kites, 120 and 2000 elements each, 20 elements a sheet and
// with or without one element in four of kites 1 to 5 linked to kite 0. The per-line cost should
// not grow with the size of the routine.

namespace {

constexpr int ParFeuille = 20;

class TBanc {
public:
    TBanc(int nbElements, bool liens) {
        ReinitialiseRoutine();
        Cadre = std::make_unique<TFenCadre2>(nullptr);
        Cadre->Create();
        // mkdtemp fills in the X's in place, so the template has to be a writable array.
        char modele[] = "/tmp/voltige-bench-XXXXXX";
        Dossier = mkdtemp(modele);
        Chemin = (Dossier / "banc.rou").string();
        ConstruitRoutineSegments(*Cadre, nbElements, ParFeuille, liens);
        EcritFichierSur(Chemin, EcritRoutine);
    }
    ~TBanc() {
        // The elements were built with pointers to the frame's sheets, so the routine is emptied
        // while the frame still exists.
        ReinitialiseRoutine();
        Cadre.reset();
        std::filesystem::remove_all(Dossier);
    }

    std::unique_ptr<TFenCadre2> Cadre;
    std::filesystem::path Dossier;
    std::string Chemin;
};

void BM_Ouvrir(benchmark::State& state) {
    TBanc banc(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state)
        banc.Cadre->TabFenDessin[0]->OuvrirRoutine(banc.Chemin);
    // One line more than there are elements: 6 × 120 + 1 = 721. The inverted rate below then reads
    // as seconds per line.
    const double lignes = static_cast<double>(NbMaxCV * state.range(0) + 1);
    state.counters["par_ligne"] =
        benchmark::Counter(lignes * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Ouvrir)->ArgsProduct({{120, 2000}, {0, 1}})->Unit(benchmark::kMillisecond);

void BM_Enregistrer(benchmark::State& state) {
    TBanc banc(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state)
        EcritFichierSur(banc.Chemin, EcritRoutine);
    const double lignes = static_cast<double>(NbMaxCV * state.range(0) + 1);
    state.counters["par_ligne"] =
        benchmark::Counter(lignes * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Enregistrer)->ArgsProduct({{120, 2000}, {0, 1}})->Unit(benchmark::kMillisecond);

} // namespace
