#pragma once

#include <string>

#include "model/Terrain.h"
#include "platform/owl/TDialog.h"

class TEdit;

// "Terrain…" ("BD_TERRAIN"): the field in metres, the unit shown. OK takes the fields into
// *terrain when each is a length that fits; else *terrain stays and Erreur names the first field
// that does not.
class TBD_Terrain : public TDialog {
public:
    TBD_Terrain(TWindow* parent, TTerrain* terrain);

    void SetupWindow() override;
    void CmOk() override;

    std::string Erreur;

private:
    TTerrain* Terrain;
    TEdit* Lignes;
    TEdit* Envergure;
    TEdit* EcartPilotes;
};
