/*
 * Stacks the property bars in one scrolled column and keeps the scroll ranges in step with them.
 * Empile is the centre: resizing, scrolling and ScrollBD all go through it, and it places each bar
 * at its height in the stack less the scroll offset. It also measures the widest bar placed, so
 * AjusteLargeur must run after it to size the horizontal range. The wheel and MontreControle only
 * move the scroller, whose handler then places the bars again.
 */
#include "editor/TFenListe.h"

#include <algorithm>

#include "editor/TBDElt.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "elements/Elt.h"
#include "elements/TBD.h"
#include "model/Routine.h"
#include "platform/owl/TScroller.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"
#include "platform/win/WinConst.h"

namespace {

// Pixels left below each kite's group of bars, added even for a kite without elements.
constexpr int EcartCV = 5;

} // namespace

TFenListe::TFenListe(TFenCadre2* cadre) : TWindow(cadre), pFenCadre(cadre) {
    SetBkgndColor(TColor::White);
    Scroller = new TScroller(this, 20, 17, 40, 35);
    // Bars are built once they come into view: a scroll places them again.
    Scroller->SetScrolledHandler([this] { Empile(nullptr, nullptr); });
}

void TFenListe::EvSize(unsigned sizeType, const TSize& size) {
    TWindow::EvSize(sizeType, size);
    Scroller->ShowScrollBar(TScroller::Vertical, true);
    // A taller pane shows bars that were not built yet.
    Empile(nullptr, nullptr);
    // Comes after Empile, which has just recomputed LargeurBarres.
    AjusteLargeur();
}

void TFenListe::AjusteLargeur() {
    const int visible = GetClientRect().Width();
    const bool large = LargeurBarres > visible;
    if (large != Scroller->IsScrollBarVisible(TScroller::Horizontal))
        Scroller->ShowScrollBar(TScroller::Horizontal, large);
    const int unite = Scroller->XUnit;
    // Rounded up so that the last pixels can be reached: bars 345 wide in a pane of 300 with a
    // unit of 20 give (45 + 19) / 20 = 3 units.
    const long etendue = large ? (LargeurBarres - visible + unite - 1) / unite : 0;
    if (etendue != Scroller->XRange)
        Scroller->SetRange(etendue, Scroller->YRange);
    Scroller->SetSBarRange();
}

bool TFenListe::EvMouseWheel(unsigned modKeys, const TPoint& delta, const TPoint&) {
    constexpr int Cran = 120;
    constexpr int LignesParCran = 3;
    const bool decale = (modKeys & MK_SHIFT) != 0;
    ResteMolette.x += decale ? delta.y : delta.x;
    ResteMolette.y += decale ? 0 : delta.y;
    // Fine wheels send less than a notch at a time. Two turns of 80 give 160: one step, with 40
    // kept for the next event. Division and remainder both keep the sign, so turning back works
    // the same way.
    const long dx = ResteMolette.x / Cran;
    const long dy = ResteMolette.y / Cran;
    ResteMolette.x %= Cran;
    ResteMolette.y %= Cran;
    // A positive turn goes towards the start of the stack, hence the minus signs.
    Scroller->ScrollBy(-dx * LignesParCran, -dy * LignesParCran);
    return true;
}

void TFenListe::MontreControle(TWindow& controle) {
    const TRect c = controle.GetWindowRect();
    const TRect v = GetWindowRect();
    const TRect client = GetClientRect();
    // How far the control lies beyond the visible part, in pixels, then in whole units.
    auto depasse = [](int debut, int fin, int vuDebut, int vuFin) {
        if (debut < vuDebut)
            return debut - vuDebut;
        // The smaller of the two distances keeps the start of an oversized control in view: for
        // one from 150 to 400 in a pane from 0 to 200, it scrolls by 150, not 200.
        if (fin > vuFin)
            return std::min(fin - vuFin, debut - vuDebut);
        return 0;
    };
    auto unites = [](int pixels, int unite) {
        // Rounds away from zero, so that a whole unit covers any remainder: with a unit of 17, 20
        // pixels give 2 and -20 give -2.
        return pixels >= 0 ? (pixels + unite - 1) / unite : -((-pixels + unite - 1) / unite);
    };
    const int dx = depasse(c.left, c.right, v.left, v.left + client.Width());
    const int dy = depasse(c.top, c.bottom, v.top, v.top + client.Height());
    if (dx != 0 || dy != 0)
        Scroller->ScrollBy(unites(dx, Scroller->XUnit), unites(dy, Scroller->YUnit));
}

void TFenListe::EvLButtonDown(unsigned, const TPoint&) {
    const std::string texte = FormatString("XPos = %ld, YPos = %ld", Scroller->XPos, Scroller->YPos);
    MessageBox(this, texte.c_str(), Traduit("Message", "EvLButton()").c_str(), MB_OK);
}

void TFenListe::RetraceBD() {
    ScrollBD(nullptr);
}

std::size_t TFenListe::NbBarres() const {
    return std::count_if(GetChildren().begin(), GetChildren().end(),
                         [](TWindow* w) { return dynamic_cast<TBDElt*>(w) != nullptr; });
}

template <class Elements> int TFenListe::EmpileCV(TElt* cible, long* position, Elements&& elements) {
    const int unite = Scroller->YUnit;
    const int decalage = static_cast<int>(Scroller->YPos) * unite;
    // y is measured from the top of the whole stack; only the value passed to MoveBD takes the
    // scroll offset into account.
    int y = 1;
    LargeurBarres = 0;
    for (int k = 0; k < nbCV; ++k) {
        elements(k, [&](TElt* e) {
            y += e->MoveBD(y - decalage);
            if (e->pBD)
                LargeurBarres = std::max(LargeurBarres, e->pBD->GetLargeur());
            // y is already past the bar here. With y at 500, a pane 200 high and a unit of 17, the
            // position is (500 - 100 + 5) / 17 = 23.
            if (e == cible && position)
                *position = (y - GetClientRect().Height() / 2 + EcartCV) / unite;
        });
        y += EcartCV;
    }
    return y;
}

// A bar is only ever made for an element of the active sheet; one whose element has since gone
// to another sheet is placed by a walk of every kite.
int TFenListe::Empile(TElt* cible, long* position) {
    TFenDessin* feuille = pFenCadre ? pFenCadre->pFenDesActive : nullptr;
    std::size_t surFeuille = 0;
    if (feuille)
        for (int k = 0; k < nbCV; ++k)
            for (TElt* e : feuille->EltsDuCV(k))
                surFeuille += e->pBD != nullptr;
    // Equal counts mean that every bar in the pane belongs to the active sheet, so its own
    // elements are enough. Otherwise the full walk also moves the bars of elements elsewhere.
    if (feuille && surFeuille == NbBarres())
        return EmpileCV(cible, position, [feuille](int k, const auto& place) {
            for (TElt* e : feuille->EltsDuCV(k))
                place(e);
        });
    return EmpileCV(cible, position, [](int k, const auto& place) {
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
            place(e);
    });
}

void TFenListe::ScrollBD(TElt* cible) {
    // Starts from the present position, which stays the target if cible is not met in the walk.
    long position = Scroller->YPos;
    const int y = Empile(cible, &position);
    Scroller->SetRange(Scroller->XRange, std::max(0, y / Scroller->YUnit - 1));
    AjusteLargeur();
    // A bar near the top gives a negative position, brought back to 0. Without cible the pane
    // stays where it is, as RetraceBD needs.
    if (cible)
        Scroller->ScrollTo(Scroller->XPos, std::max(0L, position));
    Invalidate();
}
