/*
 * Shows the settings of the routine check in edit fields and four duration buttons, and reads them
 * back. SetupWindow fills the controls from *Param; CmOk parses them into a copy that replaces
 * *Param only while Erreur is empty, so a refused field never leaves the settings half changed.
 */
#include "editor/TBD_ParamVerification.h"

#include <cmath>
#include <cstdlib>

#include "demo3d/RapportVerification.h"
#include "platform/owl/TEdit.h"
#include "platform/owl/TRadioButton.h"
#include "platform/win/Traduction.h"
#include "resources/BD_PARAMVERIFICATION.h"

namespace {

constexpr unsigned LongueurEdit = 10;
// The competition lengths offered, in seconds.
constexpr float Durees[][2] = {{0, 0}, {60, 180}, {120, 240}};

} // namespace

bool LitNombre(const TEdit& edit, float* valeur) {
    // A decimal comma becomes a point first: "2,5" gives 2.5, where strtof in the C locale would
    // stop after the 2.
    std::string texte = edit.GetText();
    for (char& c : texte)
        if (c == ',')
            c = '.';
    char* fin = nullptr;
    const float v = std::strtof(texte.c_str(), &fin);
    while (fin && *fin == ' ')
        ++fin;
    // An empty field leaves fin at the start, and "12 m" leaves text after the spaces; both are
    // refused. Zero passes, and *valeur is written only on success.
    if (fin == texte.c_str() || (fin && *fin) || !std::isfinite(v) || v < 0)
        return false;
    *valeur = v;
    return true;
}

TBD_ParamVerification::TBD_ParamVerification(TWindow* parent, TParamVerification* param)
    : TDialog(parent, "BD_PARAMVERIFICATION"), Param(param),
      Distance(new TEdit(this, IdParamDistance, LongueurEdit)),
      DistanceLignes(new TEdit(this, IdParamDistanceLignes, LongueurEdit)),
      VitesseMin(new TEdit(this, IdParamVitesseMin, LongueurEdit)),
      VitesseMax(new TEdit(this, IdParamVitesseMax, LongueurEdit)),
      EcartVitesse(new TEdit(this, IdParamEcartVitesse, LongueurEdit)),
      DureeMin(new TEdit(this, IdParamDureeMin, LongueurEdit)), DureeMax(new TEdit(this, IdParamDureeMax, LongueurEdit)) {
    // The four button identifiers must be consecutive, in the order of the presets, with the typed
    // duration last.
    for (int i = 0; i < 4; ++i)
        Durees[i] = new TRadioButton(this, IdParamSansDuree + i);
}

void TBD_ParamVerification::SetupWindow() {
    TDialog::SetupWindow();
    Distance->SetText(Decimal(Param->DistanceMin).c_str());
    DistanceLignes->SetText(Decimal(Param->DistanceLignes).c_str());
    VitesseMin->SetText(Decimal(Param->VitesseMin).c_str());
    VitesseMax->SetText(Decimal(Param->VitesseMax).c_str());
    EcartVitesse->SetText(Decimal(Param->EcartVitesse).c_str());
    // 3 stands for a typed duration and stays when no preset matches both bounds: 60 and 180 give
    // 1, 60 and 200 leave 3. ::Durees is the table of presets, Durees the member buttons.
    int choix = 3;
    for (int i = 0; i < 3; ++i)
        if (Param->DureeMin == ::Durees[i][0] && Param->DureeMax == ::Durees[i][1])
            choix = i;
    for (int i = 0; i < 4; ++i)
        Durees[i]->SetCheck(i == choix ? BF_CHECKED : BF_UNCHECKED);
    DureeMin->SetText(Decimal(choix == 3 ? Param->DureeMin : 150).c_str());
    DureeMax->SetText(Decimal(choix == 3 ? Param->DureeMax : 240).c_str());
}

void TBD_ParamVerification::CmOk() {
    TParamVerification p = *Param;
    const std::pair<TEdit*, float*> champs[] = {
        {Distance, &p.DistanceMin},         {DistanceLignes, &p.DistanceLignes}, {VitesseMin, &p.VitesseMin},
        {VitesseMax, &p.VitesseMax},        {EcartVitesse, &p.EcartVitesse},
    };
    // Same order as champs: the loop below uses one index for both.
    const char* noms[] = {
        A_TRADUIRE("Message", "distance entre CV"), A_TRADUIRE("Message", "distance entre lignes"),
        A_TRADUIRE("Message", "vitesse minimale"), A_TRADUIRE("Message", "vitesse maximale"),
        A_TRADUIRE("Message", "écart de vitesse")};
    Erreur.clear();
    for (int i = 0; i < 5 && Erreur.empty(); ++i)
        if (!LitNombre(*champs[i].first, champs[i].second))
            Erreur = Traduit("Message", noms[i]);
    if (Erreur.empty() && p.VitesseMin > p.VitesseMax)
        Erreur = Traduit("Message", "vitesse minimale");
    for (int i = 0; i < 3; ++i)
        if (Durees[i]->GetCheck() == BF_CHECKED) {
            p.DureeMin = ::Durees[i][0];
            p.DureeMax = ::Durees[i][1];
        }
    // The typed bounds are read only when nothing was refused before, so Erreur keeps the first
    // refusal. Equal bounds pass.
    if (Durees[3]->GetCheck() == BF_CHECKED && Erreur.empty() &&
        (!LitNombre(*DureeMin, &p.DureeMin) || !LitNombre(*DureeMax, &p.DureeMax) || p.DureeMax <= 0 || p.DureeMin > p.DureeMax))
        Erreur = Traduit("Message", "durée de compétition");
    if (Erreur.empty())
        *Param = p;
    // Called after a refusal too; the caller learns of it from Erreur alone.
    TDialog::CmOk();
}
