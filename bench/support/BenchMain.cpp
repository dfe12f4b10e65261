#include <QApplication>
#include <benchmark/benchmark.h>

#include "resources/RegisterResources.h"
#include "platform/win/Interaction.h"

// The main of every benchmark program but the start-up one: one QApplication (on a display when
// there is one, for OpenGL; offscreen otherwise), the resources, and no dialog ever shown.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterResources();
    TInteractionSeam::SetScripted(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
