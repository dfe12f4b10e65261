/*
 * Edits the routine's calls without touching the live list until the end: each operation works on
 * a scratch TAppels copy, then Applique compares it with AppelsRoutine and either pushes an
 * undoable command or replaces the list directly. Adding and the two modifying edits share Change,
 * which also answers the resulting index. Deletion goes to Applique by itself.
 */
#include "editor/EditionAppels.h"

#include <QCoreApplication>
#include <QUndoCommand>

#include <utility>
#include <vector>

#include "editor/TBD_Appel.h"
#include "editor/THistorique.h"
#include "music/TAppels.h"
#include "platform/win/Traduction.h"

namespace {

// The calls are few: a step keeps the whole list before and after.
class TCommandeAppels : public QUndoCommand {
public:
    TCommandeAppels(const char* nom, std::vector<TAppel> avant, std::vector<TAppel> apres)
        : QUndoCommand(QCoreApplication::translate("Etape", nom)), Avant(std::move(avant)),
          Apres(std::move(apres)) {}
    void redo() override { AppelsRoutine.Remplace(Apres); }
    void undo() override { AppelsRoutine.Remplace(Avant); }

private:
    std::vector<TAppel> Avant;
    std::vector<TAppel> Apres;
};

// The calls as the edit leaves them, through the history when there is one.
void Applique(const char* nom, const TAppels& apres) {
    // An edit that leaves an equal list adds no step to the history.
    if (apres.Liste() == AppelsRoutine.Liste())
        return;
    // With a history the list is not replaced here: that is left to the command's redo.
    if (THistorique::Courant())
        THistorique::Pousse(new TCommandeAppels(nom, AppelsRoutine.Liste(), apres.Liste()));
    else
        AppelsRoutine.Remplace(apres.Liste());
}

// Call i changed into appel (added for i = -1) as one step.
int Change(const char* nom, int i, const TAppel& appel) {
    TAppels apres;
    apres.Remplace(AppelsRoutine.Liste());
    // Callers must go on with the index answered by the list, not with i; a negative one drops the
    // scratch copy and leaves AppelsRoutine as it was.
    const int j = i < 0 ? apres.Ajoute(appel) : apres.Modifie(i, appel);
    if (j < 0)
        return -1;
    Applique(nom, apres);
    return j;
}

} // namespace

int AjouteAppel(TWindow* parent, int t) {
    TAppel appel;
    appel.Temps = t;
    appel.Texte = TAppels::Usuels.front();
    if (!DemandeAppel(parent, A_TRADUIRE("Dialogue", "Ajouter un appel"), appel))
        return -1;
    return Change(A_TRADUIRE("Etape", "ajout d'appel"), -1, appel);
}

int EditeAppel(TWindow* parent, int i) {
    if (i < 0 || i >= AppelsRoutine.Nb())
        return -1;
    // A copy is edited, so cancelling the dialog leaves the call untouched.
    TAppel appel = AppelsRoutine[i];
    if (!DemandeAppel(parent, A_TRADUIRE("Dialogue", "Modifier l'appel"), appel))
        return -1;
    return Change(A_TRADUIRE("Etape", "modification d'appel"), i, appel);
}

int DeplaceAppel(int i, int t) {
    if (i < 0 || i >= AppelsRoutine.Nb())
        return -1;
    TAppel appel = AppelsRoutine[i];
    appel.Temps = t;
    return Change(A_TRADUIRE("Etape", "déplacement d'appel"), i, appel);
}

void SupprimeAppel(int i) {
    if (i < 0 || i >= AppelsRoutine.Nb())
        return;
    TAppels apres;
    apres.Remplace(AppelsRoutine.Liste());
    apres.Supprime(i);
    Applique(A_TRADUIRE("Etape", "suppression d'appel"), apres);
}
