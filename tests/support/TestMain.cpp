#include <QApplication>
#include <QFileInfo>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "platform/owl/Langue.h"
#include "platform/win/Interaction.h"
#include "platform/win/TickCount.h"

namespace {

// Every test runs scripted, so that no dialog ever blocks, and starts with no records, no
// queued answers, the real clock and the French texts the tests read.
class TScriptedInteractions : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        if (LangueInterface() != "fr")
            ChoisitLangueInterface("fr");
        TInteractionSeam::SetScripted(true);
        TInteractionSeam::Reset();
        ResetTickCountSource();
    }
};

// Mesa unloads its software driver when the display closes, before the leak check at exit:
// the driver's own one-off allocations then show without a module name and escape the
// suppressions of tests/lsan.supp. Keeping the driver loaded lets them be recognised.
void KeepGLDriverResident() {
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
}

// Tests write settings, recent routines and recovery copies: run by hand, outside CTest's folders,
// they use a folder beside the test program rather than the user's own.
void GardeDossiersUtilisateurPrives(const char* programme) {
    const QByteArray dossier = QFileInfo(QString::fromLocal8Bit(programme)).absoluteFilePath().toLocal8Bit() +
                               ".utilisateur";
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"))
        qputenv("XDG_CONFIG_HOME", dossier + "/config");
    if (qEnvironmentVariableIsEmpty("XDG_DATA_HOME"))
        qputenv("XDG_DATA_HOME", dossier + "/data");
}

} // namespace

// One QApplication for every test of a program: windows, pixmaps and fonts need it.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    GardeDossiersUtilisateurPrives(argv[0]);
    // The texts are French whatever the system's language, in the tests and in the programs they
    // start.
    qputenv("LANGUAGE", "fr");
    ChoisitLangueInterface("fr");
    KeepGLDriverResident();
    QApplication app(argc, argv);
    TInteractionSeam::SetScripted(true);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new TScriptedInteractions);
    return RUN_ALL_TESTS();
}
