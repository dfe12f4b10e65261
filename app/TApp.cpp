#include "app/TApp.h"

#include "demo3d/Globals.h"
#include "demo3d/TD3DDemo.h"
#include "demo3d/TFenCadre.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "platform/owl/TTextGadget.h"
#include "platform/win/Strings.h"
#include "resources/RegisterResources.h"

TApp::TApp(std::string routine) : RoutineDeDepart(std::move(routine)) {
    RegisterResources();
}

// The library owns only the main window; the demonstration frame goes with the application.
TApp::~TApp() = default;

void TApp::InitMainWindow() {
    Globals.hInstance = this;
    Globals.pDemo = nullptr;
    Globals.bActive = 0;
    Globals.bInitialized = 0;

    pFenCadreEditeur = new TFenCadre2(nullptr);
    SetMainWindow(pFenCadreEditeur);
    pFenCadreEditeur->AssignMenu("mnu2");

    pFenCadreDemo = std::make_unique<TFenCadre>("CV");
    pFenCadreDemo->Create();
    pFenCadreDemo->AssignMenu("mnu");
}

// Answering false while no scene plays lets the loop sleep until the next event instead of
// spinning; an event that starts a scene brings the idle calls back.
bool TApp::IdleAction(long) {
    // The routine of the command line is opened as "Ouvrir" would, once both windows are shown.
    if (!RoutineDeDepart.empty()) {
        const std::string chemin = std::move(RoutineDeDepart);
        RoutineDeDepart.clear();
        pFenCadreEditeur->TabFenDessin[0]->OuvrirRoutine(chemin);
    }
    if (Globals.bActive != 1 || Globals.bInitialized != 1)
        return false;
    Globals.pDemo->Go();
    pFenCadreDemo->pGadgetT->SetText(FormatString("T = %d", int(Globals.pDemo->T)).c_str());
    return true;
}
