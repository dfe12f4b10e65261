/*
 * Stacks bars along the top and bottom of the base frame's client area and leaves the rest to the
 * client window. ClientWindowArea and LayoutBars both ask the bars for their height at the same
 * width, so the two must stay in step or bars and client would overlap.
 */
#include "platform/owl/TDecoratedFrame.h"

#include "platform/owl/TButtonGadget.h"
#include "platform/owl/TGadgetWindow.h"
#include "platform/owl/TStatusBar.h"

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
    const int width = area.Width();
    // With an area from 0 to 400, a top bar of 30 and a bottom bar of 20, the client gets 30 to
    // 380.
    for (const TGadgetWindow* bar : TopBars)
        area.top += bar->GetHeightForWidth(width);
    for (const TGadgetWindow* bar : BottomBars)
        area.bottom -= bar->GetHeightForWidth(width);
    return area;
}

void TDecoratedFrame::LayoutBars() {
    const TRect area = TFrameWindow::ClientWindowArea();
    int top = area.top;
    for (TGadgetWindow* bar : TopBars) {
        const int h = bar->GetHeightForWidth(area.Width());
        bar->GetHandle()->setGeometry(0, top, area.Width(), h);
        top += h;
    }
    int bottom = area.bottom;
    // Bottom bars stack upwards: the first one inserted lies lowest.
    for (TGadgetWindow* bar : BottomBars) {
        const int h = bar->GetHeightForWidth(area.Width());
        bottom -= h;
        bar->GetHandle()->setGeometry(0, bottom, area.Width(), h);
    }
}

void TDecoratedFrame::WidenToShow(const TGadgetWindow& bar) {
    const TRect cadre = GetWindowRect();
    // The frame's borders are added to the bar's width: 500 wanted, in a window of 408 around a
    // widget of 400, makes 508.
    const int largeur = bar.GetDesiredWidth() + (cadre.Width() - GetHandle()->width());
    if (largeur > cadre.Width())
        MoveWindow(cadre.left, cadre.top, largeur, cadre.Height());
}

void TDecoratedFrame::MenuAssigned() {
    for (TGadgetWindow* bar : TopBars)
        for (TGadget* gadget : bar->GetGadgets())
            if (auto* button = dynamic_cast<TButtonGadget*>(gadget)) {
                // A command without a tip leaves the button's own tip as it was.
                const std::string tip = CommandTip(button->GetCommandId());
                if (!tip.empty())
                    button->SetTip(tip);
            }
}

void TDecoratedFrame::ShowStatusTip(const std::string& tip) {
    for (TGadgetWindow* bar : BottomBars)
        if (auto* status = dynamic_cast<TStatusBar*>(bar)) {
            status->ShowTip(tip);
            return;
        }
}
