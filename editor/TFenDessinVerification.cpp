/*
 * Checks the whole routine from a sheet, and can later bring one of its elements back on screen.
 * VerifieRoutine goes from the settings dialog to a TVerification stepped behind a progress
 * dialog, then hands it to the frame's pVerification for the report. MontreElement works on the
 * current-element pointers that TFenDessin shares between sheets, so it clears the old selection
 * before setting the new one.
 */
#include "editor/TFenDessinVerification.h"

#include <memory>

#include "demo3d/TVerification.h"
#include "editor/TBD_ParamVerification.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "editor/TFenListe.h"
#include "editor/TVerificationContinue.h"
#include "elements/Elt.h"
#include "model/ParamVerification.h"
#include "model/Routine.h"
#include "model/Terrain.h"
#include "platform/owl/ProgressDialog.h"
#include "platform/owl/TClientDC.h"
#include "platform/owl/TStatusBar.h"
#include "platform/owl/TTabControl.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"

void VerifieRoutine(TFenDessin& feuille) {
    // What is checked is the routine as drawn: no element following the mouse.
    feuille.Echap();
    TFenCadre2& cadre = *feuille.pFenCadre;
    // The dialog edits a copy, so cancelling it or entering a wrong value leaves the remembered
    // settings as they were.
    TParamVerification param = ParamVerification;
    TBD_ParamVerification dialogue(&cadre, &param);
    if (dialogue.Execute() != IDOK)
        return;
    if (!dialogue.Erreur.empty()) {
        feuille.MessageErreur(
            FormatString(Traduit("Message", "Vérification : valeur incorrecte (%s)").c_str(),
                         dialogue.Erreur.c_str())
                .c_str());
        return;
    }
    // Stored before Champ and Musique are filled in: those two are taken afresh for each check and
    // are not written back to the remembered settings.
    ParamVerification = param;
    param.Champ = Terrain;
    param.Musique = _FichierMusique;
    auto verification = std::make_shared<TVerification>(TabLElt, nbCV, param);
    if (!RunWithProgress(
            &cadre, Traduit("Message", "Vérification de la routine...").c_str(),
            Traduit("Message", "Vérifier la routine").c_str(), [&] { return verification->Etape(); },
            [&] { return verification->Progression(); })) {
        // The return comes before Publie, so a cancelled check never replaces what pVerification
        // holds.
        cadre.StatusBar->SetText(Traduit("Message", "- Vérification annulée -").c_str());
        return;
    }
    cadre.StatusBar->SetText(Traduit("Message", "- Vérification de la routine -").c_str());
    cadre.pVerification->Publie(verification);
    cadre.pVerification->MontreRapport();
    // The check is over once its report is closed: the editor is back in its editing mode.
    cadre.StatusBar->SetText(Traduit("Message", "- Modification -").c_str());
}

void MontreElement(TFenCadre2& cadre, TElt* e) {
    // A report may outlive its elements: only an element still in the routine is shown.
    bool present = false;
    // The search compares addresses only: e is not dereferenced until it has been found in a
    // kite's list.
    for (int k = 0; k < NbMaxCV && e && !present; ++k)
        for (TNoeud* n = TabLElt[k].Premier(); n && !present; n = n->GetSuivant())
            present = n == e;
    auto* feuille = present ? dynamic_cast<TFenDessin*>(e->pFen) : nullptr;
    if (!feuille)
        return;
    if (feuille != cadre.pFenDesActive) {
        // Sheets are numbered from 1 and tabs from 0: sheet 3 is tab 2.
        cadre.Onglets->SetSel(feuille->NumFeuille - 1);
        cadre.TabSelChange();
    }
    TClientDC dc(*feuille);
    feuille->SetEchelle(dc);
    // The selected range goes, as for a click on an element.
    for (TElt* x = TFenDessin::pEltCourant2; x && x != TFenDessin::pEltCourant; x = x->GetEltSuivant())
        x->Invalid(dc, false, 0);
    TFenDessin::pEltCourant2 = nullptr;
    // The loop above stops short of pEltCourant, which is handled here unless it is e itself,
    // treated below.
    if (TFenDessin::pEltCourant && TFenDessin::pEltCourant != e) {
        TFenDessin::pEltCourant->Invalid(dc, true, 2);
        TFenDessin::pEltCourant->InvalidSynchro(dc);
    }
    TFenDessin::pEltCourant = e;
    e->Invalid(dc, true, 2);
    e->InvalidSynchro(dc);
    feuille->pFenListe->ScrollBD(e);
}
