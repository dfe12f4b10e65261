#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <dlfcn.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "demo3d/Globals.h"
#include "demo3d/TD3DDemo.h"
#include "demo3d/TFenApp.h"
#include "demo3d/TFenCadre.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "elements/Elt.h"
#include "model/Routine.h"
#include "platform/win/Interaction.h"
#include "platform/win/WinConst.h"
#include "resources/RegisterResources.h"

// Opens the input as a routine in the editor, as the program does (the shown editor frame, its
// sheets and bars), which builds the demonstration in the demonstration frame; then plays a few
// frames of it and paints both windows. Every message is answered as a user pressing OK would.
namespace {

struct TProgramme {
    std::unique_ptr<QTemporaryDir> Dossier;
    std::string Routine;
    TFenCadre2* Editeur = nullptr;
    TFenCadre* Demo = nullptr;
};

TProgramme* Programme = nullptr;

// At the end of the run, everything goes while Qt is still there, as at the program's end.
void Ferme() {
    if (pFenAppDemo)
        pFenAppDemo->FermeDemo();
    for (int k = 0; k < NbMaxCV; ++k)
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
            e->CloseBD();
    ReinitialiseRoutine();
    delete Programme->Demo;
    delete Programme->Editeur;
    delete Programme;
    delete qApp;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    TInteractionSeam::SetScripted(true);
    // Mesa's driver stays loaded to the end, so that the leak check knows its own allocations.
    ::dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE);
    // Settings and recent routines of the run stay in its own folder.
    static QTemporaryDir utilisateur;
    ::setenv("XDG_CONFIG_HOME", utilisateur.filePath("config").toLocal8Bit().constData(), 1);
    ::setenv("XDG_DATA_HOME", utilisateur.filePath("data").toLocal8Bit().constData(), 1);
    new QApplication(*argc, *argv);
    RegisterResources();
    Programme = new TProgramme;
    Programme->Dossier = QDir(QStringLiteral("/dev/shm")).exists()
                             ? std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/voltige-fuzz-XXXXXX"))
                             : std::make_unique<QTemporaryDir>();
    Programme->Routine = Programme->Dossier->filePath("entree.rou").toStdString();
    Programme->Editeur = new TFenCadre2(nullptr);
    Programme->Editeur->AssignMenu("mnu2");
    Programme->Editeur->Create();
    Programme->Editeur->Show(SW_SHOW);
    Programme->Demo = new TFenCadre("CV");
    Programme->Demo->Create();
    Programme->Demo->AssignMenu("mnu");
    // A small scene draws the same paths as a large one, in less time.
    Programme->Demo->MoveWindow(0, 0, 320, 240);
    QApplication::processEvents();
    std::atexit(Ferme);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TInteractionSeam::ClearRecords();
    // A plain write, in memory where there is a memory file system: each run's input is no work
    // to keep, and a save's sync would cost more than the run.
    {
        std::ofstream entree(Programme->Routine, std::ios::binary | std::ios::trunc);
        entree.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!entree.flush())
            std::abort();
    }
    // The routine before is never kept; marking it saved tells every observer, so only when due.
    if (RoutineModifiee())
        MarqueRoutineEnregistree();
    Programme->Editeur->OuvrirNomme(Programme->Routine);
    QApplication::processEvents();
    if (Globals.pDemo && Globals.bInitialized == 1)
        for (int i = 0; i < 3; ++i)
            Globals.pDemo->Go();
    QApplication::processEvents();
    return 0;
}
