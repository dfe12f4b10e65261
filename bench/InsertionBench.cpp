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
#include "model/Routine.h"
#include "platform/owl/TTabControl.h"
#include "platform/win/Fichiers.h"
#include "platform/win/Interaction.h"
#include "platform/win/WinConst.h"
#include "resources/Commandes.h"

// Merging a routine file of six kites of 2000 elements each (40 a sheet per kite, one element in
// four of kites 1 to 5 linked to kite 0) into a routine of the same size, after its sheet 25, each
// kite into its own, through the insertion command. Reopening the routine before each merge is
// not timed.

namespace {

constexpr int NbElements = 2000;
constexpr int ParFeuille = 40;

class TBanc {
public:
    TBanc() {
        ReinitialiseRoutine();
        Cadre = std::make_unique<TFenCadre2>(nullptr);
        Cadre->Create();
        char modele[] = "/tmp/voltige-bench-XXXXXX";
        Dossier = mkdtemp(modele);
        Chemin = (Dossier / "banc.rou").string();
        ConstruitRoutineSegments(*Cadre, NbElements, ParFeuille, true);
        EcritFichierSur(Chemin, EcritRoutine);
    }
    ~TBanc() {
        ReinitialiseRoutine();
        Cadre.reset();
        std::filesystem::remove_all(Dossier);
    }

    std::unique_ptr<TFenCadre2> Cadre;
    std::filesystem::path Dossier;
    std::string Chemin;
};

void BM_InsererFichier(benchmark::State& state) {
    TBanc banc;
    for (auto _ : state) {
        state.PauseTiming();
        banc.Cadre->TabFenDessin[0]->OuvrirRoutine(banc.Chemin);
        banc.Cadre->Onglets->SetSel(24);
        banc.Cadre->TabSelChange();
        TInteractionSeam::QueueText(banc.Chemin);
        TInteractionSeam::QueueAnswer(IDOK);
        state.ResumeTiming();
        banc.Cadre->pFenDesActive->Trt_Menu(CM_INSERERFICHIER);
    }
    state.counters["feuilles"] = banc.Cadre->NbFeuilles;
    state.counters["par_ligne"] = benchmark::Counter(
        static_cast<double>(NbMaxCV * NbElements) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InsererFichier)->Unit(benchmark::kMillisecond);

} // namespace
