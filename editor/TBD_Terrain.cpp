/*
 * Edits the field's three lengths: SetupWindow shows them, and CmOk reads them into a copy that
 * replaces *Terrain only if all of them pass.
 */
#include "editor/TBD_Terrain.h"

#include "demo3d/RapportVerification.h"
#include "editor/TBD_ParamVerification.h"
#include "platform/owl/TEdit.h"
#include "platform/win/Traduction.h"
#include "resources/BD_TERRAIN.h"

namespace {

constexpr unsigned LongueurEdit = 10;

} // namespace

TBD_Terrain::TBD_Terrain(TWindow* parent, TTerrain* terrain)
    : TDialog(parent, "BD_TERRAIN"), Terrain(terrain), Lignes(new TEdit(this, IdTerrainLignes, LongueurEdit)),
      Envergure(new TEdit(this, IdTerrainEnvergure, LongueurEdit)),
      EcartPilotes(new TEdit(this, IdTerrainEcartPilotes, LongueurEdit)) {}

void TBD_Terrain::SetupWindow() {
    TDialog::SetupWindow();
    Lignes->SetText(Decimal(Terrain->LongueurLignes).c_str());
    Envergure->SetText(Decimal(Terrain->Envergure).c_str());
    EcartPilotes->SetText(Decimal(Terrain->EcartPilotes).c_str());
}

void TBD_Terrain::CmOk() {
    TTerrain t = *Terrain;
    Erreur.clear();
    // The else-if chain stops at the first refusal, which Erreur names. LitNombre lets zero
    // through, so line length and wingspan need their own test; the pilots may stand 0 apart.
    if (!LitNombre(*Lignes, &t.LongueurLignes) || t.LongueurLignes <= 0)
        Erreur = Traduit("Message", "longueur des lignes");
    else if (!LitNombre(*Envergure, &t.Envergure) || t.Envergure <= 0)
        Erreur = Traduit("Message", "envergure");
    else if (!LitNombre(*EcartPilotes, &t.EcartPilotes))
        Erreur = Traduit("Message", "écart entre les pilotes");
    if (Erreur.empty())
        *Terrain = t;
    TDialog::CmOk();
}
