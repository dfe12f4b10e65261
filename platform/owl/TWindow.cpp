/*
 * Implements windows with window-system style handlers on top of Qt widgets. Events enter through
 * TWindowWidget and end in the virtual Ev handlers, Paint and CanClose, which derived classes
 * override. Create applies Attr, runs SetupWindow and then creates the children, before the window
 * itself is shown. Handle is the outer widget, while ClientArea carries the children, the scroll
 * bars and the painting; they are one widget unless a derived class supplies two. Invalidation
 * gathers a region and an erase flag, which the next paint takes and resets.
 */
#include "platform/owl/TWindow.h"

#include "platform/owl/TScroller.h"
#include "platform/owl/TWindowWidget.h"
#include "platform/win/Cursor.h"
#include "platform/win/Interaction.h"
#include "platform/win/TDC.h"
#include "platform/win/WinConst.h"

#include <QCursor>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

// The bars stay null until ScrollBar makes them; they belong to ClientArea as their Qt parent, not
// to this struct.
struct TWindow::TWidgets {
    QScrollBar* Horizontal = nullptr;
    QScrollBar* Vertical = nullptr;
    QRegion Pending;
};

TWindow::TWindow(TWindow* parent, const char* title) {
    Handle = new TWindowWidget(this, parent ? parent->ClientArea : nullptr);
    ClientArea = Handle;
    Init(parent, title);
}

TWindow::TWindow(TWindow* parent, const char* title, QWidget* handle, QWidget* clientArea)
    : Handle(handle), ClientArea(clientArea ? clientArea : handle) {
    if (parent)
        Handle->setParent(parent->ClientArea);
    Init(parent, title);
}

void TWindow::Init(TWindow* parent, const char* title) {
    // The static initializer runs once, with the first window constructed, and lets the
    // interaction layer find the widget of an owner window.
    static const bool ownersKnown = [] {
        TInteractionSeam::SetOwnerResolver([](TWindow* w) { return w ? w->GetHandle() : nullptr; });
        return true;
    }();
    (void)ownersKnown;
    Parent = parent;
    // A window without a parent loses the default child style, and Create then shows it only if
    // its style has WS_VISIBLE.
    if (Parent)
        Parent->Children.push_back(this);
    else
        Attr.Style = WS_OVERLAPPEDWINDOW;
    Bars = std::make_unique<TWidgets>();
    if (title)
        SetCaption(title);
}

TWindow::~TWindow() {
    // The widget may outlive this object, so its link back is cut first; its event handlers test
    // Owner before each use.
    if (auto* forwarding = dynamic_cast<TWindowWidget*>(ClientArea))
        forwarding->Owner = nullptr;
    delete Scroller;
    // Each child's destructor erases the child from Children, which is what ends this loop; an
    // iterator over the vector would be invalidated.
    while (!Children.empty())
        delete Children.back();
    if (Parent)
        std::erase(Parent->Children, this);
    // During event dispatch the widget's own event() may still be on the stack, so deletion waits
    // for the event loop and the widget is only hidden now.
    if (TWindowWidget::Dispatching > 0) {
        Handle->hide();
        Handle->deleteLater();
    } else {
        delete Handle;
    }
}

void TWindow::SetupWindow() {
    CreateChildren();
}

void TWindow::CreateChildren() {
    // Iterates over a copy, because a child's setup may add siblings and reallocate Children.
    // Create calls this again after SetupWindow and so reaches those; children already created
    // return at once.
    const std::vector<TWindow*> children = Children;
    for (TWindow* child : children)
        child->Create();
}

bool TWindow::CanClose() {
    // Stops at the first child that refuses; a window without children may close.
    return std::all_of(Children.begin(), Children.end(), [](TWindow* c) { return c->CanClose(); });
}

