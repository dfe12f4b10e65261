/*
 * Registers the template of the field's dialog: three labelled measures in metres, a fixed note
 * giving the length of one sheet unit, and the two buttons. The static keeps the registration to
 * one run per program.
 */
#include "resources/BD_TERRAIN.h"

#include "platform/owl/DialogResource.h"
#include "platform/win/Traduction.h"
#include "platform/win/WinConst.h"

void RegisterBD_TERRAIN() {
    static const bool fait = [] {
        using C = TDialogControlResource;
        // Labels end at 148 and boxes start at 150, so a longer translation has to fit in 140
        // units. The labels share the id -1 and cannot be told apart by id; only the boxes and
        // buttons can.
        RegisterDialogResource(
            "BD_TERRAIN",
            {A_TRADUIRE("Dialogue", "Terrain"),
             200,
             104,
             {
                 {C::Static, -1, A_TRADUIRE("Dialogue", "Longueur des lignes (m) :"), 8, 8, 140, 10},
                 {C::Edit, IdTerrainLignes, "", 150, 6, 40, 12},
                 {C::Static, -1, A_TRADUIRE("Dialogue", "Envergure des CV (m) :"), 8, 24, 140, 10},
                 {C::Edit, IdTerrainEnvergure, "", 150, 22, 40, 12},
                 {C::Static, -1, A_TRADUIRE("Dialogue", "Écart entre deux pilotes (m) :"), 8, 40, 140, 10},
                 {C::Edit, IdTerrainEcartPilotes, "", 150, 38, 40, 12},
                 {C::Static, -1, A_TRADUIRE("Dialogue", "1 unité de la feuille = 0,3 m"), 8, 58, 180, 10},
                 {C::PushButton, IDOK, "OK", 42, 82, 50, 14},
                 {C::PushButton, IDCANCEL, A_TRADUIRE("Dialogue", "Annuler"), 108, 82, 50, 14},
             }});
        return true;
    }();
    (void)fait;
}
