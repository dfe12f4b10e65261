/*
 * Runs the bar of an element flown to the left or to the right, with its duration and a button for
 * the side. The side is held as a pointer into the element, so the button changes the element
 * directly and the bar must not outlive it. A typed duration is handed to ChangeDuree on focus
 * loss or on a command, while x and y stay read-only.
 */
#include "editor/TBD_Axel.h"

#include "editor/TEditTBD.h"
#include "editor/TFenDessin.h"
#include "editor/TStaticCoul.h"
#include "elements/TAxel.h"
#include "elements/Troncature.h"
#include "model/Routine.h"
#include "platform/owl/TButton.h"
#include "platform/owl/TClientDC.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"
#include "resources/BarresProprietes.h"

TBD_Axel::TBD_Axel(TWindow* parent, const char* ressource, TAxel* axel)
    : TBD_Axel(parent, ressource, axel, &axel->Gauche) {}

// Lets a derived bar supply the flag of its own element, which need not be a TAxel.
TBD_Axel::TBD_Axel(TWindow* parent, const char* ressource, TElt* elt, bool* gauche)
    : TBDElt(parent, ressource, elt), pGauche(gauche) {}

void TBD_Axel::CreeControles() {
    TBDElt::CreeControles();
    pEditDuree = new TEditTBD(this, IdBDDuree);
    pBoutonSens = new TButton(this, IdBDSens);
    pBoutonContrainte = new TButton(this, IdBDContrainte);
    pBoutonContrainte->SetClickHandler(
        EnEtape(A_TRADUIRE("Etape", "contrainte"), [this] { BasculeContrainte(ContrainteDuree); }));
    pBoutonSens->SetClickHandler(EnEtape(A_TRADUIRE("Etape", "sens"), [this] { TrtSens(); }));
    SurPerteFocus(pEditDuree, [this] { ChangeDuree(*pEditDuree); });
}

const char* TBD_Axel::Nom() const {
    return A_TRADUIRE("Barre", "Axel %d");
}

void TBD_Axel::SetupWindow() {
    TBDElt::SetupWindow();
    pNom->SetText(FormatString(Traduit("Barre", Nom()).c_str(), pElt->Num).c_str());
    pEditX->SetReadOnly(true);
    pEditY->SetReadOnly(true);
    // The field shows a whole number, so any fraction of the duration is hidden here but stays in
    // the element.
    pEditDuree->SetText(FormatString("%d", Tronque(pElt->Duree)).c_str());
    pBoutonSens->SetText(
        Traduit("Barre", *pGauche ? A_TRADUIRE("Barre", "Gauche") : A_TRADUIRE("Barre", "Droite")).c_str());
    SetContrainte();
}

void TBD_Axel::SetContrainte() {
    AfficheContrainte(ContrainteTemps, A_TRADUIRE("Barre", "temps"), A_TRADUIRE("Barre", "Duree"));
}

void TBD_Axel::AutreEvCommand() {
    // A command counts only while the duration is being edited.
    if (!pEditDuree->HasFocus())
        return;
    MessageBeep(static_cast<unsigned>(-1));
    ChangeDuree(*pEditDuree);
}

void TBD_Axel::TrtSens() {
    MessageBeep(static_cast<unsigned>(-1));
    MarqueModification();
    *pGauche = !*pGauche;
    pBoutonSens->SetText(
        Traduit("Barre", *pGauche ? A_TRADUIRE("Barre", "Gauche") : A_TRADUIRE("Barre", "Droite")).c_str());
    // The symbol shows the side.
    if (TFenDessin* feuille = Feuille()) {
        TClientDC dc(*feuille);
        // The scale is set on the DC before the element is given it to invalidate itself.
        feuille->SetEchelle(dc);
        pElt->Invalid(dc, false, 0);
    }
}
