/*
 * Measures the PDF export in two ways: through the menu command with queued answers, and by
 * driving TCarnetsPdf step by step under the progress dialog. Each benchmark builds its own TBanc
 * before its timed loop, so making the frame and the routine is not counted. The routine is global
 * state, which TBanc empties when it starts and when it ends.
 */
#include <QApplication>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/support/RoutineSegments.h"
#include "editor/FeuillesCarnets.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "export/CarnetsPdf.h"
#include "model/Routine.h"
#include "platform/owl/ProgressDialog.h"
#include "platform/win/Interaction.h"
#include "platform/win/WinConst.h"
#include "resources/Commandes.h"

// The pilots' flight books of six kites of 2000 elements each on 40 sheets (50 a sheet per kite,
// one element in four of kites 1 to 5 linked to kite 0), from the command to the file written:
// through the menu command with its dialogs answered, and with the real progress dialog shown
// and repainted between pages.

namespace {

constexpr int NbElements = 2000;
constexpr int NbFeuilles = 40;

class TBanc {
public:
    TBanc() {
        ReinitialiseRoutine();
        Cadre = std::make_unique<TFenCadre2>(nullptr);
        Cadre->AssignMenu("MNU2");
        Cadre->Create();
        Cadre->Show(SW_SHOW);
        Cadre->GetHandle()->resize(1000, 800);
        QApplication::processEvents();
        // mkdtemp writes the chosen name over the X's, so the template has to be a writable array.
        char modele[] = "/tmp/voltige-bench-XXXXXX";
        Dossier = mkdtemp(modele);
        ConstruitRoutineSegments(*Cadre, NbElements, NbElements / NbFeuilles, true);
    }
    ~TBanc() {
        // The routine goes first, while the frame that holds its elements' bars still exists.
        ReinitialiseRoutine();
        Cadre.reset();
        std::filesystem::remove_all(Dossier);
    }
    std::string Pdf() const { return (Dossier / "carnets.pdf").string(); }

    std::unique_ptr<TFenCadre2> Cadre;
    std::filesystem::path Dossier;
};

// Called after the loop, so the size is that of the last pass's file; file_size throws when there
// is none.
void Compteurs(benchmark::State& state, const TBanc& banc) {
    state.counters["octets_pdf"] = static_cast<double>(std::filesystem::file_size(banc.Pdf()));
}

void BM_CarnetsCommande(benchmark::State& state) {
    TBanc banc;
    for (auto _ : state) {
        // Both answers are queued before the command, which needs them while it runs, and again
        // for each pass.
        TInteractionSeam::QueueText(banc.Pdf());
        TInteractionSeam::QueueAnswer(IDOK);
        banc.Cadre->TabFenDessin[0]->Trt_Menu(CM_EXPORTERCARNETS);
    }
    Compteurs(state, banc);
}
BENCHMARK(BM_CarnetsCommande)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CarnetsDialogueProgression(benchmark::State& state) {
    TBanc banc;
    // The scripted mode is shared by the whole process: turned off for the real dialog, it is set
    // back after the loop for whatever runs next.
    TInteractionSeam::SetScripted(false);
    int pages = 0;
    for (auto _ : state) {
        TFenDessin& feuille = *banc.Cadre->TabFenDessin[0];
        feuille.MiseAJourVTotale();
        TFeuillesCarnets feuilles(*banc.Cadre);
        TCarnetsPdf carnets(feuilles);
        pages = carnets.NbPages();
        // Ecrit runs only if RunWithProgress answers true, and returns an empty string on success;
        // a failure of either marks the benchmark as failed.
        if (!RunWithProgress(
                banc.Cadre.get(), "Carnets des pilotes...", "Exporter les carnets des pilotes",
                [&] { return carnets.Etape(); }, [&] { return carnets.Progression(); }) ||
            !carnets.Ecrit(banc.Pdf()).empty())
            state.SkipWithError("export failed");
    }
    TInteractionSeam::SetScripted(true);
    state.counters["pages"] = pages;
    Compteurs(state, banc);
}
BENCHMARK(BM_CarnetsDialogueProgression)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
