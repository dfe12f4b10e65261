#include "editor/TFenDessinVerification.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "demo3d/TVerification.h"
#include "editor/TBD_Verification.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "editor/TFenListe.h"
#include "elements/Elt.h"
#include "model/Routine.h"
#include "platform/owl/ProgressDialog.h"
#include "platform/owl/TClientDC.h"
#include "platform/owl/TInputDialog.h"
#include "platform/owl/TStatusBar.h"
#include "platform/owl/TTabControl.h"
#include "platform/win/Strings.h"

namespace {

// Kept from one check to the next, as the dialogs' choices are.
float DistanceVerification = 10;

// The distance typed, when it is a distance.
bool LitDistance(const char* texte, float* distance) {
    char* fin = nullptr;
    const float d = std::strtof(texte, &fin);
    if (fin == texte || !std::isfinite(d) || d < 0)
        return false;
    *distance = d;
    return true;
}

struct TLigne {
    std::string Texte;
    TElt* pElt;
};

std::vector<TLigne> Rapport(const TVerification& v) {
    std::vector<TLigne> lignes;
    if (v.nbCV == 0)
        lignes.push_back({"Aucun CV dans la routine", nullptr});
    for (int i = 0; i < v.nbCV; ++i) {
        const int n = v.Vrilles(i);
        if (!v.APiste(i))
            lignes.push_back({FormatString("CV%d : pas de trajectoire", i + 1), nullptr});
        else if (n == 0)
            lignes.push_back({FormatString("CV%d : aucune vrille", i + 1), v.EltVrilles(i)});
        else
            lignes.push_back(
                {FormatString("CV%d : %+d vrille%s", i + 1, n, std::abs(n) > 1 ? "s" : ""), v.EltVrilles(i)});
    }
    if (v.Rapprochements().empty()) {
        lignes.push_back({FormatString("Aucun rapprochement à moins de %g", v.DistanceMin), nullptr});
        return lignes;
    }
    lignes.push_back({FormatString("Rapprochements à moins de %g :", v.DistanceMin), nullptr});
    for (const TRapprochement& r : v.Rapprochements())
        lignes.push_back(
            {FormatString("CV%d - CV%d à %.1f : t = %ld, feuille %d", r.CV1 + 1, r.CV2 + 1, r.Distance,
                          std::lround(r.Temps), r.pElt && r.pElt->pFen ? r.pElt->pFen->NumFeuille : 0),
             r.pElt});
    return lignes;
}

} // namespace

void VerifieRoutine(TFenDessin& feuille) {
    // What is checked is the routine as drawn: no element following the mouse.
    feuille.Echap();
    TFenCadre2& cadre = *feuille.pFenCadre;
    char texte[32];
    std::snprintf(texte, sizeof texte, "%g", DistanceVerification);
    if (TInputDialog(&cadre, "Vérifier la routine", "Distance minimale entre deux CV :", texte, sizeof texte)
            .Execute() != IDOK)
        return;
    if (!LitDistance(texte, &DistanceVerification)) {
        feuille.MessageErreur("Vérification : distance incorrecte");
        return;
    }
    TVerification verification(TabLElt, nbCV, DistanceVerification);
    if (!RunWithProgress(
            &cadre, "Vérification de la routine...", "Vérifier la routine",
            [&] { return verification.Etape(); }, [&] { return verification.Progression(); })) {
        cadre.StatusBar->SetText("- Vérification annulée -");
        return;
    }
    cadre.StatusBar->SetText("- Vérification de la routine -");
    const std::vector<TLigne> lignes = Rapport(verification);
    std::vector<std::string> textes;
    for (const TLigne& l : lignes)
        textes.push_back(l.Texte);
    TBD_Verification(&cadre, "BD_VERIFICATION", textes, [&](int i) {
        MontreElement(cadre, lignes[i].pElt);
    }).Execute();
}

void MontreElement(TFenCadre2& cadre, TElt* e) {
    auto* feuille = e ? dynamic_cast<TFenDessin*>(e->pFen) : nullptr;
    if (!feuille)
        return;
    if (feuille != cadre.pFenDesActive) {
        cadre.Onglets->SetSel(feuille->NumFeuille - 1);
        cadre.TabSelChange();
    }
    TClientDC dc(*feuille);
    feuille->SetEchelle(dc);
    // The selected range goes, as for a click on an element.
    for (TElt* x = TFenDessin::pEltCourant2; x && x != TFenDessin::pEltCourant; x = x->GetEltSuivant())
        x->Invalid(dc, false, 0);
    TFenDessin::pEltCourant2 = nullptr;
    if (TFenDessin::pEltCourant && TFenDessin::pEltCourant != e) {
        TFenDessin::pEltCourant->Invalid(dc, true, 2);
        TFenDessin::pEltCourant->InvalidSynchro(dc);
    }
    TFenDessin::pEltCourant = e;
    e->Invalid(dc, true, 2);
    e->InvalidSynchro(dc);
    feuille->pFenListe->ScrollBD(e);
}
