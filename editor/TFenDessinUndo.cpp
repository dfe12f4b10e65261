#include "editor/TFenDessin.h"

#include "editor/TFenCadre2.h"
#include "editor/TFenListe.h"
#include "editor/THistorique.h"
#include "platform/owl/TStatusBar.h"

void TFenDessin::Undo() {
    // The element following the mouse is no step: it goes first, as Escape takes it.
    Echap();
    pFenCadre->StatusBar->SetText("- Annulation de la dernière opération");
    THistorique* historique = pFenCadre->Historique.get();
    if (!historique || !historique->Pile().canUndo()) {
        MessageErreur("Aucune action mémorisée");
        return;
    }
    historique->Annule();
    SetFocus();
    pFenCadre->SetFocus();
}

void TFenDessin::Redo() {
    Echap();
    pFenCadre->StatusBar->SetText("- Rétablissement de l'opération annulée");
    THistorique* historique = pFenCadre->Historique.get();
    if (!historique || !historique->Pile().canRedo()) {
        MessageErreur("Aucune action à rétablir");
        return;
    }
    historique->Retablit();
    SetFocus();
    pFenCadre->SetFocus();
}

void TFenDessin::ApresHistorique() {
    Invalidate();
    pFenListe->RetraceBD();
    pFenListe->Invalidate();
    if (pFenCadre->NbFeuilles > 0)
        pFenCadre->TabFenDessin[0]->MetAJourOnglets();
    MetCurseur();
}
