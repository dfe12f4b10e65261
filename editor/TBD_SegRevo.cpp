/*
 * Adds the orientation to a segment's bar. TBD_Segment::SetupWindow calls the virtual
 * SetContrainte, which here fills the angle fields as well, so CreeControles must have made them
 * by then. An angle typed by the user goes through TrtChangeAngle and comes back through the same
 * SetContrainte.
 */
#include "editor/TBD_SegRevo.h"

#include "editor/TEditTBD.h"
#include "elements/Outils.h"
#include "elements/TSegRevo.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"
#include "resources/BarresProprietes.h"

TBD_SegRevo::TBD_SegRevo(TWindow* parent, const char* ressource, TSegRevo* segRevo)
    : TBD_Segment(parent, ressource, segRevo), pSegRevo(segRevo) {}

void TBD_SegRevo::CreeControles() {
    TBD_Segment::CreeControles();
    pEditAngle = new TEditTBD(this, IdBDAngle);
    pEditAngleReduit = new TEditTBD(this, IdBDAngleReduit);
    SurPerteFocus(pEditAngle, [this] { TrtChangeAngle(); });
}

void TBD_SegRevo::SetupWindow() {
    TBD_Segment::SetupWindow();
    pEditAngleReduit->SetReadOnly(true);
}

const char* TBD_SegRevo::Nom() const {
    return A_TRADUIRE("Barre", "SegRev %d");
}

void TBD_SegRevo::SetContrainte() {
    TBD_Segment::SetContrainte();
    pEditAngle->SetText(FormatString("%.10g", pSegRevo->AngleRevo).c_str());
    pEditAngleReduit->SetText(FormatString("%d", AngleModulo2Pi(pSegRevo->AngleRevo)).c_str());
}

void TBD_SegRevo::AutreEvCommand() {
    if (pEditAngle->HasFocus())
        TrtChangeAngle();
}

void TBD_SegRevo::TrtChangeAngle() {
    // An angle too long for the field is shown shortened; an untouched field must not replace the
    // exact value.
    if (!pEditAngle->IsModifie())
        return;
    float angle = 0.0f;
    if (!LitReel(*pEditAngle, angle))
        return;
    pSegRevo->AngleRevo = angle;
    // Shows both angles again and makes the new text the reference for IsModifie.
    SetContrainte();
}
