/*
 * Edits an element that has a fixed time or a fixed duration, together with its depth and two
 * orientation vectors. The duration goes through the base class's ChangeDuree, while the depth and
 * the six vector components share TrtChangeValeur, which finds the float behind a field with
 * Valeur. CreeControles must have run before SetupWindow fills the fields and sets which of them
 * accept typing.
 */
#include "editor/TBD_AllerA.h"

#include "editor/TEditTBD.h"
#include "editor/TStaticCoul.h"
#include "elements/TAllerA.h"
#include "elements/Troncature.h"
#include "platform/owl/TButton.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"
#include "resources/BarresProprietes.h"

TBD_AllerA::TBD_AllerA(TWindow* parent, const char* ressource, TAllerA* allerA)
    : TBDElt(parent, ressource, allerA), pAllerA(allerA) {}

void TBD_AllerA::CreeControles() {
    TBDElt::CreeControles();
    pEditDuree = new TEditTBD(this, IdBDDuree);
    pEditZ = new TEditTBD(this, IdBDZ);
    // The six identifiers have to be consecutive from IdBDVecteurZ, in the order that Valeur
    // decodes.
    for (int i = 0; i < 6; ++i)
        pEditVecteurs[i] = new TEditTBD(this, IdBDVecteurZ + i);
    pBoutonContrainte = new TButton(this, IdBDContrainte);
    pBoutonContrainte->SetClickHandler(
        EnEtape(A_TRADUIRE("Etape", "contrainte"), [this] { BasculeContrainte(ContrainteDuree); }));
    SurPerteFocus(pEditDuree, [this] { ChangeDuree(*pEditDuree); });
    SurPerteFocus(pEditZ, [this] { TrtChangeValeur(pEditZ); });
    for (TEditTBD* champ : pEditVecteurs)
        SurPerteFocus(champ, [this, champ] { TrtChangeValeur(champ); });
}

void TBD_AllerA::SetupWindow() {
    TBDElt::SetupWindow();
    pNom->SetText(FormatString(Traduit("Barre", "Aller A %d").c_str(), pElt->Num).c_str());
    pEditDuree->SetText(FormatString("%d", Tronque(pElt->Duree)).c_str());
    pEditZ->SetText(FormatString("%.10g", Valeur(pEditZ)).c_str());
    for (TEditTBD* champ : pEditVecteurs)
        champ->SetText(FormatString("%.10g", Valeur(champ)).c_str());
    SetContrainte();
}

void TBD_AllerA::SetContrainte() {
    AfficheContrainte(ContrainteTemps, A_TRADUIRE("Barre", "temps"), A_TRADUIRE("Barre", "Duree"));
    // With a fixed time the duration follows from it.
    pEditDuree->SetReadOnly(pElt->Contrainte == ContrainteTemps);
}

void TBD_AllerA::AutreEvCommand() {
    if (pEditDuree->HasFocus()) {
        MessageBeep(static_cast<unsigned>(-1));
        ChangeDuree(*pEditDuree);
        return;
    }
    for (TEditTBD* champ : pEditVecteurs)
        if (champ->HasFocus()) {
            MessageBeep(static_cast<unsigned>(-1));
            TrtChangeValeur(champ);
        }
    if (pEditZ->HasFocus()) {
        MessageBeep(static_cast<unsigned>(-1));
        TrtChangeValeur(pEditZ);
    }
}

float& TBD_AllerA::Valeur(TEditTBD* champ) {
    TVecteur3D* vecteurs[2] = {&pAllerA->VecteurZ, &pAllerA->VecteurY};
    for (int i = 0; i < 6; ++i)
        if (champ == pEditVecteurs[i]) {
            // Field 4, for example, gives 4 / 3 = 1 and 4 % 3 = 1, which is the y of VecteurY.
            TVecteur3D& v = *vecteurs[i / 3];
            return i % 3 == 0 ? v.x : i % 3 == 1 ? v.y : v.z;
        }
    // Any field outside the six is taken for the depth, so a new field needs its own case before
    // this line.
    return pAllerA->z;
}

// The sheet shows neither the depth nor the orientation: nothing to redraw.
void TBD_AllerA::TrtChangeValeur(TEditTBD* champ) {
    if (!champ->IsModifie())
        return;
    float valeur = 0.0f;
    if (!LitReel(*champ, valeur))
        return;
    // Valeur returns a reference into the element, so this assignment stores the number. The text
    // is then rewritten in its normal form: "1,50" becomes "1.5".
    Valeur(champ) = valeur;
    champ->SetText(FormatString("%.10g", valeur).c_str());
}
