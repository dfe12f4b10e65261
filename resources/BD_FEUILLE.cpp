/*
 * Describes the dialog that chooses between saving everything and saving a range of sheets, and
 * registers it under its name.
 */
#include "resources/BD_FEUILLE.h"

#include "platform/owl/DialogResource.h"
#include "platform/win/WinConst.h"

void RegisterBD_FEUILLE() {
    // The initialiser of a local static runs once, which is what makes repeated calls harmless;
    // the value true carries no other meaning.
    static const bool fait = [] {
        using C = TDialogControlResource;
        // Both bounds stand on the row of the "Feuilles :" button, at y 30, with their labels 2
        // units lower.
        RegisterDialogResource("BD_FEUILLE",
                               {"Enregistrer Feuilles",
                                180,
                                74,
                                {
                                    {C::RadioButton, IdFeuilleTout, "Tout", 10, 10, 60, 12},
                                    {C::RadioButton, IdFeuilleFeuilles, "Feuilles :", 10, 30, 50, 12},
                                    {C::Static, -1, "de : ", 64, 32, 18, 10},
                                    {C::Edit, IdFeuilleDe, "", 84, 30, 30, 12},
                                    {C::Static, -1, "à : ", 120, 32, 14, 10},
                                    {C::Edit, IdFeuilleA, "", 136, 30, 30, 12},
                                    {C::PushButton, IDOK, "OK", 34, 52, 50, 14},
                                    {C::PushButton, IDCANCEL, "Annuler", 96, 52, 50, 14},
                                }});
        return true;
    }();
    (void)fait;
}
