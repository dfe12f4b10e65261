/*
 * Stacks bars along the top and bottom edges of a frame and leaves the rest to the client window.
 * ClientWindowArea and LayoutBars start from the same base area and use the same bar heights, so
 * they must change together or the client would overlap the bars.
 */
#include "platform/owl/TDecoratedFrame.h"

#include "platform/owl/TGadgetWindow.h"

#include <QWidget>

TDecoratedFrame::TDecoratedFrame(TWindow* parent, const char* title, TWindow* client)
    : TFrameWindow(parent, title, client) {}

void TDecoratedFrame::Insert(TGadgetWindow& bar, TLocation location) {
    bar.SetParentO(this);
    (location == Top ? TopBars : BottomBars).push_back(&bar);
    bar.GetHandle()->raise();
    LayoutClientArea();
}

TRect TDecoratedFrame::ClientWindowArea() const {
    TRect area = TFrameWindow::ClientWindowArea();
    for (const TGadgetWindow* bar : TopBars)
        area.top += bar->GetHeight();
    for (const TGadgetWindow* bar : BottomBars)
        area.bottom -= bar->GetHeight();
    return area;
}

void TDecoratedFrame::LayoutBars() {
    const TRect area = TFrameWindow::ClientWindowArea();
    int top = area.top;
    for (TGadgetWindow* bar : TopBars) {
        const int h = bar->GetHeight();
        bar->GetHandle()->setGeometry(0, top, area.Width(), h);
        top += h;
    }
    int bottom = area.bottom;
    // The first bar inserted at the bottom sits lowest, and later ones stack above it.
    for (TGadgetWindow* bar : BottomBars) {
        const int h = bar->GetHeight();
        bottom -= h;
        bar->GetHandle()->setGeometry(0, bottom, area.Width(), h);
    }
}

void TDecoratedFrame::WidenToShow(const TGadgetWindow& bar) {
    const TRect cadre = GetWindowRect();
    // The difference is the width of the frame's borders. A bar wanting 700 in a frame 608 wide
    // outside and 600 inside asks for 708; a frame already wide enough is left alone.
    const int largeur = bar.GetDesiredWidth() + (cadre.Width() - GetHandle()->width());
    if (largeur > cadre.Width())
        MoveWindow(cadre.left, cadre.top, largeur, cadre.Height());
}
