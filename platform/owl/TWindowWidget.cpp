/*
 * Translates Qt events into handler calls on the owning TWindow, with key masks, points and
 * virtual keys in the window system's form. A handler may destroy its window, which sets Owner to
 * null; from then on events are dropped here. Dispatching, shared by all these widgets, tells the
 * window's destructor to postpone deleting the widget while an event is being handled.
 */
#include "platform/owl/TWindowWidget.h"

#include "platform/owl/TWindow.h"
#include "platform/win/WinConst.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QWheelEvent>

namespace {

// Qt's buttons() is the state after the event, so on a release the button just let go is no longer
// in the mask.
unsigned ModKeys(const QMouseEvent* event) {
    unsigned keys = 0;
    if (event->buttons() & Qt::LeftButton)
        keys |= MK_LBUTTON;
    if (event->buttons() & Qt::RightButton)
        keys |= MK_RBUTTON;
    if (event->buttons() & Qt::MiddleButton)
        keys |= MK_MBUTTON;
    if (event->modifiers() & Qt::ShiftModifier)
        keys |= MK_SHIFT;
    if (event->modifiers() & Qt::ControlModifier)
        keys |= MK_CONTROL;
    return keys;
}

TPoint Position(const QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

// Bit 14 of the key flags: the key was already down (auto-repeat).
constexpr unsigned KF_REPEAT = 0x4000;

} // namespace

// A depth rather than a flag, since a handler can cause further events: a nested one takes it from
// 1 to 2 and back to 1, and deletion stays postponed until the outer one ends.
int TWindowWidget::Dispatching = 0;

TWindowWidget::TWindowWidget(TWindow* owner, QWidget* parent) : QWidget(parent), Owner(owner) {
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt fills the background before every paint, grabs included: Paint always finds it erased.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

unsigned TWindowWidget::VirtualKey(int qtKey) {
    // For letters and digits both systems use the ASCII code: Key_A is 65, with or without Shift.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<unsigned>(qtKey);
    // Both ranges are consecutive, so F5 becomes VK_F1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return VK_F1 + static_cast<unsigned>(qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab.
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    // Zero means no equivalent: the callers then skip the key handler, though any text of the key
    // still reaches EvChar.
    default: return 0;
    }
}

bool TWindowWidget::event(QEvent* event) {
    ++Dispatching;
    const bool handled = QWidget::event(event);
    --Dispatching;
    return handled;
}

void TWindowWidget::paintEvent(QPaintEvent* event) {
    if (Owner) {
        const QRect r = event->rect();
        // QRect's right and bottom are inclusive, TRect's exclusive: 10 pixels from 0 have right()
        // 9 and become 0 to 10.
        Owner->PaintFromWidget(TRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1));
    }
}

void TWindowWidget::resizeEvent(QResizeEvent*) {
    if (Owner)
        Owner->ClientAreaResized();
}

void TWindowWidget::wheelEvent(QWheelEvent* event) {
    unsigned keys = 0;
    if (event->modifiers() & Qt::ShiftModifier)
        keys |= MK_SHIFT;
    if (event->modifiers() & Qt::ControlModifier)
        keys |= MK_CONTROL;
    const QPoint delta = event->angleDelta();
    const QPoint p = event->position().toPoint();
    // An ignored event is offered by Qt to the parent widget, so an unhandled turn climbs from
    // window to window.
    if (Owner && Owner->EvMouseWheel(keys, TPoint(delta.x(), delta.y()), TPoint(p.x(), p.y())))
        event->accept();
    else
        event->ignore();
}

void TWindowWidget::mousePressEvent(QMouseEvent* event) {
    if (!Owner)
        return;
    if (event->button() == Qt::LeftButton)
        Owner->EvLButtonDown(ModKeys(event), Position(event));
    else if (event->button() == Qt::RightButton)
        Owner->EvRButtonDown(ModKeys(event), Position(event));
}

void TWindowWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!Owner)
        return;
    if (event->button() == Qt::LeftButton)
        Owner->EvLButtonUp(ModKeys(event), Position(event));
    else if (event->button() == Qt::RightButton)
        Owner->EvRButtonUp(ModKeys(event), Position(event));
}

// Qt sends this in place of the second press. With the left button the window gets down, up,
// double click, up; the right button has no double-click handler, so it gets a second down, which
// pairs with the release.
void TWindowWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!Owner)
        return;
    if (event->button() == Qt::LeftButton)
        Owner->EvLButtonDblClk(ModKeys(event), Position(event));
    else if (event->button() == Qt::RightButton)
        Owner->EvRButtonDown(ModKeys(event), Position(event));
}

void TWindowWidget::mouseMoveEvent(QMouseEvent* event) {
    if (Owner)
        Owner->EvMouseMove(ModKeys(event), Position(event));
}

void TWindowWidget::leaveEvent(QEvent*) {
    if (Owner)
        Owner->EvMouseLeave();
}

void TWindowWidget::keyPressEvent(QKeyEvent* event) {
    if (!Owner)
        return;
    const unsigned flags = event->isAutoRepeat() ? KF_REPEAT : 0;
    // The key comes before its characters: typing a lowercase a gives EvKeyDown with 65, then
    // EvChar with 97.
    if (const unsigned key = VirtualKey(event->key()))
        Owner->EvKeyDown(key, 1, flags);
    // The key's handler may have destroyed the window.
    for (const QChar c : event->text())
        if (Owner)
            Owner->EvChar(c.unicode(), 1, flags);
}

void TWindowWidget::keyReleaseEvent(QKeyEvent* event) {
    // Qt also sends releases while a key repeats; dropping them leaves repeated downs and one
    // final up.
    if (!Owner || event->isAutoRepeat())
        return;
    if (const unsigned key = VirtualKey(event->key()))
        Owner->EvKeyUp(key, 1, 0);
}

void TWindowWidget::focusInEvent(QFocusEvent*) {
    if (Owner)
        Owner->EvSetFocus();
}

void TWindowWidget::focusOutEvent(QFocusEvent*) {
    if (Owner)
        Owner->EvKillFocus();
}

void TWindowWidget::closeEvent(QCloseEvent* event) {
    if (Owner && !Owner->CanClose())
        event->ignore();
    else
        event->accept();
}

// Refusing to move the focus makes Qt deliver Tab to keyPressEvent, so the window receives VK_TAB.
bool TWindowWidget::focusNextPrevChild(bool) {
    return false;
}
