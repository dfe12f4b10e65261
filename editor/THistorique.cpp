/*
 * Groups the routine's edits into undo steps and keeps the unsaved mark in agreement with the undo
 * stack. Debut and Fin count nesting in Profondeur, and only the outermost Fin closes the step and
 * offers it to the stack. ModificationsConnues holds the modification count last accounted for, so
 * it is refreshed after each operation that may change the routine. Sheets taken out of the table
 * are kept alive through References for as long as a step holds them.
 */
#include "editor/THistorique.h"

#include <QCoreApplication>
#include <QSettings>
#include <QUndoView>
#include <algorithm>

#include "editor/TEtapeRoutine.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "model/Routine.h"
#include "platform/owl/UserSettings.h"
#include "platform/win/WinConst.h"
#include "resources/Commandes.h"

THistorique* THistorique::pCourant = nullptr;

THistorique::THistorique(TFenCadre2* cadre) : pCadre(cadre) {
    pCourant = this;
    const int limite = UserSettings()->value(CleLimite, LimiteParDefaut).toInt();
    // Set while the stack is still empty, as Qt ignores a limit given later. A negative setting
    // becomes 0, which means no limit.
    PileEtapes.setUndoLimit(std::max(0, limite));
    ModificationsConnues = NbModifications();
    connect(&PileEtapes, &QUndoStack::indexChanged, this, [this] { ApresChangement(); });
    connect(&PileEtapes, &QUndoStack::cleanChanged, this, [this] { ApresChangement(); });
}

THistorique::~THistorique() {
    // The view goes before the stack it displays. The stack is then emptied by hand while
    // References and Retirees still exist: as members declared after it, they would otherwise be
    // destroyed first.
    delete Vue;
    EtapeOuverte.reset();
    PileEtapes.clear();
    if (pCourant == this)
        pCourant = nullptr;
}

THistorique* THistorique::Courant() {
    return pCourant;
}

void THistorique::Debut(const char* nom, TFenDessin* feuille) {
    if (pCourant)
        pCourant->OuvreEtape(nom, feuille);
}

void THistorique::Touche(TFenDessin* feuille) {
    if (pCourant && pCourant->EtapeOuverte)
        pCourant->EtapeOuverte->Touche(feuille);
}

void THistorique::Fin() {
    if (!pCourant || pCourant->Profondeur == 0)
        return;
    // With two nested pairs the depth goes 1, 2, 1, 0, and the step closes only at the last one.
    if (--pCourant->Profondeur == 0)
        pCourant->FermeEtape(true);
}

void THistorique::Abandonne() {
    if (!pCourant || pCourant->Profondeur == 0)
        return;
    // An inner call only lowers the depth; whichever call brings it to 0 decides whether the step
    // is kept.
    if (--pCourant->Profondeur == 0)
        pCourant->FermeEtape(false);
}

bool THistorique::EnCours() {
    return pCourant && pCourant->Profondeur > 0;
}

void THistorique::Pousse(QUndoCommand* commande) {
    if (!pCourant) {
        // The caller gives up ownership in both cases: without a history the command is deleted
        // and its redo() is never run.
        delete commande;
        return;
    }
    pCourant->VerifieHorsEtape();
    pCourant->PileEtapes.push(commande);
    pCourant->ModificationsConnues = NbModifications();
}

void THistorique::OuvreEtape(const char* nom, TFenDessin* feuille) {
    if (Profondeur++ > 0) {
        EtapeOuverte->Touche(feuille);
        return;
    }
    VerifieHorsEtape();
    // A step is named in the language of the texts; its French name is the source.
    EtapeOuverte =
        std::make_unique<TEtapeRoutine>(QCoreApplication::translate("Etape", nom), pCadre, feuille);
}

