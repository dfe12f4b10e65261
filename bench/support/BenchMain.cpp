#include <QApplication>
#include <QFileInfo>
#include <benchmark/benchmark.h>

#include "resources/RegisterResources.h"
#include "platform/win/Interaction.h"

// The main of every benchmark program but the start-up one: one QApplication (on a display when
// there is one, for OpenGL; offscreen otherwise), the resources, and no dialog ever shown. The
// routines it opens and saves go to the recent routines of a folder beside the program, not to the
// user's.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray dossier = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath().toLocal8Bit() +
                               ".utilisateur";
    qputenv("XDG_CONFIG_HOME", dossier + "/config");
    qputenv("XDG_DATA_HOME", dossier + "/data");
    QApplication app(argc, argv);
    RegisterResources();
    TInteractionSeam::SetScripted(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
