/*
 * Describes the paste dialog as a table of controls, in the order mode buttons, time offset, OK
 * and cancel, and hands it to RegisterDialogResource under its name. The texts stay French here,
 * since A_TRADUIRE only marks them and leaves the literal as it is.
 */
#include "resources/BD_COLLER.h"

#include "platform/owl/DialogResource.h"
#include "platform/win/Traduction.h"
#include "platform/win/WinConst.h"

void RegisterBD_COLLER() {
    // The initialiser of a local static runs once, even when threads make the first call together,
    // so the template is registered a single time.
    static const bool fait = [] {
        using C = TDialogControlResource;
        // The radio buttons are 12 high and 14 apart (8, 22, 36, 50, 64), which leaves 2 between
        // them; a new mode moves the offset row and the buttons down.
        RegisterDialogResource(
            "BD_COLLER",
            {A_TRADUIRE("Dialogue", "Coller"),
             190,
             132,
             {
                 {C::RadioButton, IdCollerMemesPoints,
                  A_TRADUIRE("Dialogue", "Mêmes points (Ex : poursuite)"), 12, 8, 170, 12},
                 {C::RadioButton, IdCollerParalleles, A_TRADUIRE("Dialogue", "Trajectoires parallèles"), 12,
                  22, 170, 12},
                 {C::RadioButton, IdCollerSymetriqueX, A_TRADUIRE("Dialogue", "Trajectoires symétriques / x"),
                  12, 36, 170, 12},
                 {C::RadioButton, IdCollerSymetriqueY, A_TRADUIRE("Dialogue", "Trajectoires symétriques / y"),
                  12, 50, 170, 12},
                 {C::RadioButton, IdCollerSymetriquePoint,
                  A_TRADUIRE("Dialogue", "Trajectoires symétriques / point"), 12, 64, 170, 12},
                 {C::Static, -1, A_TRADUIRE("Dialogue", "Décalage de temps : "), 12, 84, 70, 10},
                 {C::Edit, IdCollerDecalage, "", 84, 82, 40, 12},
                 {C::Static, -1, A_TRADUIRE("Dialogue", "1/100 s"), 128, 84, 40, 10},
                 {C::Static, -1, A_TRADUIRE("Dialogue", "( pour poursuite  t <> 0)"), 12, 98, 170, 10},
                 {C::PushButton, IDOK, "OK", 36, 112, 50, 14},
                 {C::PushButton, IDCANCEL, A_TRADUIRE("Dialogue", "Annuler"), 104, 112, 50, 14},
             }});
        return true;
    }();
    (void)fait;
}