void THistorique::FermeEtape(bool garde) {
    // Moved out first, so that EtapeOuverte is already null while the step is being finished and
    // pushed.
    std::unique_ptr<TEtapeRoutine> etape = std::move(EtapeOuverte);
    // Termine runs even for an abandoned step, since garde is tested last.
    if (etape && etape->Termine() && garde) {
        // Must precede DetruitRetirees, which deletes the removed sheets that have no reference.
        etape->Retiens(*this);
        PileEtapes.push(etape.release());
    }
    // A sheet deleted by the step waited for it: kept if the step was pushed.
    DetruitRetirees();
    ModificationsConnues = NbModifications();
    ApresChangement();
}

void THistorique::VerifieHorsEtape() {
    // Without this, undoing back to the saved index would declare the routine unchanged although
    // it was modified outside the stack.
    if (NbModifications() != ModificationsConnues && Profondeur == 0)
        PileEtapes.resetClean();
    ModificationsConnues = NbModifications();
}

void THistorique::Annule() {
    Parcourt(false);
}

void THistorique::Retablit() {
    Parcourt(true);
}

void THistorique::Parcourt(bool retablir) {
    // Closes every open level, so that an edit in progress becomes a step and is the first one
    // undone.
    while (Profondeur > 0)
        Fin();
    VerifieHorsEtape();
    if (retablir)
        PileEtapes.redo();
    else
        PileEtapes.undo();
    ModificationsConnues = NbModifications();
    ApresChangement();
    SignaleChangementRoutine();
}

void THistorique::Vide() {
    // The open step is dropped, not pushed; with the depth at 0, a Fin still to come does nothing.
    EtapeOuverte.reset();
    Profondeur = 0;
    PileEtapes.clear();
    ModificationsConnues = NbModifications();
    ApresChangement();
}

void THistorique::MarqueEnregistre() {
    PileEtapes.setClean();
    ModificationsConnues = NbModifications();
}

void THistorique::OublieEnregistrement() {
    PileEtapes.resetClean();
    ApresChangement();
}

void THistorique::MontreVue() {
    if (!Vue) {
        Vue = new QUndoView(&PileEtapes);
        Vue->setWindowTitle(QCoreApplication::translate("Etape", "Historique"));
        Vue->setEmptyLabel(QCoreApplication::translate("Etape", "<routine ouverte>"));
        Vue->resize(320, 400);
    }
    Vue->show();
    Vue->raise();
}

void THistorique::ApresChangement() {
    // Changes outside a step are unsaved whatever the stack says: VerifieHorsEtape made it unclean.
    DefinitRoutineModifiee(!PileEtapes.isClean());
    if (pCadre)
        pCadre->MetAJourAnnulation();
}

void THistorique::RetireFeuille(TFenDessin* feuille) {
    feuille->Show(SW_HIDE);
    Retirees.push_back(feuille);
    // While a step is open the sheet waits in Retirees until FermeEtape, since the step may still
    // need to hold it.
    if (Profondeur == 0)
        DetruitRetirees();
}

void THistorique::DetruitRetirees() {
    for (TFenDessin* f : Retirees)
        if (!References.count(f) && !DansLaTable(f))
            delete f;
    // A sheet spared because of its references leaves the list too: from then on RelacheFeuille is
    // what deletes it.
    Retirees.clear();
}

bool THistorique::DansLaTable(TFenDessin* feuille) const {
    TFenDessin* const* debut = pCadre->TabFenDessin;
    TFenDessin* const* fin = debut + pCadre->NbFeuilles;
    return std::find(debut, fin, feuille) != fin;
}

void THistorique::RetientFeuille(TFenDessin* feuille) {
    ++References[feuille];
}

void THistorique::RelacheFeuille(TFenDessin* feuille) {
    const auto it = References.find(feuille);
    // A sheet held twice goes from 2 to 1 and stays; the next release reaches 0 and deletes it,
    // unless it is back in the table. A sheet that was never held is ignored.
    if (it == References.end() || --it->second > 0)
        return;
    References.erase(it);
    if (!DansLaTable(feuille))
        delete feuille;
}
