/*
 * Adds two fields to an arc's bar: the Révo orientation as typed, and a read-only copy reduced to
 * one turn. A typed value reaches the element through SetAngleRevo, on focus loss or on a command
 * while the field has focus. SetContrainte refills both fields from the element.
 */
#include "editor/TBD_ArcRevo.h"

#include "editor/TEditTBD.h"
#include "elements/Outils.h"
#include "elements/TArcRevo.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"
#include "resources/BarresProprietes.h"

TBD_ArcRevo::TBD_ArcRevo(TWindow* parent, const char* ressource, TArcRevo* arcRevo)
    : TBD_Arc(parent, ressource, arcRevo), pArcRevo(arcRevo) {}

void TBD_ArcRevo::CreeControles() {
    TBD_Arc::CreeControles();
    pEditAngleRevo = new TEditTBD(this, IdBDAngleRevo);
    pEditAngleReduit = new TEditTBD(this, IdBDAngleReduit);
    SurPerteFocus(pEditAngleRevo, [this] { TrtChangeAngleRevo(); });
}

const char* TBD_ArcRevo::Nom() const {
    return A_TRADUIRE("Barre", "ArcRev %d");
}

void TBD_ArcRevo::SetupWindow() {
    TBD_Arc::SetupWindow();
    pEditAngleReduit->SetReadOnly(true);
}

void TBD_ArcRevo::SetContrainte() {
    TBD_Arc::SetContrainte();
    MontreAngleRevo();
}

void TBD_ArcRevo::AutreEvCommand() {
    TBD_Arc::AutreEvCommand();
    if (pEditAngleRevo->HasFocus())
        TrtChangeAngleRevo();
}

void TBD_ArcRevo::TrtChangeAngleRevo() {
    // Focus loss and the command both end here, so the flag keeps an unedited field from setting
    // the angle again.
    if (!pEditAngleRevo->IsModifie())
        return;
    float angle = 0.0f;
    if (!LitReel(*pEditAngleRevo, angle))
        return;
    pArcRevo->SetAngleRevo(angle);
}

void TBD_ArcRevo::MontreAngleRevo() {
    pEditAngleRevo->SetText(FormatString("%.10g", pArcRevo->AngleRevo).c_str());
    // An orientation of 270 stays 270 in the field above and reads -90 here.
    pEditAngleReduit->SetText(FormatString("%d", AngleModulo2Pi(pArcRevo->AngleRevo)).c_str());
}
