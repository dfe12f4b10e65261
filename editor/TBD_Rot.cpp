/*
 * Connects the bar of a rotation to its TRot, for the duration and the angle reached. Each of the
 * two fields is taken on loss of focus or through AutreEvCommand; MontreAngle then writes the
 * angle and its reduced form together, so that the pair stays in step.
 */
#include "editor/TBD_Rot.h"

#include "editor/TEditTBD.h"
#include "editor/TStaticCoul.h"
#include "elements/Outils.h"
#include "elements/TRot.h"
#include "elements/Troncature.h"
#include "platform/owl/TButton.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"
#include "resources/BarresProprietes.h"

TBD_Rot::TBD_Rot(TWindow* parent, const char* ressource, TRot* rot)
    : TBDElt(parent, ressource, rot), pRot(rot) {}

void TBD_Rot::CreeControles() {
    TBDElt::CreeControles();
    pEditDuree = new TEditTBD(this, IdBDDuree);
    pEditAngle = new TEditTBD(this, IdBDAngle);
    pEditAngleReduit = new TEditTBD(this, IdBDAngleReduit);
    pBoutonContrainte = new TButton(this, IdBDContrainte);
    // Switches between a fixed time and ContrainteDuree, where segments and landings use
    // ContrainteVConstante.
    pBoutonContrainte->SetClickHandler(
        EnEtape(A_TRADUIRE("Etape", "contrainte"), [this] { BasculeContrainte(ContrainteDuree); }));
    SurPerteFocus(pEditDuree, [this] { ChangeDuree(*pEditDuree); });
    SurPerteFocus(pEditAngle, [this] { TrtChangeAngle(); });
}

void TBD_Rot::SetupWindow() {
    TBDElt::SetupWindow();
    pNom->SetText(FormatString(Traduit("Barre", "Rotat %d").c_str(), pElt->Num).c_str());
    pEditX->SetReadOnly(true);
    pEditY->SetReadOnly(true);
    pEditAngleReduit->SetReadOnly(true);
    pEditDuree->SetText(FormatString("%d", Tronque(pElt->Duree)).c_str());
    MontreAngle();
    SetContrainte();
}

void TBD_Rot::SetContrainte() {
    AfficheContrainte(ContrainteTemps, A_TRADUIRE("Barre", "temps"), A_TRADUIRE("Barre", "Duree"));
}

// Enter takes a typed duration at once too, as in the other bars with a duration.
void TBD_Rot::AutreEvCommand() {
    if (pEditAngle->HasFocus())
        TrtChangeAngle();
    if (pEditDuree->HasFocus()) {
        MessageBeep(static_cast<unsigned>(-1));
        ChangeDuree(*pEditDuree);
    }
}

void TBD_Rot::TrtChangeAngle() {
    // The field shows a whole number while AngleRevo is a float: reading back an untouched field
    // would lose the decimals.
    if (!pEditAngle->IsModifie())
        return;
    float angle = 0.0f;
    // On a text that is no number the element keeps its angle.
    if (!LitReel(*pEditAngle, angle))
        return;
    pRot->AngleRevo = angle;
    // Rewriting the field also renews the text IsModifie compares with, so the loss of focus after
    // Enter does not apply the angle again.
    MontreAngle();
}

void TBD_Rot::MontreAngle() {
    pEditAngle->SetText(FormatString("%d", Tronque(pRot->AngleRevo)).c_str());
    pEditAngleReduit->SetText(FormatString("%d", AngleModulo2Pi(pRot->AngleRevo)).c_str());
}
