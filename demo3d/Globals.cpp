/*
 * Defines the shared demonstration state; the destructor lets go of pDemo without deleting it.
 */
#include "demo3d/Globals.h"

#include "demo3d/TD3DDemo.h"

TGlobals::~TGlobals() {
    static_cast<void>(pDemo.release());
}

TGlobals Globals;
TFenApp* pFenAppDemo = nullptr;
TFeuilleDemo* pFenDes0 = nullptr;
bool _Debut = true;
bool MusiqueEnCours = false;
bool AppelsEnCours = false;
