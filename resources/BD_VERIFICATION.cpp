/*
 * Registers the template of the routine check's report: two fixed lines explaining the signs used
 * for the twists, a list box that starts empty, and a single OK button.
 */
#include "resources/BD_VERIFICATION.h"

#include "platform/owl/DialogResource.h"
#include "platform/win/Traduction.h"
#include "platform/win/WinConst.h"

void RegisterBD_VERIFICATION() {
    static const bool fait = [] {
        using C = TDialogControlResource;
        // The list ends at 154, 6 above the button; there is no cancel button, as the dialog has
        // no input to drop.
        RegisterDialogResource(
            "BD_VERIFICATION",
            {A_TRADUIRE("Dialogue", "Vérification de la routine"),
             260,
             180,
             {
                 {C::Static, -1, A_TRADUIRE("Dialogue", "Vrilles en fin de routine, vues du pilote :"), 8, 6,
                  244, 10},
                 {C::Static, -1, A_TRADUIRE("Dialogue", "+ sens trigonométrique, - sens horaire"), 8, 16, 244,
                  10},
                 {C::ListBox, IdVerificationListe, "", 8, 30, 244, 124},
                 {C::PushButton, IDOK, "OK", 105, 160, 50, 14},
             }});
        return true;
    }();
    (void)fait;
}