void TWindow::Paint(TDC&, bool, TRect&) {}
void TWindow::EvSize(unsigned, const TSize&) {}
void TWindow::EvLButtonDown(unsigned, const TPoint&) {}
void TWindow::EvLButtonUp(unsigned, const TPoint&) {}
void TWindow::EvLButtonDblClk(unsigned, const TPoint&) {}
void TWindow::EvRButtonDown(unsigned, const TPoint&) {}
void TWindow::EvRButtonUp(unsigned, const TPoint&) {}
void TWindow::EvMouseMove(unsigned, const TPoint&) {}

void TWindow::EvMouseLeave() {}

bool TWindow::EvMouseWheel(unsigned, const TPoint&, const TPoint&) {
    return false;
}

void TWindow::EvKeyDown(unsigned, unsigned, unsigned) {}
void TWindow::EvKeyUp(unsigned, unsigned, unsigned) {}
void TWindow::EvChar(unsigned, unsigned, unsigned) {}
void TWindow::EvSetFocus() {}
void TWindow::EvKillFocus() {}

bool TWindow::EvCommand(unsigned id) {
    // An unhandled command climbs from parent to parent and is false at the top. The
    // RoutingToClient test stops it below a frame that is itself asking its client, which would
    // otherwise recurse without end.
    return Parent && !Parent->RoutingToClient ? Parent->EvCommand(id) : false;
}

void TWindow::Create() {
    if (Created)
        return;
    // Set before SetupWindow, so that a nested call to Create or Show does not run the setup
    // twice.
    Created = true;
    if (Attr.W > 0 || Attr.H > 0)
        Handle->setGeometry(Attr.X, Attr.Y, Attr.W, Attr.H);
    ApplyStyle();
    SetupWindow();
    // For the windows whose SetupWindow does not call the base one.
    CreateChildren();
    if (Parent || (Attr.Style & WS_VISIBLE))
        Handle->setVisible((Attr.Style & WS_VISIBLE) != 0);
}

bool TWindow::IsWindow() const {
    return Created;
}

void TWindow::Destroy() {
    // Only the Created flags are cleared and the widget hidden; the objects and widgets remain. A
    // later Create therefore runs SetupWindow again on the same object.
    for (TWindow* child : Children)
        child->Destroy();
    Handle->hide();
    Created = false;
}

void TWindow::Show(int cmdShow) {
    if (!Created)
        Create();
    switch (cmdShow) {
    case SW_HIDE: Handle->hide(); break;
    case SW_SHOWMINIMIZED: Handle->showMinimized(); break;
    case SW_SHOWMAXIMIZED: Handle->showMaximized(); break;
    case SW_RESTORE: Handle->showNormal(); break;
    default: Handle->show(); break;
    }
}

bool TWindow::IsWindowVisible() const {
    return Handle->isVisible();
}

void TWindow::MoveWindow(int x, int y, int w, int h, bool repaint) {
    if (Handle->isWindow()) {
        // A top-level window is placed by its outer rectangle, as GetWindowRect answers it.
        const QRect cadre = Handle->frameGeometry();
        // The size asked for includes the frame, but resize takes the inner size. With a frame of
        // 816x639 around an interior of 800x600, asking for 1016x739 resizes the interior to
        // 1000x700.
        const QRect interieur = Handle->geometry();
        Handle->move(x, y);
        Handle->resize(std::max(0, w - (cadre.width() - interieur.width())),
                       std::max(0, h - (cadre.height() - interieur.height())));
    } else {
        Handle->setGeometry(x, y, std::max(0, w), std::max(0, h));
    }
    if (repaint)
        Invalidate();
}

TRect TWindow::GetClientRect() const {
    int w = ClientArea->width();
    int h = ClientArea->height();
    // isHidden tells whether the bar itself was hidden, so a bar counts even while its window is
    // not yet on screen. A 300-pixel area with a 16-pixel vertical bar gives a client width of
    // 284.
    if (Bars->Vertical && !Bars->Vertical->isHidden())
        w -= Bars->Vertical->sizeHint().width();
    if (Bars->Horizontal && !Bars->Horizontal->isHidden())
        h -= Bars->Horizontal->sizeHint().height();
    return {0, 0, std::max(0, w), std::max(0, h)};
}

