/*
 * Connects the bar of a landing to its TPose. The controls are created and given their handlers in
 * CreeControles, then SetupWindow fills them from the element. The duration is taken when its
 * field loses the focus or through AutreEvCommand, while the type button steps through the landing
 * types and redraws the element.
 */
#include "editor/TBD_Pose.h"

#include "editor/TEditTBD.h"
#include "editor/TFenDessin.h"
#include "editor/TStaticCoul.h"
#include "elements/TPose.h"
#include "model/Routine.h"
#include "platform/owl/TButton.h"
#include "platform/owl/TClientDC.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"
#include "resources/BarresProprietes.h"

namespace {

const char* NomType(int type) {
    switch (type) {
    case 2:
        return A_TRADUIRE("Barre", "p. gauche");
    case 3:
        return A_TRADUIRE("Barre", "p. droite");
    default:
        return A_TRADUIRE("Barre", "2 pointes");
    }
}

} // namespace

TBD_Pose::TBD_Pose(TWindow* parent, const char* ressource, TPose* pose)
    : TBDElt(parent, ressource, pose), pPose(pose) {}

void TBD_Pose::CreeControles() {
    TBDElt::CreeControles();
    pEditV = new TEditTBD(this, IdBDVitesse);
    pEditDuree = new TEditTBD(this, IdBDDuree);
    pBoutonType = new TButton(this, IdBDTypePose);
    pBoutonContrainte = new TButton(this, IdBDContrainte);
    pBoutonContrainte->SetClickHandler(
        EnEtape(A_TRADUIRE("Etape", "contrainte"), [this] { BasculeContrainte(ContrainteVConstante); }));
    pBoutonType->SetClickHandler(EnEtape(A_TRADUIRE("Etape", "type"), [this] { TrtType(); }));
    // The duration is written with up to ten significant digits, here and in SetupWindow, so that
    // decimals remain visible.
    SurPerteFocus(pEditDuree, [this] { ChangeDuree(*pEditDuree, "%.10g"); });
}

void TBD_Pose::SetupWindow() {
    TBDElt::SetupWindow();
    pNom->SetText(FormatString(Traduit("Barre", "Posé %d").c_str(), pElt->Num).c_str());
    pEditX->SetReadOnly(true);
    pEditY->SetReadOnly(true);
    pEditV->SetReadOnly(true);
    pEditV->SetText(FormatString("%.10g", pElt->GetV()).c_str());
    pEditDuree->SetText(FormatString("%.10g", pElt->Duree).c_str());
    MontreType();
    SetContrainte();
}

void TBD_Pose::SetContrainte() {
    AfficheContrainte(ContrainteTemps, A_TRADUIRE("Barre", "temps"), A_TRADUIRE("Barre", "v.constante"));
}

// Does nothing unless the duration field has the focus, the one field this bar handles here.
void TBD_Pose::AutreEvCommand() {
    if (!pEditDuree->HasFocus())
        return;
    MessageBeep(static_cast<unsigned>(-1));
    ChangeDuree(*pEditDuree, "%.10g");
}

void TBD_Pose::TrtType() {
    MessageBeep(static_cast<unsigned>(-1));
    MarqueModification();
    // The cycle runs 1, 3, 2, then 1 again; a value outside these also goes to 1, which NomType
    // shows as "2 pointes".
    pPose->TypePose = pPose->TypePose == 1 ? 3 : pPose->TypePose == 3 ? 2 : 1;
    MontreType();
    // Without a sheet the type still changes and only the redraw is skipped. The scale is set on
    // the context before Invalid uses it.
    if (TFenDessin* feuille = Feuille()) {
        TClientDC dc(*feuille);
        feuille->SetEchelle(dc);
        pElt->Invalid(dc, false, 0);
    }
}

void TBD_Pose::MontreType() {
    pBoutonType->SetText(Traduit("Barre", NomType(pPose->TypePose)).c_str());
}
