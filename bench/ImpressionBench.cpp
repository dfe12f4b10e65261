#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/RoutineSegments.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "editor/TFenListe.h"
#include "editor/TImprimante.h"
#include "model/Routine.h"
#include "platform/win/Interaction.h"
#include "platform/win/WinConst.h"
#include "resources/Commandes.h"

// Printing the 20 sheets of a routine of six kites of 2000 elements each (100 a sheet per kite,
// one element in four of kites 1 to 5 linked to kite 0) into a PDF file, one or eight sheets a
// page, through the print command.

namespace {

constexpr int NbElements = 2000;
constexpr int NbFeuilles = 20;
constexpr int ParFeuille = NbElements / NbFeuilles;

class TBanc {
public:
    TBanc() {
        ReinitialiseRoutine();
        Cadre = std::make_unique<TFenCadre2>(nullptr);
        Cadre->Create();
        // The sheets print their labels and dots as wide windows do.
        Cadre->Show(SW_SHOW);
        Cadre->GetHandle()->resize(800, 700);
        QApplication::processEvents();
        char modele[] = "/tmp/voltige-bench-XXXXXX";
        Dossier = mkdtemp(modele);
        ConstruitRoutineSegments(*Cadre, NbElements, ParFeuille, true);
        TFenDessin::Printer->GetData().OutputFileName = (Dossier / "banc.pdf").string();
    }
    ~TBanc() {
        ReinitialiseRoutine();
        Cadre.reset();
        std::filesystem::remove_all(Dossier);
    }

    std::unique_ptr<TFenCadre2> Cadre;
    std::filesystem::path Dossier;
};

void BM_Imprimer(benchmark::State& state) {
    TBanc banc;
    const unsigned commande = state.range(0) == 1 ? CM_IMPRIMER1X1 : CM_IMPRIMER4X2;
    for (auto _ : state) {
        TInteractionSeam::QueueAnswer(IDOK);
        banc.Cadre->TabFenDessin[0]->Trt_Menu(commande);
    }
    state.counters["par_feuille"] = benchmark::Counter(
        static_cast<double>(NbFeuilles) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["octets_pdf"] = static_cast<double>(std::filesystem::file_size(banc.Dossier / "banc.pdf"));
}
BENCHMARK(BM_Imprimer)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace
