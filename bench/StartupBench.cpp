#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/resource.h>

#include "demo3d/TFenApp.h"
#include "demo3d/TFenCadre.h"
#include "editor/TFenCadre2.h"
#include "bench/support/DossiersBanc.h"
#include "editor/TFenDessin.h"
#include "model/Routine.h"
#include "resources/RegisterResources.h"

// Time from building a top-level window to its first paint: the editor frame, and both frames
// as the program starts them, against a bare Qt main window with a menu bar shown the same way.

namespace {

class PaintWatcher : public QObject {
public:
    bool Painted = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            Painted = true;
        return false;
    }
};

void WaitForPaint(QWidget* watched, PaintWatcher& watcher) {
    watched->installEventFilter(&watcher);
    while (!watcher.Painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    watched->removeEventFilter(&watcher);
}

// The editor frame shown, after its sheet's first paint.
std::unique_ptr<TFenCadre2> EditorPainted() {
    auto frame = std::make_unique<TFenCadre2>(nullptr);
    frame->AssignMenu("mnu2");
    frame->Create();
    frame->Show(SW_SHOW);
    PaintWatcher watcher;
    WaitForPaint(frame->pFenDesActive->GetHandle(), watcher);
    return frame;
}

void ShowEditor() {
    ReinitialiseRoutine();
    EditorPainted();
}

// Both frames as the program makes them at start, the demonstration's first: up to the editor
// sheet's first paint.
void ShowProgram() {
    ReinitialiseRoutine();
    TFenApp::AttendEditeur = true;
    auto demo = std::make_unique<TFenCadre>("CV");
    demo->Create();
    demo->AssignMenu("mnu");
    EditorPainted().reset();
    demo.reset();
}

void ShowBareWindow() {
    auto window = std::make_unique<QMainWindow>();
    window->setGeometry(20, 20, 600, 600);
    auto* central = new QWidget;
    window->setCentralWidget(central);
    window->menuBar()->addMenu("&Fichier")->addAction("&Ouvrir");
    window->show();
    PaintWatcher watcher;
    WaitForPaint(central, watcher);
}

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_EditorFirstPaint(benchmark::State& state) {
    for (auto _ : state)
        ShowEditor();
    state.counters["peak_kB"] = static_cast<double>(PeakKilobytes());
}
BENCHMARK(BM_EditorFirstPaint)->Unit(benchmark::kMillisecond);

void BM_ProgramFirstPaint(benchmark::State& state) {
    for (auto _ : state)
        ShowProgram();
    state.counters["peak_kB"] = static_cast<double>(PeakKilobytes());
}
BENCHMARK(BM_ProgramFirstPaint)->Unit(benchmark::kMillisecond);

void BM_BareMainWindowFirstPaint(benchmark::State& state) {
    for (auto _ : state)
        ShowBareWindow();
    state.counters["peak_kB"] = static_cast<double>(PeakKilobytes());
}
BENCHMARK(BM_BareMainWindowFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace

// With --probe=editor or --probe=bare: one cold start to the first paint, then the elapsed time
// and the process's peak memory, for timing whole processes from outside.
int main(int argc, char** argv) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    DossiersUtilisateurBanc(argv[0]);
    QApplication app(argc, argv);
    RegisterResources();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--probe=editor") == 0 || std::strcmp(argv[i], "--probe=bare") == 0 ||
            std::strcmp(argv[i], "--probe=program") == 0) {
            if (argv[i][8] == 'e')
                ShowEditor();
            else if (argv[i][8] == 'p')
                ShowProgram();
            else
                ShowBareWindow();
            std::printf("first paint %lld ms, peak %ld kB\n", static_cast<long long>(sinceStart.elapsed()),
                        PeakKilobytes());
            return 0;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
