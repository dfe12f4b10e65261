#include "app/TApp.h"

#include "app/Globals.h"
#include "editor/TFenCadre2.h"

void TApp::InitMainWindow() {
    Globals.hInstance = this;
    Globals.pDemo = nullptr;
    Globals.bActive = 0;
    Globals.bInitialized = 0;

    pFenCadreEditeur = new TFenCadre2(nullptr);
    SetMainWindow(pFenCadreEditeur);
    pFenCadreEditeur->AssignMenu("mnu2");
}

// Answering false while no scene plays lets the loop sleep until the next event instead of
// spinning; an event that starts a scene brings the idle calls back.
bool TApp::IdleAction(long) {
    return Globals.bActive == 1 && Globals.bInitialized == 1;
}