TRect TWindow::GetWindowRect() const {
    const QRect g = Handle->isWindow() ? Handle->frameGeometry()
                                       : QRect(Handle->mapToGlobal(QPoint(0, 0)), Handle->size());
    // QRect::right() is left + width - 1, while TRect has an exclusive edge: left 10 and width 100
    // give 110, not 109.
    return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

void TWindow::Invalidate(bool erase) {
    // An erase request stays until the next paint, even if later calls pass false.
    EraseNext = EraseNext || erase;
    Bars->Pending = QRegion(ClientArea->rect());
    ClientArea->update();
}

void TWindow::InvalidateRect(const TRect& rect, bool erase) {
    if (rect.IsEmpty())
        return;
    EraseNext = EraseNext || erase;
    // A hidden window paints whole when it is shown: its region would only grow until then.
    if (!ClientArea->isVisible())
        return;
    const QRect r(rect.left, rect.top, rect.Width(), rect.Height());
    Bars->Pending += r;
    ClientArea->update(r);
}

void TWindow::UpdateWindow() {
    // Repaints at once instead of waiting for the event loop. PaintFromWidget empties Pending, so
    // a second call does nothing.
    if (!Bars->Pending.isEmpty() && ClientArea->isVisible())
        ClientArea->repaint(Bars->Pending);
}

TWindow* TWindow::FocusTarget() {
    return this;
}

void TWindow::SetFocus() {
    TWindow* target = FocusTarget();
    if (target == this)
        ClientArea->setFocus(Qt::OtherFocusReason);
    else
        target->SetFocus();
}

bool TWindow::HasFocus() const {
    return ClientArea->hasFocus();
}

void TWindow::SetCursor(const TCursor& cursor) {
    ClientArea->setCursor(cursor.ToQCursor());
}

namespace {

// Where Qt puts the mark of a modified window.
const QString ModifiedPlace = QStringLiteral("[*]");

} // namespace

void TWindow::SetCaption(const char* caption) {
    QString title = QString::fromUtf8(caption ? caption : "");
    if (ShowsModifiedMark)
        title += ModifiedPlace;
    Handle->setWindowTitle(title);
}

std::string TWindow::GetCaption() const {
    QString title = Handle->windowTitle();
    if (ShowsModifiedMark && title.endsWith(ModifiedPlace))
        title.chop(ModifiedPlace.size());
    return title.toStdString();
}

void TWindow::SetModifiedMark(bool modified) {
    if (!ShowsModifiedMark) {
        // The caption is read while the flag is off, so nothing is cut from it; SetCaption then
        // appends the placeholder, without which Qt has no place to show the modified mark.
        const std::string caption = GetCaption();
        ShowsModifiedMark = true;
        SetCaption(caption.c_str());
    }
    Handle->setWindowModified(modified);
}

void TWindow::SetBkgndColor(TColor color) {
    Background = color;
    QPalette colours = ClientArea->palette();
    colours.setColor(QPalette::Window, QColor(color.Red(), color.Green(), color.Blue()));
    ClientArea->setPalette(colours);
}

TColor TWindow::GetBkgndColor() const {
    return Background;
}

void TWindow::SetStyle(uint32 style) {
    Attr.Style = style;
    if (Created)
        ApplyStyle();
}

uint32 TWindow::GetStyle() const {
    return Attr.Style;
}

void TWindow::ModifyStyle(uint32 remove, uint32 add) {
    // Removal comes first, so a bit given in both masks ends up set.
    SetStyle((Attr.Style & ~remove) | add);
}

int TWindow::GetId() const {
    return Attr.Id;
}

TWindow* TWindow::GetParentO() const {
    return Parent;
}

const std::vector<TWindow*>& TWindow::GetChildren() const {
    return Children;
}

QWidget* TWindow::GetHandle() {
    return Handle;
}

const QWidget* TWindow::GetHandle() const {
    return Handle;
}

QWidget* TWindow::GetClientHandle() const {
    return ClientArea;
}

void TWindow::SetParentO(TWindow* parent) {
    if (parent == Parent)
        return;
    if (Parent)
        std::erase(Parent->Children, this);
    Parent = parent;
    if (Parent) {
        Parent->Children.push_back(this);
        Attr.Style = (Attr.Style & ~(WS_POPUP | WS_OVERLAPPEDWINDOW)) | WS_CHILD | WS_VISIBLE;
        Handle->setParent(Parent->ClientArea);
        // Qt hides a widget when its parent changes, so it must be shown again here; a window made
        // top-level stays hidden until Show.
        Handle->setVisible(true);
    } else {
        Handle->setParent(nullptr);
    }
}

void TWindow::ApplyStyle() {
    if (Scroller || (Attr.Style & (WS_HSCROLL | WS_VSCROLL))) {
        if (Scroller) {
            Scroller->ShowScrollBar(TScroller::Horizontal, (Attr.Style & WS_HSCROLL) != 0);
            Scroller->ShowScrollBar(TScroller::Vertical, (Attr.Style & WS_VSCROLL) != 0);
        } else {
            ScrollBar(false)->setVisible((Attr.Style & WS_HSCROLL) != 0);
            ScrollBar(true)->setVisible((Attr.Style & WS_VSCROLL) != 0);
            LayoutScrollBars();
        }
    }
}

unsigned TWindow::SizeType() const {
    if (Handle->isWindow() && Handle->isMinimized())
        return SIZE_MINIMIZED;
    if (Handle->isWindow() && Handle->isMaximized())
        return SIZE_MAXIMIZED;
    return SIZE_RESTORED;
}

void TWindow::ClientAreaResized() {
    // The bars and the rest of the client area are placed before EvSize, so its handler sees the
    // final layout and a size that excludes the bars.
    EraseNext = true;
    LayoutScrollBars();
    LayoutClientArea();
    const TRect client = GetClientRect();
    EvSize(SizeType(), client.Size());
}

void TWindow::PaintFromWidget(const TRect& rect) {
    Bars->Pending = QRegion();
    QPainter painter(ClientArea);
    // Both the pending region and the erase flag are reset before Paint runs, so an invalidation
    // made inside Paint is kept for the next one.
    const bool erase = EraseNext;
    EraseNext = false;
    TDC dc(painter, GetClientRect().Size());
    dc.SetPaintRect(rect);
    TRect paintRect = rect;
    Paint(dc, erase, paintRect);
}

QScrollBar* TWindow::ScrollBar(bool vertical) {
    // A reference to the stored pointer, so that the new bar is recorded in Bars.
    QScrollBar*& bar = vertical ? Bars->Vertical : Bars->Horizontal;
    if (!bar) {
        bar = new QScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, ClientArea);
        bar->hide();
        bar->setFocusPolicy(Qt::NoFocus);
        QObject::connect(bar, &QScrollBar::valueChanged, bar, [this] {
            if (Scroller)
                Scroller->BarMoved();
        });
    }
    return bar;
}

void TWindow::LayoutScrollBars() {
    const TRect client = GetClientRect();
    // Each bar stops where the other begins. In a 300x200 area with 16-pixel bars the client is
    // 284x184: the vertical bar starts at x 284 and is 184 high, the horizontal one starts at y
    // 184 and is 284 wide. Raising them keeps child windows from covering them.
    if (Bars->Vertical && !Bars->Vertical->isHidden()) {
        Bars->Vertical->setGeometry(client.right, 0, Bars->Vertical->sizeHint().width(), client.bottom);
        Bars->Vertical->raise();
    }
    if (Bars->Horizontal && !Bars->Horizontal->isHidden()) {
        Bars->Horizontal->setGeometry(0, client.bottom, client.right, Bars->Horizontal->sizeHint().height());
        Bars->Horizontal->raise();
    }
}
