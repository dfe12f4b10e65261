#include "editor/TFenDessin.h"

#include "editor/TImpression.h"
#include "elements/Elt.h"

namespace {

// A pale blue under the dotted pen: apart from the black grid, every kite's colour and the
// amber of the element a synchronisation click would take.
constexpr TColor CouleurSurlignage(185, 215, 255);
constexpr int LargeurSurlignage = 2;
// The halo reaches this far past what the element paints.
constexpr int MargeSurlignage = LargeurSurlignage + 1;

} // namespace

void TFenDessin::PourEltsMarques(const std::function<void(TElt*, bool)>& f) {
    if (pEltCourant)
        f(pEltCourant, false);
    if (pEltCourant2)
        for (TElt* e = pEltCourant2; e && e != pEltCourant; e = e->GetEltSuivant())
            f(e, true);
}

void TFenDessin::PeintSurlignage(TDC& dc) {
    if (Imp.bImpression || (!pEltCourant && !pEltCourant2))
        return;
    dc.SetHalo(CouleurSurlignage, LargeurSurlignage);
    PourEltsMarques([&](TElt* e, bool enSelection) {
        if (!e->pFen || e->pFen->NumFeuille != NumFeuille)
            return;
        TRect r = e->GetRectPeinture(dc);
        if (!r.IsEmpty() && dc.MeetsPaintRect(r.Inflate(MargeSurlignage, MargeSurlignage)))
            e->Paint(dc, NumFeuille, enSelection);
    });
    dc.SetHalo(CouleurSurlignage, 0);
    dc.SelectStockObject(BLACK_PEN);
    SetEchelle(dc);
}

void TFenDessin::PaintMarque(TDC& dc, TElt* e, bool enSelection) {
    if (!Imp.bImpression)
        dc.SetBkColor(CouleurSurlignage);
    PaintSiVisible(dc, e, enSelection, Imp.bImpression ? 0 : MargeSurlignage);
    dc.SetBkColor(TColor::White);
}
