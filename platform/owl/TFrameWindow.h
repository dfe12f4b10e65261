#pragma once

#include "platform/owl/TWindow.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
struct TMenuItemResource;

// A top-level window on a QMainWindow: the menu bar above, the client area below it.
// Commands of the menu reach EvCommand, which asks the client window first.
class TFrameWindow : public TWindow {
public:
    TFrameWindow(TWindow* parent, const char* title, TWindow* client = nullptr);
    ~TFrameWindow() override;

    // The client fills the client area (a decorated frame: between its bars) on every resize;
    // the frame's owner may still move it by hand in EvSize. The frame takes ownership.
    void SetClientWindow(TWindow* client);
    TWindow* GetClientWindow() const;

    // Builds the menu bar from the registered resource; false when no such resource exists.
    bool AssignMenu(const char* resourceName);
    void CheckMenuItem(unsigned id, unsigned check);
    unsigned GetMenuState(unsigned id) const;
    void EnableMenuItem(unsigned id, bool enabled);
    void SetMenuText(unsigned id, const char* text);
    // Keys in Qt's portable text, e.g. "Ctrl+O".
    void SetShortcut(unsigned id, const char* keys);
    // The menu's text of command id, without its "&" marks and "...", followed by its shortcut
    // in brackets: "Enregistrer (Ctrl+S)"; empty when the menu has no such command.
    std::string CommandTip(unsigned id) const;
    // A tip of a button or menu item under the mouse; empty when the mouse leaves it.
    virtual void ShowStatusTip(const std::string& tip);
    // The popup text at the end of the menu bar's popup menuText (after a separator, made on the
    // first call), holding one command per entry, with the ids firstId, firstId + 1...; greyed
    // when entries is empty. Again after AssignMenu, which rebuilds the whole bar.
    void SetEndPopup(const char* menuText, const char* text, unsigned firstId, const std::vector<std::string>& entries);

    // Asks CanClose; true when the window closed.
    bool Close();

    bool EvCommand(unsigned id) override;
    // The application became active or inactive.
    virtual void EvActivateApp(bool active);

    // Called once the frame has closed (the application ends its loop with it).
    void SetClosedHandler(std::function<void()> handler);

protected:
    TWindow* FocusTarget() override;
    // Where the client window goes in the client area.
    virtual TRect ClientWindowArea() const;
    // Places the bars of a decorated frame.
    virtual void LayoutBars() {}
    // The menu bar was built again: what depends on its commands follows.
    virtual void MenuAssigned() {}
    void LayoutClientArea() override;

private:
    friend class TFrameWidget;
    TFrameWindow(TWindow* parent, const char* title, TWindow* client, QMainWindow* mainWindow);
    void AddMenuItems(QMenu* menu, const std::vector<TMenuItemResource>& items);
    QAction* MakeCommand(const TMenuItemResource& item);
    bool CloseRequested();

    QMainWindow* MainWindow;
    TWindow* Client = nullptr;
    std::multimap<unsigned, QAction*> Commands;
    std::function<void()> ClosedHandler;
};
