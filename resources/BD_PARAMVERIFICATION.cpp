/*
 * Registers the template of the settings for checking a routine: five labelled limits in a column,
 * then the competition's length as four radio buttons, the last of them with two edit boxes for a
 * range in seconds. It holds only layout and French texts marked for translation; the values shown
 * and their checking are not part of it.
 */
#include "resources/BD_PARAMVERIFICATION.h"

#include "platform/owl/DialogResource.h"
#include "platform/win/Traduction.h"
#include "platform/win/WinConst.h"

void RegisterBD_PARAMVERIFICATION() {
    // Later calls find the static already initialised and skip the lambda.
    static const bool fait = [] {
        using C = TDialogControlResource;
        // The five limits are 16 apart, each box 2 above its label's y (6 against 8, 22 against
        // 24) because boxes are 12 high and labels 10. The last radio button is only 28 wide, so
        // that the free range reads along one row: button to 44, box from 46 to 82, its unit at
        // 86, second box from 104 to 140, unit at 144.
        RegisterDialogResource(
            "BD_PARAMVERIFICATION",
            {A_TRADUIRE("Dialogue", "Vérifier la routine"),
             280,
             182,
             {
                 {C::Static, -1,
                  A_TRADUIRE("Dialogue", "Distance minimale entre deux CV (m, bout d'aile à bout d'aile) :"),
                  8, 8, 220, 10},
                 {C::Edit, IdParamDistance, "", 232, 6, 40, 12},
                 {C::Static, -1, A_TRADUIRE("Dialogue", "Distance minimale entre les lignes (m) :"), 8, 24,
                  220, 10},
                 {C::Edit, IdParamDistanceLignes, "", 232, 22, 40, 12},
                 {C::Static, -1, A_TRADUIRE("Dialogue", "Vitesse minimale (m/s) :"), 8, 40, 220, 10},
                 {C::Edit, IdParamVitesseMin, "", 232, 38, 40, 12},
                 {C::Static, -1, A_TRADUIRE("Dialogue", "Vitesse maximale (m/s) :"), 8, 56, 220, 10},
                 {C::Edit, IdParamVitesseMax, "", 232, 54, 40, 12},
                 {C::Static, -1,
                  A_TRADUIRE("Dialogue", "Écart de vitesse maximal d'un élément au suivant (m/s) :"), 8, 72,
                  220, 10},
                 {C::Edit, IdParamEcartVitesse, "", 232, 70, 40, 12},
                 {C::Static, -1, A_TRADUIRE("Dialogue", "Durée de compétition :"), 8, 92, 220, 10},
                 {C::RadioButton, IdParamSansDuree, A_TRADUIRE("Dialogue", "Aucune"), 16, 104, 60, 12},
                 {C::RadioButton, IdParamDuree1a3, A_TRADUIRE("Dialogue", "1 à 3 min"), 80, 104, 60, 12},
                 {C::RadioButton, IdParamDuree2a4, A_TRADUIRE("Dialogue", "2 à 4 min"), 144, 104, 60, 12},
                 {C::RadioButton, IdParamDureeLibre, A_TRADUIRE("Dialogue", "De"), 16, 120, 28, 12},
                 {C::Edit, IdParamDureeMin, "", 46, 120, 36, 12},
                 {C::Static, -1, A_TRADUIRE("Dialogue", "s à"), 86, 122, 16, 10},
                 {C::Edit, IdParamDureeMax, "", 104, 120, 36, 12},
                 {C::Static, -1, A_TRADUIRE("Dialogue", "s"), 144, 122, 10, 10},
                 {C::PushButton, IDOK, "OK", 82, 158, 50, 14},
                 {C::PushButton, IDCANCEL, A_TRADUIRE("Dialogue", "Annuler"), 148, 158, 50, 14},
             }});
        return true;
    }();
    (void)fait;
}
