#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "editor/TFenListe.h"
#include "elements/TPt.h"
#include "elements/TSegment.h"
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
        for (int k = 0; k < NbMaxCV; ++k) {
            for (int i = 0; i < NbElements; ++i) {
                const int feuille = i / ParFeuille + 1;
                while (Cadre->NbFeuilles <= feuille)
                    Cadre->AddFeuille();
                TFenDessin* f = Cadre->TabFenDessin[feuille - 1];
                const TPoint p(i % 200 - 100, (i * 7 + k * 13) % 100);
                if (i == 0) {
                    auto* e = new TPt(p, f, Cadre->pFenListe, &TabLElt[k]);
                    TabLElt[k].Append(e);
                    e->Set(0, ContrainteTemps, 0.0f);
                    continue;
                }
                auto* e = new TSegment(p, f, Cadre->pFenListe, &TabLElt[k]);
                TabLElt[k].Append(e);
                e->Set(0, ContrainteTemps, static_cast<float>(i * 100), 0.4f);
                if (k > 0 && i % 4 == 1)
                    TFenDessin::Synchronise(e, 0, TabLElt, i, f);
            }
        }
        nbCV = NbMaxCV;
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
