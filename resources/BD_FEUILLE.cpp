/*
 * Registers the template of the dialog that saves either the whole or a range of sheets: two radio
 * buttons, with the range's two edit boxes on the row of the second. The boxes start empty, so
 * their values have to come from the code that opens the dialog.
 */
#include "resources/BD_FEUILLE.h"

#include "platform/owl/DialogResource.h"
#include "platform/win/Traduction.h"
#include "platform/win/WinConst.h"

void RegisterBD_FEUILLE() {
    // The lambda is there to run the registration inside the static's one-time initialisation.
    static const bool fait = [] {
        using C = TDialogControlResource;
        RegisterDialogResource(
            "BD_FEUILLE",
            {A_TRADUIRE("Dialogue", "Enregistrer Feuilles"),
             180,
             74,
             {
                 {C::RadioButton, IdFeuilleTout, A_TRADUIRE("Dialogue", "Tout"), 10, 10, 60, 12},
                 {C::RadioButton, IdFeuilleFeuilles, A_TRADUIRE("Dialogue", "Feuilles :"), 10, 30, 50, 12},
                 {C::Static, -1, A_TRADUIRE("Dialogue", "de : "), 64, 32, 18, 10},
                 {C::Edit, IdFeuilleDe, "", 84, 30, 30, 12},
                 {C::Static, -1, A_TRADUIRE("Dialogue", "à : "), 120, 32, 14, 10},
                 {C::Edit, IdFeuilleA, "", 136, 30, 30, 12},
                 {C::PushButton, IDOK, "OK", 34, 52, 50, 14},
                 {C::PushButton, IDCANCEL, A_TRADUIRE("Dialogue", "Annuler"), 96, 52, 50, 14},
             }});
        return true;
    }();
    (void)fait;
}
