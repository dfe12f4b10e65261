/*
 * Connects a stop's bar to its element. The position is read-only; the duration is taken from its
 * field on loss of focus or through AutreEvCommand, and the button switches between a fixed time
 * and a fixed duration.
 */
#include "editor/TBD_Stop.h"

#include "editor/TEditTBD.h"
#include "editor/TStaticCoul.h"
#include "elements/TStop.h"
#include "elements/Troncature.h"
#include "platform/owl/TButton.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"
#include "resources/BarresProprietes.h"

TBD_Stop::TBD_Stop(TWindow* parent, const char* ressource, TStop* stop)
    : TBDElt(parent, ressource, stop) {}

void TBD_Stop::CreeControles() {
    TBDElt::CreeControles();
    pEditDuree = new TEditTBD(this, IdBDDuree);
    pBoutonContrainte = new TButton(this, IdBDContrainte);
    pBoutonContrainte->SetClickHandler(
        EnEtape(A_TRADUIRE("Etape", "contrainte"), [this] { BasculeContrainte(ContrainteDuree); }));
    SurPerteFocus(pEditDuree, [this] { ChangeDuree(*pEditDuree); });
}

void TBD_Stop::SetupWindow() {
    TBDElt::SetupWindow();
    pNom->SetText(FormatString(Traduit("Barre", "Stop %d").c_str(), pElt->Num).c_str());
    pEditX->SetReadOnly(true);
    pEditY->SetReadOnly(true);
    // Shown as a whole number, unlike a landing's duration, which keeps its decimals.
    pEditDuree->SetText(FormatString("%d", Tronque(pElt->Duree)).c_str());
    SetContrainte();
}

void TBD_Stop::SetContrainte() {
    AfficheContrainte(ContrainteTemps, A_TRADUIRE("Barre", "temps"), A_TRADUIRE("Barre", "Duree"));
}

// When another field has the focus nothing is read, so the duration changes only from the field
// being typed in.
void TBD_Stop::AutreEvCommand() {
    if (!pEditDuree->HasFocus())
        return;
    MessageBeep(static_cast<unsigned>(-1));
    ChangeDuree(*pEditDuree);
}
