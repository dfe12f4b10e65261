#include "editor/TFenListe.h"

#include <algorithm>

#include "editor/TBDElt.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "elements/Elt.h"
#include "model/Routine.h"
#include "platform/owl/TScroller.h"
#include "platform/win/Interaction.h"
#include "platform/win/Strings.h"
#include "platform/win/WinConst.h"

namespace {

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
    if (size.cx < LargeurSansBarre) {
        Scroller->ShowScrollBar(TScroller::Horizontal, true);
    } else {
        Scroller->ScrollTo(0, Scroller->YPos);
        Scroller->ShowScrollBar(TScroller::Horizontal, false);
    }
    Scroller->SetSBarRange();
    // A taller pane shows bars that were not built yet.
    Empile(nullptr, nullptr);
}

void TFenListe::EvLButtonDown(unsigned, const TPoint&) {
    const std::string texte = FormatString("XPos = %ld, YPos = %ld", Scroller->XPos, Scroller->YPos);
    MessageBox(this, texte.c_str(), "EvLButton()", MB_OK);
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
    int y = 1;
    for (int k = 0; k < nbCV; ++k) {
        elements(k, [&](TElt* e) {
            y += e->MoveBD(y - decalage);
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
    long position = Scroller->YPos;
    const int y = Empile(cible, &position);
    Scroller->SetRange(Scroller->XRange, std::max(0, y / Scroller->YUnit - 1));
    Scroller->SetSBarRange();
    if (cible)
        Scroller->ScrollTo(Scroller->XPos, std::max(0L, position));
    Invalidate();
}
