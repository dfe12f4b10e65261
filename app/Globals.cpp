/*
 * Defines the program-wide objects shared across the application, with their starting values.
 */
#include "app/Globals.h"

TGlobals Globals;
TFenApp* pFenAppDemo = nullptr;
TFenDessin* pFenDes0 = nullptr;
bool _Debut = true;
bool MusiqueEnCours = false;
