/*
 * Describes the paste dialog as a table of rows (kind, id, text, x, y, width, height) and
 * registers it under its name.
 */
#include "resources/BD_COLLER.h"

#include "platform/owl/DialogResource.h"
#include "platform/win/WinConst.h"

void RegisterBD_COLLER() {
    // A local static is initialised the first time control passes here, so the lambda registers
    // the template once; later calls find it done and skip it.
    static const bool fait = [] {
        using C = TDialogControlResource;
        // Fixed labels share the id -1, while the radio buttons, the edit box and the push buttons
        // each have an id of their own.
        RegisterDialogResource(
            "BD_COLLER",
            {"Coller",
             190,
             132,
             {
                 {C::RadioButton, IdCollerMemesPoints, "Mêmes points (Ex : poursuite)", 12, 8, 170, 12},
                 {C::RadioButton, IdCollerParalleles, "Trajectoires parallèles", 12, 22, 170, 12},
                 {C::RadioButton, IdCollerSymetriqueX, "Trajectoires symétriques / x", 12, 36, 170, 12},
                 {C::RadioButton, IdCollerSymetriqueY, "Trajectoires symétriques / y", 12, 50, 170, 12},
                 {C::RadioButton, IdCollerSymetriquePoint, "Trajectoires symétriques / point", 12, 64, 170, 12},
                 {C::Static, -1, "Décalage de temps : ", 12, 84, 70, 10},
                 {C::Edit, IdCollerDecalage, "", 84, 82, 40, 12},
                 {C::Static, -1, "1/100 s", 128, 84, 40, 10},
                 {C::Static, -1, "( pour poursuite  t <> 0)", 12, 98, 170, 10},
                 {C::PushButton, IDOK, "OK", 36, 112, 50, 14},
                 {C::PushButton, IDCANCEL, "Annuler", 104, 112, 50, 14},
             }});
        return true;
    }();
    (void)fait;
}
