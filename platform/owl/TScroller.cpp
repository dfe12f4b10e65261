/*
 * Holds a scroll position in units and turns its changes into pixel moves of the window's
 * children. Moves from code and from the bars both end in ScrollTo, which clamps, shifts the
 * children, repaints, updates the bars and then calls the handler.
 */
#include "platform/owl/TScroller.h"

#include "platform/owl/TWindow.h"

#include <QScrollBar>

#include <algorithm>

TScroller::TScroller(TWindow* window, int xUnit, int yUnit, long xRange, long yRange)
    : Window(window), XUnit(xUnit), YUnit(yUnit), XRange(std::max(0L, xRange)),
      YRange(std::max(0L, yRange)) {
    // The first scroller of a window keeps the place; the destructor clears it only if it is this
    // one.
    if (Window && !Window->Scroller)
        Window->Scroller = this;
    SetSBarRange();
}

TScroller::~TScroller() {
    if (Window && Window->Scroller == this)
        Window->Scroller = nullptr;
}

void TScroller::SetRange(long xRange, long yRange) {
    XRange = std::max(0L, xRange);
    YRange = std::max(0L, yRange);
    // Brings the position inside the new range. The bars are updated again below because ScrollTo
    // returns early when nothing moves.
    ScrollTo(XPos, YPos);
    SetSBarRange();
}

void TScroller::SetUnits(int xUnit, int yUnit) {
    XUnit = xUnit;
    YUnit = yUnit;
    SetSBarRange();
}

void TScroller::ScrollTo(long x, long y) {
    x = std::clamp(x, 0L, XRange);
    y = std::clamp(y, 0L, YRange);
    // Old minus new, as the content moves against the position: from 10 to 13 with a unit of 8, dx
    // is -24 and the children go left.
    const int dx = static_cast<int>((XPos - x) * XUnit);
    const int dy = static_cast<int>((YPos - y) * YUnit);
    XPos = x;
    YPos = y;
    if (dx == 0 && dy == 0)
        return;
    // Scrolling carries the child windows along, as the window system does.
    for (TWindow* child : Window->GetChildren()) {
        QWidget* w = child->GetHandle();
        w->move(w->x() + dx, w->y() + dy);
    }
    Window->Invalidate();
    SetSBarRange();
    if (ScrolledHandler)
        ScrolledHandler();
}

void TScroller::ScrollBy(long dx, long dy) {
    ScrollTo(XPos + dx, YPos + dy);
}

void TScroller::SetSBarRange() {
    if (!Window)
        return;
    const TRect client = Window->GetClientRect();
    const auto sync = [](QScrollBar* bar, long range, long pos, int page) {
        // Without the block, setting the bar would signal a move and could lead back into ScrollTo
        // halfway through the update.
        const QSignalBlocker block(bar);
        bar->setRange(0, static_cast<int>(range));
        bar->setPageStep(std::max(1, page));
        bar->setValue(static_cast<int>(pos));
    };
    sync(Window->ScrollBar(false), XRange, XPos, XUnit > 0 ? client.Width() / XUnit : 1);
    sync(Window->ScrollBar(true), YRange, YPos, YUnit > 0 ? client.Height() / YUnit : 1);
}

void TScroller::ShowScrollBar(TBar bar, bool show) {
    Window->ScrollBar(bar == Vertical)->setVisible(show);
    Window->LayoutScrollBars();
    SetSBarRange();
}

bool TScroller::IsScrollBarVisible(TBar bar) const {
    // isHidden tells the bar's own setting; isVisible would also be false while the window itself
    // is not shown.
    return !Window->ScrollBar(bar == Vertical)->isHidden();
}

void TScroller::SetScrolledHandler(std::function<void()> handler) {
    ScrolledHandler = std::move(handler);
}

void TScroller::BarMoved() {
    ScrollTo(Window->ScrollBar(false)->value(), Window->ScrollBar(true)->value());
}
