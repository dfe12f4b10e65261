/*
 * Connects a segment's bar to its element and switches its constraint between time and speed.
 * SetupWindow takes the title from Nom and ends with SetContrainte, both virtual, so a derived bar
 * changes the title and adds fields without repeating the setup.
 */
#include "editor/TBD_Segment.h"

#include "editor/TEditTBD.h"
#include "editor/TStaticCoul.h"
#include "elements/Elt.h"
#include "model/Routine.h"
#include "platform/owl/TButton.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"
#include "resources/BarresProprietes.h"

TBD_Segment::TBD_Segment(TWindow* parent, const char* ressource, TElt* segment)
    : TBDElt(parent, ressource, segment) {}

void TBD_Segment::CreeControles() {
    TBDElt::CreeControles();
    pEditV = new TEditTBD(this, IdBDVitesse);
    pBoutonContrainte = new TButton(this, IdBDContrainte);
    pBoutonContrainte->SetClickHandler(
        EnEtape(A_TRADUIRE("Etape", "contrainte"), [this] { TrtContrainte(); }));
    // The speed is the element's to compute.
    SurPerteFocus(pEditV, [] { MessageBeep(static_cast<unsigned>(-1)); });
}

void TBD_Segment::SetupWindow() {
    TBDElt::SetupWindow();
    pNom->SetText(FormatString(Traduit("Barre", Nom()).c_str(), pElt->Num).c_str());
    pEditV->SetReadOnly(true);
    pEditV->SetText(FormatString("%.10g", pElt->GetV()).c_str());
    SetContrainte();
}

// A format whose %d receives the element's number; an override needs that one %d too, in its
// translations as well.
const char* TBD_Segment::Nom() const {
    return A_TRADUIRE("Barre", "Seg %d");
}

void TBD_Segment::SetContrainte() {
    AfficheContrainte(ContrainteTemps, A_TRADUIRE("Barre", "temps"), A_TRADUIRE("Barre", "v.constante"));
}

void TBD_Segment::TrtContrainte() {
    MessageBeep(static_cast<unsigned>(-1));
    MarqueModification();
    // Every constraint other than a fixed time goes back to a fixed time.
    if (pElt->Contrainte == ContrainteTemps) {
        pElt->Contrainte = ContrainteVConstante;
    } else {
        pElt->Contrainte = ContrainteTemps;
        int t = 0;
        // If the field holds no integer, the time is fixed where the element already has it.
        if (LitEntier(*pEditT, t))
            pElt->Sett2(static_cast<float>(t));
    }
    SetContrainte();
    MiseAJourV();
}
