#include "editor/TFenListe.h"

#include <algorithm>

#include "editor/TFenCadre2.h"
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

int TFenListe::Empile(TElt* cible, long* position) {
    const int unite = Scroller->YUnit;
    const int decalage = static_cast<int>(Scroller->YPos) * unite;
    int y = 1;
    for (int k = 0; k < nbCV; ++k) {
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant()) {
            y += e->MoveBD(y - decalage);
            if (e == cible && position)
                *position = (y - GetClientRect().Height() / 2 + EcartCV) / unite;
        }
        y += EcartCV;
    }
    return y;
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
