/*
 * Titles a start point's bar with its number and overrides the constraint display with nothing,
 * the rest coming from TBDElt.
 */
#include "editor/TBD_Pt.h"

#include "editor/TStaticCoul.h"
#include "elements/TPt.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"

TBD_Pt::TBD_Pt(TWindow* parent, const char* ressource, TPt* pt) : TBDElt(parent, ressource, pt) {}

void TBD_Pt::SetupWindow() {
    TBDElt::SetupWindow();
    pNom->SetText(FormatString(Traduit("Barre", "Pt %d").c_str(), pElt->Num).c_str());
}

void TBD_Pt::SetContrainte() {}
