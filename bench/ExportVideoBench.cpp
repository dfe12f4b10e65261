#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

#include "bench/support/CadreBanc.h"
#include "bench/support/RoutineSegments.h"
#include "demo3d/Globals.h"
#include "demo3d/TD3DDemo.h"
#include "elements/Elt.h"
#include "export/ExportVideo.h"
#include "model/Routine.h"
#include "platform/owl/TWindow.h"

// The video export as the user waits for it: six kites flying thirty seconds, 1280 × 720 at 30
// frames a second, H.264 and AAC with thirty seconds of stereo music, from the start of the
// export to the file written. "temps_reel" is the routine's seconds exported per second: at least
// 1 on two cores with the software renderer (taskset -c 0,1), 3 on fifteen. Run under xvfb-run.

namespace {

constexpr int Secondes = 30;

void BM_ExportVideo(benchmark::State& state) {
    QTemporaryDir dossier;
    const QString musique = QDir(dossier.path()).filePath("musique.wav");
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", QString("sine=f=440:d=%1").arg(Secondes), "-ac", "2",
                            "-ar", "44100", musique});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0) {
        state.SkipWithError("ffmpeg is needed to make the music");
        return;
    }
    auto cadre = CadreBanc(1);
    ConstruitRoutineSegments(*cadre, Secondes + 1, 40, false);
    TWindow fenetre(nullptr, "CV");
    fenetre.Create();
    fenetre.MoveWindow(0, 0, 800, 400);
    fenetre.Show(1);
    int ok = 0;
    Globals.pDemo = std::make_unique<TD3DDemo>(&fenetre, nullptr, &ok, NbMaxCV, Secondes * 100.0f, 1);
    if (!ok) {
        Globals.pDemo.reset();
        state.SkipWithError("no OpenGL");
        return;
    }
    Globals.bInitialized = 1;
    for (int k = 0; k < NbMaxCV; ++k)
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
            e->DirectX();
    TParametresVideo p;
    p.Fichier = QDir(dossier.path()).filePath("video.mp4").toStdString();
    p.Fin = Secondes * 100;
    p.Musique = musique.toStdString();
    for (auto _ : state) {
        TExportVideo video(p);
        if (!video.Demarrer(*Globals.pDemo)) {
            state.SkipWithError(video.Erreur().c_str());
            break;
        }
        while (video.Etape())
            if (video.EnAttente())
                video.Attendre(100);
        if (!video.Reussi()) {
            state.SkipWithError(video.Erreur().c_str());
            break;
        }
    }
    state.counters["temps_reel"] = benchmark::Counter(Secondes, benchmark::Counter::kIsIterationInvariantRate);
    Globals.bInitialized = 0;
    Globals.pDemo.reset();
    ReinitialiseRoutine();
}
BENCHMARK(BM_ExportVideo)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2);

} // namespace
