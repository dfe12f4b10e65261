#include "editor/TFenDessin.h"

#include <algorithm>

#include "editor/TFenCadre2.h"
#include "editor/TImpression.h"
#include "elements/Elt.h"
#include "model/Routine.h"
#include "platform/owl/TClientDC.h"
#include "resources/Commandes.h"

namespace {

// Under every kite's colour, and apart from the check's dark red marks.
constexpr TColor CouleurSurvol(255, 190, 0);
constexpr int LargeurSurvol = 3;

bool EstModeSynchro(int fonction) {
    return fonction == static_cast<int>(CM_AJOUTSYNCHRO) || fonction == static_cast<int>(CM_SUPPRSYNCHRO);
}

} // namespace

TElt* TFenDessin::EltSynchroSous(TDC& dc, const TPoint& point) {
    if (TabLElt[nCV].IsVide())
        return nullptr;
    const auto touche = [&](TElt* x) { return x->Clicp2(dc, NumFeuille, point); };
    // A manoeuvre in place is drawn over the end of the path before it: where both lie under the
    // mouse, its symbol is what the user points at. The current element is drawn over the others.
    if (pEltCourant && pEltCourant->SurPlace && touche(pEltCourant))
        return pEltCourant;
    if (TElt* e = RechercheCyclique(DepartRecherche(), [&](TElt* x) { return x->SurPlace && touche(x); })) {
        // Of manoeuvres following one another on one point, the last is drawn on top.
        for (TElt* s = e->GetEltSuivant(); s && s->SurPlace && touche(s); s = s->GetEltSuivant())
            e = s;
        return e;
    }
    return RechercheCyclique(DepartRecherche(), touche);
}

void TFenDessin::MontreSurvol() {
    if (!SourisSurFeuille && !pEltSurvol && RectSurvol.IsEmpty())
        return;
    TClientDC dc(*this);
    SetEchelle(dc);
    pEltSurvol = SourisSurFeuille && EstModeSynchro(Fonction) ? EltSynchroSous(dc, PointSurvol) : nullptr;
    TRect rect;
    if (pEltSurvol) {
        rect = pEltSurvol->GetRectPeinture(dc);
        rect.Inflate(LargeurSurvol + 1, LargeurSurvol + 1);
    }
    if (rect == RectSurvol)
        return;
    if (!RectSurvol.IsEmpty())
        InvalidateRect(RectSurvol, true);
    if (!rect.IsEmpty())
        InvalidateRect(rect, true);
    RectSurvol = rect;
}

void TFenDessin::PeintSurvol(TDC& dc) {
    if (!pEltSurvol || Imp.bImpression || !EstModeSynchro(Fonction))
        return;
    // Only an element still on this sheet: the one under the mouse may have gone since.
    bool present = false;
    for (int k = 0; k < nbCV && k < NbMaxCV && !present; ++k) {
        const std::vector<TElt*>& elts = EltsPeints.DuCV(k);
        present = std::find(elts.begin(), elts.end(), pEltSurvol) != elts.end();
    }
    if (!present)
        return;
    dc.SetHalo(CouleurSurvol, LargeurSurvol);
    pEltSurvol->Paint(dc, NumFeuille, false);
    dc.SetHalo(CouleurSurvol, 0);
    dc.SelectStockObject(BLACK_PEN);
    SetEchelle(dc);
}

void TFenDessin::EvMouseLeave() {
    SourisSurFeuille = false;
    MontreSurvol();
}
