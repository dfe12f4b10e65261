/*
 * Measures windows and the primary screen, and carries a window's geometry from one run to the
 * next. Saving writes Qt's geometry bytes through UserSettings; restoring reads them under the
 * same key and then hands the window to KeepOnScreen. Two sizes run through the code: the client
 * area, which resize takes, and the outer frame, which move places. Their difference is the
 * decoration.
 */
#include "platform/owl/WindowPlacement.h"

#include "platform/owl/TWindow.h"
#include "platform/owl/UserSettings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>

namespace {

QString Key(const char* key, const char* name) {
    // Key "main" with name "geometrie" gives "fenetres/main/geometrie". Both parts go in at once,
    // so a "%2" inside key stays as it is.
    return QStringLiteral("fenetres/%1/%2").arg(QString::fromUtf8(key), QString::fromLatin1(name));
}

// The screen that holds the largest part of r, or the primary one.
QScreen* ScreenOf(const QRect& r) {
    // Starting from the primary screen with area 0 keeps it when r touches no screen; on equal
    // areas the first one listed wins. Null only when there is no screen at all.
    QScreen* best = QGuiApplication::primaryScreen();
    int bestArea = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect common = screen->availableGeometry().intersected(r);
        const int area = common.isEmpty() ? 0 : common.width() * common.height();
        if (area > bestArea) {
            bestArea = area;
            best = screen;
        }
    }
    return best;
}

} // namespace

TRect AvailableScreenArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect r = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    // QRect::right() is left + width - 1, so the far edges are added up instead: a screen 1920
    // wide at 0 ends at 1920, not 1919.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

TSize WindowDecoration(const TWindow& window) {
    const QWidget* w = window.GetHandle();
    return {w->frameGeometry().width() - w->width(), w->frameGeometry().height() - w->height()};
}

TSize MenuBarSize(const TWindow& window) {
    const auto* main = qobject_cast<const QMainWindow*>(window.GetHandle());
    // QMainWindow::menuBar makes an empty bar when there is none, so a window without menus is
    // told by its bar having no actions.
    const QMenuBar* bar = main ? main->menuBar() : nullptr;
    if (!bar || bar->actions().isEmpty())
        return {};
    // As the bar lays out its titles: each one's text in the style's item, the spacing between
    // them and the margins of the bar.
    const QStyle* style = bar->style();
    const QFontMetrics metrics(bar->font());
    const int spacing = style->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, bar);
    int width = 2 * (style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar) +
                     style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, bar));
    int height = 0;
    for (QAction* action : bar->actions()) {
        if (!action->isVisible() || action->isSeparator())
            continue;
        QStyleOptionMenuItem option;
        option.initFrom(bar);
        option.menuItemType = QStyleOptionMenuItem::Normal;
        option.text = action->text();
        const QSize item = style->sizeFromContents(QStyle::CT_MenuBarItem, &option,
                                                   metrics.size(Qt::TextShowMnemonic, action->text()), bar);
        // The spacing follows each title, the last one too: titles 40, 50 and 60 wide with spacing
        // 4 add 162 to the margins.
        width += item.width() + spacing;
        height = std::max(height, item.height());
    }
    height += 2 * (style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, bar) +
                   style->pixelMetric(QStyle::PM_MenuBarVMargin, nullptr, bar));
    return {width, height};
}

void SaveWindowPlacement(const TWindow& window, const char* key) {
    UserSettings()->setValue(Key(key, "geometrie"), window.GetHandle()->saveGeometry());
}

bool RestoreWindowPlacement(TWindow& window, const char* key) {
    const QByteArray kept = UserSettings()->value(Key(key, "geometrie")).toByteArray();
    if (kept.isEmpty() || !window.GetHandle()->restoreGeometry(kept))
        return false;
    KeepOnScreen(window);
    return true;
}

void KeepOnScreen(TWindow& window) {
    QWidget* w = window.GetHandle();
    // The size and place of such a window belong to its state, not to the frame worked out below.
    if (w->isMaximized() || w->isFullScreen())
        return;
    const QRect frame = w->frameGeometry();
    const QScreen* screen = ScreenOf(frame);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize decoration = frame.size() - w->size();
    // The limit is on the frame, so the decoration comes off first: in an area 700 high with 30 of
    // decoration, the client area gets at most 670.
    const QSize inside(std::min(w->width(), area.width() - decoration.width()),
                       std::min(w->height(), area.height() - decoration.height()));
    if (inside != w->size())
        w->resize(inside);
    const QSize outside = inside + decoration;
    // The shrinking above makes outside no larger than area, which std::clamp needs for its bounds
    // to be in order. In an area from 0 to 1920, a frame 800 wide at 1500 moves to 1120.
    const int x = std::clamp(frame.left(), area.left(), area.left() + area.width() - outside.width());
    const int y = std::clamp(frame.top(), area.top(), area.top() + area.height() - outside.height());
    if (QPoint(x, y) != frame.topLeft())
        w->move(x, y);
}

void SaveWindowPlacementOnQuit(const TWindow& window, const char* key) {
    // A copy, since the caller's key may be gone by the time the program quits.
    const std::string name = key;
    // With the widget as context, Qt drops the connection when the widget is destroyed. The window
    // is held by reference, so it must live as long as that connection.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, window.GetHandle(),
                     [&window, name] { SaveWindowPlacement(window, name.c_str()); });
}
