/*
 * Asks how a routine file is to be inserted: how its times are treated, an x and y offset, and
 * which kite of the file goes to each kite of the routine. SetupWindow fills the controls from
 * Param. CmOk reads the offsets and kite numbers into locals, checks them, and writes Param only
 * when all the checks pass. A refused entry shows a message and returns before TDialog::CmOk, so
 * the dialog stays open for a correction.
 */
#include "editor/TBD_InsererFic.h"

#include "platform/win/SaisieNombre.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>

#include "platform/owl/EnableWindow.h"
#include "platform/owl/TEdit.h"
#include "platform/owl/TRadioButton.h"
#include "platform/owl/TStatic.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"
#include "platform/win/WinConst.h"
#include "resources/BD_INSERERFIC.h"

namespace {

constexpr unsigned LongueurEdit = 10;
// The limit holds in both directions and is included: -100 and 100 are accepted, 101 is refused.
constexpr int DecalageMax = 100;

// The whole number an entry holds; the value is kept when it holds none.
int32 LitNombre(const std::string& texte, int32 valeur) {
    long long n = 0;
    return LitSaisieEntiere(texte, INT32_MAX, n) == TSaisie::Lue ? static_cast<int32>(n) : valeur;
}

} // namespace

TBD_InsererFic::TBD_InsererFic(TWindow* parent, const char* ressource, ParamTBDInsererFic* param)
    : TDialog(parent, ressource), Param(param), BoutonConserver(new TRadioButton(this, IdInsererConserver)),
      BoutonDecalerCalcul(new TRadioButton(this, IdInsererDecalerCalcul)),
      BoutonDecalerDe(new TRadioButton(this, IdInsererDecalerDe)),
      EditDecalTemps(new TEdit(this, IdInsererDecalTemps, LongueurEdit)),
      EditDecalX(new TEdit(this, IdInsererDecalX, LongueurEdit)),
      EditDecalY(new TEdit(this, IdInsererDecalY, LongueurEdit)) {
    // A label and a field are made for each of the NbMaxCV possible kites, with consecutive ids,
    // so k serves as both the array index and the id offset.
    for (int k = 0; k < NbMaxCV; ++k) {
        LabelCV[k] = new TStatic(this, IdInsererLabelCV + k);
        EditCorresp[k] = new TEdit(this, IdInsererCorresp + k, LongueurEdit);
    }
}

void TBD_InsererFic::SetupWindow() {
    TDialog::SetupWindow();
    BoutonConserver->SetCheck(Param->Conserver ? BF_CHECKED : BF_UNCHECKED);
    BoutonDecalerCalcul->SetCheck(Param->DecalerCalcul ? BF_CHECKED : BF_UNCHECKED);
    BoutonDecalerDe->SetCheck(Param->DecalerDe ? BF_CHECKED : BF_UNCHECKED);
    EditDecalX->SetText(FormatString("%d", Param->DecalX).c_str());
    EditDecalY->SetText(FormatString("%d", Param->DecalY).c_str());
    EditDecalTemps->SetText(FormatString("%d", Param->DecalTemps).c_str());
    for (int k = 0; k < NbMaxCV; ++k) {
        EditCorresp[k]->SetText(FormatString("%d", Param->Corresp[k]).c_str());
        // Rows beyond the routine's nbCV kites are filled but disabled.
        EnableWindow(*EditCorresp[k], k < nbCV);
        EnableWindow(*LabelCV[k], k < nbCV);
    }
}

void TBD_InsererFic::Refuse(const char* texte, const char* legende) {
    MessageBox(this, texte, legende, MB_OK);
}

void TBD_InsererFic::CmOk() {
    // An entry that holds no number falls back to the earlier value, which then goes through the
    // same checks as a typed one.
    const int32 x = LitNombre(EditDecalX->GetText(), Param->DecalX);
    const int32 y = LitNombre(EditDecalY->GetText(), Param->DecalY);
    // corresp[k] is the file's kite for kite k + 1 of the routine. All NbMaxCV entries are read,
    // but only the first nbCV are checked, because the others are disabled.
    int32 corresp[NbMaxCV];
    for (int k = 0; k < NbMaxCV; ++k)
        corresp[k] = LitNombre(EditCorresp[k]->GetText(), Param->Corresp[k]);

    if (x < -DecalageMax || x > DecalageMax) {
        Refuse("Décalage en x hors limites !!!", "Pb Insérer Fichier");
        return;
    }
    if (y < -DecalageMax || y > DecalageMax) {
        Refuse("Décalage en y hors limites !!!", "Pb Insérer Fichier");
        return;
    }
    const char* legende = "Insérer Fichier Routine";
    // 0 leaves a kite of the routine without anything from the file.
    for (int k = 0; k < nbCV; ++k)
        if (corresp[k] < 0) {
            Refuse(FormatString(
                       Traduit("Message",
                               " Erreur de correspondance : N° CV inséré trop faible pour le CV N° %d ! ")
                           .c_str(),
                       k + 1)
                       .c_str(),
                   legende);
            return;
        }
    // With a file of 4 kites, 4 is accepted and 5 is refused. The message gives the routine's kite
    // counted from 1 and the highest number allowed.
    for (int k = 0; k < nbCV; ++k)
        if (corresp[k] > Param->NbCVFichier) {
            // No-break spaces: the box wraps a long line between words, never inside the maximum.
            Refuse(
                FormatString(Traduit("Message",
                                     " Erreur de correspondance : N° CV inséré trop élevé pour le CV N° %d ! "
                                     "(\u00a0max\u00a0=\u00a0%d\u00a0)")
                                 .c_str(),
                             k + 1, Param->NbCVFichier)
                    .c_str(),
                legende);
            return;
        }
    // Each pair is compared once, and 0 may be repeated. The entries 2, 0, 2 are refused with a
    // message naming kites 1 and 3, while 0, 0, 1 passes.
    for (int k = 1; k < nbCV; ++k)
        for (int j = 0; j < k; ++j)
            if (corresp[j] != 0 && corresp[j] == corresp[k]) {
                Refuse(FormatString(
                           Traduit("Message",
                                   " Erreur de correspondance : N° CV identiques pour les CV N° %d et %d !")
                               .c_str(),
                           j + 1, k + 1)
                           .c_str(),
                       legende);
                return;
            }

    // Nothing can be refused from here on, so Param receives the entries together and never a mix
    // of accepted and refused ones.
    Param->DecalX = x;
    Param->DecalY = y;
    std::copy(corresp, corresp + NbMaxCV, Param->Corresp);
    // The time offset has no limit of its own here; without a number the earlier one is kept.
    Param->DecalTemps = LitNombre(EditDecalTemps->GetText(), Param->DecalTemps);
    Param->Conserver = BoutonConserver->GetCheck() == BF_CHECKED;
    Param->DecalerCalcul = BoutonDecalerCalcul->GetCheck() == BF_CHECKED;
    // Derived from the other two choices instead of read from its button, so one of the three
    // modes is set even if no button is checked.
    Param->DecalerDe = !Param->Conserver && !Param->DecalerCalcul;
    TDialog::CmOk();
}
