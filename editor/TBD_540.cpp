/*
 * Gives the Axel bar a 540's caption and hands it the 540's own Gauche.
 */
#include "editor/TBD_540.h"

#include "elements/T540.h"
#include "platform/win/Traduction.h"

TBD_540::TBD_540(TWindow* parent, const char* ressource, T540* t540)
    : TBD_Axel(parent, ressource, t540, &t540->Gauche) {}

const char* TBD_540::Nom() const {
    return A_TRADUIRE("Barre", "540 %d");
}
