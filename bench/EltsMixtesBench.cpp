#include <QApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "demo3d/Globals.h"
#include "demo3d/TD3DDemo.h"
#include "demo3d/TFenApp.h"
#include "demo3d/TFenCadre.h"
#include "demo3d/TVerification.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "editor/TImprimante.h"
#include "model/Routine.h"
#include "platform/win/Interaction.h"
#include "platform/win/WinConst.h"
#include "resources/Commandes.h"

// Routines of six kites flying every kind of element in turn, on the real windows shown on the
// display (run under xvfb-run): the repaint of a sheet that holds 6 x 120 of them, and the
// demonstration command building the 3D tracks of 6 x 120 and 6 x 2000, and the routine's checks
// (twists and close approaches) on both sizes. Each result gives its cost per element; compare
// the two sizes for the ratio.

namespace fs = std::filesystem;

namespace {

// One element line of kite k: the kinds in turn, straight ones on a zigzag over the flight area,
// in-place ones on their predecessor's point, one element in eight at a fixed time.
std::string Ligne(int k, int i, int num, int feuille) {
    const int x = -90 + (i * 7) % 180;
    const int y = 10 + (i * 13) % 70 + k * 3;
    const bool fixe = i % 8 == 0;
    const int c = fixe ? 2 : 3;
    const double t = i * 100.0;
    char debut[128];
    auto commun = [&](const char* mot, int contrainte) {
        std::snprintf(debut, sizeof debut, "%s\t%d\t%d\t%d\t%d\t%.6g\t\t%d  %d\t\t0.4\t", mot, k, num, contrainte,
                      feuille, t, x, y);
        return std::string(debut);
    };
    if (i == 0)
        return commun("POINT   ", 2) + "\t\n";
    switch (i % 12) {
    case 1:
        return commun("ARC     ", c) + "10\t\t" + (i % 24 == 1 ? "1.5708" : "-1.5708") + "\t\n";
    case 3:
        return commun("AXEL   ", 5) + "\t\t1\t\t50\t\n";
    case 4:
        return commun("SEGREVO ", c) + "\t90\t\n";
    case 5:
        return commun("ARCREVO ", c) + "10\t-1.5708\t180\t\n";
    case 6:
        return commun("DERAPAGE", c) + "\t\n";
    case 7:
        return commun("540     ", 5) + "\t\t0\t\t50\t\n";
    case 9:
        return commun("ROT   ", 5) + "\t\t50\t270\t\n";
    case 10:
        return commun("STOP   ", 5) + "\t\t30\t\n";
    case 11:
        return i % 48 == 11 ? commun("FIGURE  ", 5) + "\t400\tCarre.fig\t552\t\n"
                            : commun("ALLERA ", 5) + "\t50\t0\t0\t1\t0\t1\t0\t5\t\n";
    default:
        return commun("SEGMENT ", c) + "\t\n";
    }
}

// par elements to a sheet; the figure file beside the routine.
void EcritRoutine(const fs::path& dossier, const std::string& chemin, int nbElements, int par) {
    fs::copy_file(fs::path(VOLTIGE_DATA_DIR) / "Carre.fig", dossier / "Carre.fig",
                  fs::copy_options::overwrite_existing);
    std::ofstream f(chemin);
    f << "TEAM   1 \n";
    int num = 0;
    for (int k = 0; k < NbMaxCV; ++k)
        for (int i = 0; i < nbElements; ++i)
            f << Ligne(k, i, num++, i / par + 1);
}

class TBanc {
public:
    TBanc() {
        Demo = std::make_unique<TFenCadre>("CV");
        Demo->Create();
        Demo->AssignMenu("mnu");
        Cadre = std::make_unique<TFenCadre2>(nullptr);
        Cadre->AssignMenu("mnu2");
        Cadre->Create();
        Cadre->Show(SW_SHOW);
        Cadre->GetHandle()->resize(900, 800);
        QTest::qWaitForWindowExposed(Cadre->GetHandle());
        QTest::qWaitForWindowExposed(Demo->GetHandle());
    }
    // The files are read whole on opening: the folder goes at once.
    void Charge(int n, int par) {
        char modele[] = "/tmp/voltige-mixtes-XXXXXX";
        const fs::path dossier = mkdtemp(modele);
        const std::string chemin = (dossier / ("Mixte" + std::to_string(n) + ".rou")).string();
        EcritRoutine(dossier, chemin, n, par);
        Cadre->TabFenDessin[0]->OuvrirRoutine(chemin);
        fs::remove_all(dossier);
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    std::unique_ptr<TFenCadre> Demo;
    std::unique_ptr<TFenCadre2> Cadre;
};

// The windows live as long as the application: they are never destroyed after it.
TBanc& Banc() {
    static TBanc* banc = new TBanc;
    return *banc;
}

// The whole sheet repainted, every element of the six kites on it.
void BM_PeintureFeuilleMixte(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Banc().Charge(n, n);
    QWidget* feuille = Banc().Cadre->TabFenDessin[0]->GetClientHandle();
    for (auto _ : state)
        feuille->repaint();
    state.counters["par_element"] = benchmark::Counter(static_cast<double>(NbMaxCV * n),
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(BM_PeintureFeuilleMixte)->Arg(120)->Unit(benchmark::kMillisecond);

// The demonstration command: a new scene, every element's keys, the total time update.
void BM_DemoMixte(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Banc().Charge(n, 45);
    for (auto _ : state) {
        Banc().Cadre->TabFenDessin[0]->Demo();
        if (!Globals.bInitialized) {
            state.SkipWithError("no OpenGL scene");
            return;
        }
    }
    pFenAppDemo->FermeDemo();
    state.counters["par_element"] = benchmark::Counter(static_cast<double>(NbMaxCV * n),
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(BM_DemoMixte)->Arg(120)->Arg(2000)->Unit(benchmark::kMillisecond);

// "Vérifier la routine" as the user waits for it, the distance answered and the report built
// (not painted): the routine's own tracks built, then sampled to the end in the progress dialog's
// steps. The longest step tells how long the window waits between two repaints.
void BM_VerificationMixte(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Banc().Charge(n, 45);
    TInteractionSeam::SetScripted(true);
    for (auto _ : state) {
        TInteractionSeam::Reset();
        TInteractionSeam::QueueAnswer(IDOK);
        Banc().Cadre->TabFenDessin[0]->Trt_Menu(CM_VERIFIERROUTINE);
    }
    TInteractionSeam::Reset();
    TInteractionSeam::SetScripted(false);
    TVerification v(TabLElt, nbCV, ParamVerification);
    double etapeMax = 0;
    for (bool suite = true; suite;) {
        const auto debut = std::chrono::steady_clock::now();
        suite = v.Etape();
        const std::chrono::duration<double, std::milli> duree = std::chrono::steady_clock::now() - debut;
        etapeMax = std::max(etapeMax, duree.count());
    }
    state.counters["etape_max_ms"] = etapeMax;
    state.counters["constats"] = static_cast<double>(v.Constats().size());
    state.counters["par_element"] = benchmark::Counter(static_cast<double>(NbMaxCV * n),
                                                       benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(BM_VerificationMixte)->Arg(120)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

// Every sheet printed into a PDF file, one a page, through the print command: 178 sheets at
// 6 x 8000. The floor beside it: as many pages of a PDF file at the printer's resolution, each with
// a line of text and no sheet.
void BM_ImpressionMixte(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Banc().Charge(n, 45);
    char modele[] = "/tmp/voltige-impression-XXXXXX";
    const fs::path dossier = mkdtemp(modele);
    const std::string pdf = (dossier / "banc.pdf").string();
    TFenDessin::Printer->GetData().OutputFileName = pdf;
    TInteractionSeam::SetScripted(true);
    for (auto _ : state) {
        TInteractionSeam::Reset();
        TInteractionSeam::QueueAnswer(IDOK);
        Banc().Cadre->TabFenDessin[0]->Trt_Menu(CM_IMPRIMER1X1);
    }
    TInteractionSeam::Reset();
    TInteractionSeam::SetScripted(false);
    state.counters["feuilles"] = Banc().Cadre->NbFeuilles - 1;
    state.counters["octets_pdf"] = static_cast<double>(fs::file_size(pdf));
    fs::remove_all(dossier);
}
BENCHMARK(BM_ImpressionMixte)->Arg(8000)->Unit(benchmark::kMillisecond);

void BM_ImpressionPlancher(benchmark::State& state) {
    Banc().Charge(8000, 45);
    const int pages = Banc().Cadre->NbFeuilles - 1;
    char modele[] = "/tmp/voltige-impression-XXXXXX";
    const fs::path dossier = mkdtemp(modele);
    const QString pdf = QString::fromStdString((dossier / "plancher.pdf").string());
    for (auto _ : state) {
        QPdfWriter ecrivain(pdf);
        ecrivain.setResolution(1200);
        ecrivain.setPageSize(QPageSize(QPageSize::A4));
        ecrivain.setPageOrientation(QPageLayout::Landscape);
        QPainter peintre(&ecrivain);
        for (int page = 0; page < pages; ++page) {
            if (page > 0)
                ecrivain.newPage();
            peintre.drawText(100, 100, QString("- page %1/%2").arg(page + 1).arg(pages));
        }
    }
    state.counters["octets_pdf"] = static_cast<double>(fs::file_size(pdf.toStdString()));
    fs::remove_all(dossier);
}
BENCHMARK(BM_ImpressionPlancher)->Unit(benchmark::kMillisecond);

} // namespace
