/*
 * Runs a top-level window whose menu commands, close requests and activation changes are passed on
 * to overridable handlers. Each menu command is a QAction owned by the main window and listed by
 * id in Commands, through which the menu methods find it; the same id may occur several times. A
 * chosen command goes to the client window first and then to the frame's owner. AssignMenu
 * rebuilds the bar and Commands together, so changes made to menu items before it are lost.
 */
#include "platform/owl/TFrameWindow.h"

#include "platform/owl/MenuResource.h"
#include "platform/owl/TFrameWidget.h"
#include "platform/owl/TWindowWidget.h"
#include "platform/win/WinConst.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

// Called with a frame still under construction, so TFrameWidget just stores the pointer. The
// central widget must be set here because the delegated constructor reads it at once.
QMainWindow* NewMainWindow(TFrameWindow* owner) {
    auto* main = new TFrameWidget(owner);
    main->setCentralWidget(new TWindowWidget(owner, nullptr));
    return main;
}

QString Text(const char* text) {
    return QString::fromUtf8(text ? text : "");
}

// A menu resource's text is the French source of its translation under "Menu".
QString MenuText(const char* text) {
    return QCoreApplication::translate("Menu", text ? text : "");
}

} // namespace

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* client)
    : TFrameWindow(parent, title, client, NewMainWindow(this)) {}

// The frame's own handlers and child windows live in the area below the menu bar.
TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow* client, QMainWindow* mainWindow)
    : TWindow(parent, title, mainWindow, mainWindow->centralWidget()), MainWindow(mainWindow) {
    // A frame is a top-level window even when it has an owner.
    if (parent)
        MainWindow->setWindowFlags(Qt::Window);
    Attr.Style = WS_OVERLAPPEDWINDOW;
    MainWindow->resize(640, 480);
    // MainWindow is the connection's context: Qt drops the connection when that widget is
    // destroyed.
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, MainWindow,
                     [this](Qt::ApplicationState state) { EvActivateApp(state == Qt::ApplicationActive); });
    if (client)
        SetClientWindow(client);
}

TFrameWindow::~TFrameWindow() {
    // The widget can still receive events while it is torn down; with a null Owner its handlers no
    // longer call into the frame.
    static_cast<TFrameWidget*>(MainWindow)->Owner = nullptr;
}

void TFrameWindow::SetClientWindow(TWindow* client) {
    Client = client;
    if (!Client)
        return;
    Client->SetParentO(this);
    LayoutClientArea();
}

TWindow* TFrameWindow::GetClientWindow() const {
    return Client;
}

bool TFrameWindow::AssignMenu(const char* resourceName) {
    // An unknown resource leaves the present menu untouched.
    const std::vector<TMenuItemResource>* items = FindMenuResource(resourceName);
    if (!items)
        return false;
    QMenuBar* bar = MainWindow->menuBar();
    bar->clear();
    // Clearing the bar removes its entries but keeps the popups, which are its children; nested
    // popups go with their parent menu.
    qDeleteAll(bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    // The commands belong to the main window, not to the menus, so they need deleting here, before
    // Commands forgets them.
    for (const auto& [id, action] : Commands)
        delete action;
    Commands.clear();
    for (const TMenuItemResource& item : *items) {
        if (item.separator)
            bar->addSeparator();
        else if (!item.popup.empty())
            AddMenuItems(bar->addMenu(MenuText(item.text)), item.popup);
        else
            bar->addAction(MakeCommand(item));
    }
    MenuAssigned();
    return true;
}

void TFrameWindow::AddMenuItems(QMenu* menu, const std::vector<TMenuItemResource>& items) {
    for (const TMenuItemResource& item : items) {
        if (item.separator)
            menu->addSeparator();
        else if (!item.popup.empty())
            AddMenuItems(menu->addMenu(MenuText(item.text)), item.popup);
        else
            menu->addAction(MakeCommand(item));
    }
}

// Makes the action for one command and registers it, so the caller only has to put it in a menu.
// Adding it to the main window as well ties its shortcuts to the window.
QAction* TFrameWindow::MakeCommand(const TMenuItemResource& item) {
    auto* action = new QAction(MenuText(item.text), MainWindow);
    const unsigned id = item.id;
    action->setCheckable(item.checked);
    action->setChecked(item.checked);
    // Several keys are separated by "; ".
    if (item.shortcut)
        action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(item.shortcut)));
    // A check mark changes only through CheckMenuItem, never by choosing the item.
    QObject::connect(action, &QAction::triggered, MainWindow, [this, action, id] {
        // Qt has already flipped the mark of a checkable action when triggered arrives, so it is
        // flipped back. This comes before EvCommand so that a CheckMenuItem made by the handler
        // stands.
        if (action->isCheckable())
            action->setChecked(!action->isChecked());
        EvCommand(id);
    });
    MainWindow->addAction(action);
    Commands.emplace(id, action);
    return action;
}

// Only the MF_CHECKED bit counts. An unchecked item also stops being checkable, so choosing it
// later cannot set a mark.
void TFrameWindow::CheckMenuItem(unsigned id, unsigned check) {
    const bool checked = (check & MF_CHECKED) != 0;
    const auto [first, last] = Commands.equal_range(id);
    for (auto it = first; it != last; ++it) {
        it->second->setCheckable(checked);
        it->second->setChecked(checked);
    }
}

