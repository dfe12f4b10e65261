/*
 * Builds the template of the file-insertion dialog in two stages: a fixed table with the time and
 * position options, then one label and edit box per kite added by a loop, with the buttons last.
 * The finished template is passed to RegisterDialogResource.
 */
#include "resources/BD_INSERERFIC.h"

#include "platform/owl/DialogResource.h"
#include "platform/win/Traduction.h"
#include "platform/win/WinConst.h"

void RegisterBD_INSERERFIC() {
    static const bool fait = [] {
        using C = TDialogControlResource;
        // One label per turn of the loop below, which indexes this table by k; the two counts must
        // change together.
        static const char* const labels[] = {
            A_TRADUIRE("Dialogue", "- CV N°1     : "), A_TRADUIRE("Dialogue", "- CV N°2     : "),
            A_TRADUIRE("Dialogue", "- CV N°3     : "), A_TRADUIRE("Dialogue", "- CV N°4     : "),
            A_TRADUIRE("Dialogue", "- CV N°5     : "), A_TRADUIRE("Dialogue", "- CV N°6     : ")};
        // Held in a variable, unlike a template written whole in the call, because the kite rows
        // are appended to its controls before it is registered.
        TDialogResource dialogue{
            A_TRADUIRE("Dialogue", "Insérer Fichier"),
            190,
            230,
            {
                {C::RadioButton, IdInsererConserver, A_TRADUIRE("Dialogue", "conserver les temps"), 10, 8,
                 140, 12},
                {C::RadioButton, IdInsererDecalerCalcul,
                 A_TRADUIRE("Dialogue", "décaler les temps ( par calcul ) "), 10, 22, 150, 12},
                {C::RadioButton, IdInsererDecalerDe, A_TRADUIRE("Dialogue", "décaler temps de  :"), 10, 36,
                 82, 12},
                {C::Edit, IdInsererDecalTemps, "", 96, 36, 44, 12},
                {C::Static, -1, A_TRADUIRE("Dialogue", "* Décalage en x :"), 10, 58, 76, 10},
                {C::Edit, IdInsererDecalX, "", 96, 56, 44, 12},
                {C::Static, -1, A_TRADUIRE("Dialogue", "* Décalage en y :"), 10, 74, 76, 10},
                {C::Edit, IdInsererDecalY, "", 96, 72, 44, 12},
                {C::Static, -1, A_TRADUIRE("Dialogue", "Fichier en cours -  Fichier inséré"), 10, 94, 170,
                 10},
                {C::Static, -1, A_TRADUIRE("Dialogue", "( 0 : ce CV ne reçoit rien du fichier )"), 10, 106,
                 170, 10},
            }};
        // Rows are 14 apart. For k = 5 the label is at 194 and the box runs from 192 to 204, just
        // above the buttons at 210, so a seventh row would need them moved and the dialog made
        // taller.
        for (int k = 0; k < 6; ++k) {
            dialogue.controls.push_back({C::Static, IdInsererLabelCV + k, labels[k], 10, 124 + 14 * k, 76, 10});
            // The box ids run from 591 to 596 and the label ids from 601 to 606; beyond ten rows
            // the two ranges would meet.
            dialogue.controls.push_back({C::Edit, IdInsererCorresp + k, "", 96, 122 + 14 * k, 44, 12});
        }
        dialogue.controls.push_back({C::PushButton, IDOK, "OK", 34, 210, 50, 14});
        dialogue.controls.push_back(
            {C::PushButton, IDCANCEL, A_TRADUIRE("Dialogue", "Annuler"), 106, 210, 50, 14});
        RegisterDialogResource("BD_INSERERFIC", dialogue);
        return true;
    }();
    (void)fait;
}
