/*
 * Moves through the history of editing steps and refreshes the windows afterwards. Undo and Redo
 * share ParcourtHistorique, which differs only in direction, while DebutEdition and FinEdition
 * bracket an edit as one named step and have to be called in pairs.
 */
#include "editor/TFenDessin.h"

#include "editor/TFenCadre2.h"
#include "editor/TFenListe.h"
#include "editor/THistorique.h"
#include "platform/owl/TStatusBar.h"
#include "platform/win/Traduction.h"

void TFenDessin::Undo() {
    ParcourtHistorique(false);
}

void TFenDessin::Redo() {
    ParcourtHistorique(true);
}

void TFenDessin::ParcourtHistorique(bool retablir) {
    // The element following the mouse is no step: it goes first, as Escape takes it.
    Echap();
    pFenCadre->StatusBar->SetText(retablir
                                      ? Traduit("Message", "- Rétablissement de l'opération annulée").c_str()
                                      : Traduit("Message", "- Annulation de la dernière opération").c_str());
    THistorique* historique = pFenCadre->Historique.get();
    // A missing history is treated like an empty one: the user gets the message and nothing
    // changes.
    if (!historique || !(retablir ? historique->Pile().canRedo() : historique->Pile().canUndo())) {
        MessageErreur(retablir ? Traduit("Message", "Aucune action à rétablir").c_str()
                               : Traduit("Message", "Aucune action mémorisée").c_str());
        return;
    }
    if (retablir)
        historique->Retablit();
    else
        historique->Annule();
    pFenCadre->StatusBar->SetText(Traduit("Message", "- Modification -").c_str());
    SetFocus();
    pFenCadre->SetFocus();
}

void TFenDessin::DebutEdition(const char* nom) {
    THistorique::Debut(nom, this);
}

void TFenDessin::FinEdition() {
    THistorique::Fin();
}

void TFenDessin::ApresHistorique() {
    Invalidate();
    pFenListe->RetraceBD();
    pFenListe->Invalidate();
    // Without a sheet there is no first entry to call. The tabs are redone from it because a step
    // may have changed times on several sheets.
    if (pFenCadre->NbFeuilles > 0)
        pFenCadre->TabFenDessin[0]->MetAJourOnglets();
    MetCurseur();
}