// Reads one action of the id, since CheckMenuItem sets them all alike; an unknown id counts as
// unchecked.
unsigned TFrameWindow::GetMenuState(unsigned id) const {
    const auto it = Commands.find(id);
    return it != Commands.end() && it->second->isChecked() ? MF_CHECKED : MF_UNCHECKED;
}

void TFrameWindow::EnableMenuItem(unsigned id, bool enabled) {
    const auto [first, last] = Commands.equal_range(id);
    for (auto it = first; it != last; ++it)
        it->second->setEnabled(enabled);
}

// The text is shown as given, without the translation that MenuText applies to resource texts.
void TFrameWindow::SetMenuText(unsigned id, const char* text) {
    const auto [first, last] = Commands.equal_range(id);
    for (auto it = first; it != last; ++it)
        it->second->setText(Text(text));
}

// Replaces all keys the resource gave. Just one action gets them, because Qt finds a shortcut
// shared by two enabled actions ambiguous and triggers neither.
void TFrameWindow::SetShortcut(unsigned id, const char* keys) {
    const auto it = Commands.find(id);
    if (it != Commands.end())
        it->second->setShortcut(QKeySequence(Text(keys)));
}

std::string TFrameWindow::CommandTip(unsigned id) const {
    const auto it = Commands.find(id);
    if (it == Commands.end())
        return {};
    QString text = it->second->text();
    // A doubled "&" stands for a real one, so it is parked as character 1 while the accelerator
    // marks are removed: "&Copier && coller..." ends as "Copier & coller".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace(QChar(1), '&');
    text = text.trimmed();
    while (text.endsWith('.') || text.endsWith(QChar(0x2026)))
        text.chop(1);
    text = text.trimmed();
    const QKeySequence keys = it->second->shortcut();
    if (!keys.isEmpty())
        text += QStringLiteral(" (%1)").arg(keys.toString(QKeySequence::NativeText));
    return text.toStdString();
}

// A plain frame drops the tip; TFrameWidget::event has consumed it by then.
void TFrameWindow::ShowStatusTip(const std::string&) {}

void TFrameWindow::SetEndPopup(const char* menuText, const char* text, unsigned firstId,
                               const std::vector<std::string>& entries) {
    QMenu* menu = nullptr;
    // Popups are found by their translated text, so both names must be the source texts, and the
    // language must be the one the menu was built in.
    for (QAction* action : MainWindow->menuBar()->actions())
        if (action->menu() && action->text() == MenuText(menuText))
            menu = action->menu();
    if (!menu)
        return;
    QMenu* popup = nullptr;
    for (QAction* action : menu->actions())
        if (action->menu() && action->text() == MenuText(text))
            popup = action->menu();
    if (!popup) {
        menu->addSeparator();
        popup = menu->addMenu(MenuText(text));
    }
    // Each old entry leaves Commands before it is deleted, or the map would keep a dangling
    // pointer. The match is by action, as another command could share the id.
    for (QAction* action : popup->actions()) {
        for (auto it = Commands.begin(); it != Commands.end();)
            it = it->second == action ? Commands.erase(it) : std::next(it);
        delete action;
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        TMenuItemResource item;
        item.id = firstId + static_cast<unsigned>(i);
        // MakeCommand gives the entry its routing; its text is then replaced by the number and
        // path. With firstId 100, the second entry gets id 101 and starts with "&2".
        QAction* action = MakeCommand(item);
        // Numbered for the keyboard; an "&" of the path itself is no accelerator.
        action->setText(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QString::fromStdString(entries[i]).replace('&', "&&")));
        popup->addAction(action);
    }
    popup->setEnabled(!entries.empty());
}

// Sends a close event, which TFrameWidget::closeEvent answers through CloseRequested.
bool TFrameWindow::Close() {
    return MainWindow->close();
}

// The handler runs inside the close event, while the window is not yet hidden, and not at all when
// CanClose refuses.
bool TFrameWindow::CloseRequested() {
    if (!CanClose())
        return false;
    if (ClosedHandler)
        ClosedHandler();
    return true;
}

void TFrameWindow::SetClosedHandler(std::function<void()> handler) {
    ClosedHandler = std::move(handler);
}

// The first to answer true ends the search. RoutingToClient is set only during the client's call
// and is cleared before the owner is asked.
bool TFrameWindow::EvCommand(unsigned id) {
    if (Client) {
        RoutingToClient = true;
        const bool handled = Client->EvCommand(id);
        RoutingToClient = false;
        if (handled)
            return true;
    }
    return GetParentO() ? GetParentO()->EvCommand(id) : false;
}

void TFrameWindow::EvActivateApp(bool) {}

TWindow* TFrameWindow::FocusTarget() {
    return Client ? Client : this;
}

TRect TFrameWindow::ClientWindowArea() const {
    const QWidget* area = GetClientHandle();
    return {0, 0, area->width(), area->height()};
}

// Bars come first, because a decorated frame's client area depends on where they end.
void TFrameWindow::LayoutClientArea() {
    LayoutBars();
    if (Client) {
        const TRect r = ClientWindowArea();
        Client->GetHandle()->setGeometry(r.left, r.top, r.Width(), r.Height());
    }
}
