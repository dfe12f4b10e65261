#include <QApplication>
#include <benchmark/benchmark.h>

#include "bench/support/DossiersBanc.h"
#include "model/Routine.h"
#include "resources/RegisterResources.h"
#include "platform/win/Interaction.h"

// The main of every benchmark program but the start-up one: one QApplication (on a display when
// there is one, for OpenGL; offscreen otherwise), the resources, and no dialog ever shown. The
// routines it opens and saves go to the recent routines of a folder beside the program, not to the
// user's.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    DossiersUtilisateurBanc(argv[0]);
    QApplication app(argc, argv);
    RegisterResources();
    TInteractionSeam::SetScripted(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The elements still open close their bars, which needs the application still there.
    ReinitialiseRoutine();
    return 0;
}
