#pragma once

#include "platform/owl/WindowStyle.h"
#include "platform/win/WinTypes.h"

#include <memory>
#include <string>
#include <vector>

class QScrollBar;
class QWidget;
class TDC;
class TCursor;
class TScroller;
class TWindowWidget;

// What a window is created with; Create and SetStyle apply it.
struct TWindowAttr {
    uint32 Style = WS_CHILD | WS_VISIBLE;
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
    int Id = 0;
};

// A window with the window system's handlers, on a QWidget of its own. A child window's widget
// is a child of its parent's client area. The parent owns its child windows (made with new) and
// deletes those still alive when it is destroyed; deleting a child first is allowed.
class TWindow {
public:
    TWindow(TWindow* parent, const char* title = nullptr);
    virtual ~TWindow();
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    // Called once by Create; the base one creates the child windows.
    virtual void SetupWindow();
    virtual bool CanClose();
    virtual void Paint(TDC& dc, bool erase, TRect& rect);
    virtual void EvSize(unsigned sizeType, const TSize& size);
    virtual void EvLButtonDown(unsigned modKeys, const TPoint& point);
    virtual void EvLButtonUp(unsigned modKeys, const TPoint& point);
    virtual void EvLButtonDblClk(unsigned modKeys, const TPoint& point);
    virtual void EvRButtonDown(unsigned modKeys, const TPoint& point);
    virtual void EvRButtonUp(unsigned modKeys, const TPoint& point);
    virtual void EvMouseMove(unsigned modKeys, const TPoint& point);
    // The mouse left the client area.
    virtual void EvMouseLeave();
    // The wheel turned (delta in eighths of a degree, y away from the user, x to the right) with
    // the mouse at point; false to leave it to the parent, as the default does.
    virtual bool EvMouseWheel(unsigned modKeys, const TPoint& delta, const TPoint& point);
    virtual void EvKeyDown(unsigned key, unsigned repeatCount, unsigned flags);
    virtual void EvKeyUp(unsigned key, unsigned repeatCount, unsigned flags);
    virtual void EvChar(unsigned key, unsigned repeatCount, unsigned flags);
    virtual void EvSetFocus();
    virtual void EvKillFocus();
    // A menu or tool-bar command; true when handled. The default passes it to the parent.
    virtual bool EvCommand(unsigned id);

    // Calls SetupWindow once, then creates the children still not created.
    void Create();
    void CreateChildren();
    bool IsWindow() const;
    // Hides the window; it can be created again.
    void Destroy();

    void Show(int cmdShow);
    bool IsWindowVisible() const;
    // Keeps the z-order and does not activate.
    void MoveWindow(int x, int y, int w, int h, bool repaint = true);
    // Client coordinates: the window less its scroll bars.
    TRect GetClientRect() const;
    // Screen coordinates.
    TRect GetWindowRect() const;
    void Invalidate(bool erase = true);
    void InvalidateRect(const TRect& rect, bool erase = true);
    void UpdateWindow();
    void SetFocus();
    bool HasFocus() const;
    void SetCursor(const TCursor& cursor);
    void SetCaption(const char* caption);
    std::string GetCaption() const;
    // Shows, or hides, the mark of unsaved changes after the caption ("*"); the caption itself,
    // as GetCaption answers it, does not change.
    void SetModifiedMark(bool modified);
    void SetBkgndColor(TColor color);
    TColor GetBkgndColor() const;
    void SetStyle(uint32 style);
    uint32 GetStyle() const;
    void ModifyStyle(uint32 remove, uint32 add);
    int GetId() const;

    TWindow* GetParentO() const;
    // Moves the window (and its widget) under another parent, or makes it top-level.
    void SetParentO(TWindow* parent);
    const std::vector<TWindow*>& GetChildren() const;
    // For the platform layer and tests only.
    QWidget* GetHandle();
    const QWidget* GetHandle() const;
    // Where child windows live: the widget itself, or a frame's area between menu and border.
    QWidget* GetClientHandle() const;

    TWindowAttr Attr;
    TScroller* Scroller = nullptr; // owned

protected:
    // For controls and frames that sit on a widget of their own kind; the window takes ownership.
    // clientArea is where child windows go (the handle itself when null).
    TWindow(TWindow* parent, const char* title, QWidget* handle, QWidget* clientArea = nullptr);
    // A frame passes the focus to its client window.
    virtual TWindow* FocusTarget();
    // Places what the client area holds besides child windows, before EvSize.
    virtual void LayoutClientArea() {}
    unsigned SizeType() const;
    void ApplyStyle();
    // Set while a frame asks its client: the client's unhandled commands stop there, not
    // coming back to the frame.
    bool RoutingToClient = false;

private:
    friend class TWindowWidget;
    friend class TScroller;
    void Init(TWindow* parent, const char* title);
    void ClientAreaResized();
    void PaintFromWidget(const TRect& rect);
    void LayoutScrollBars();
    // The window's scroll bar, made hidden on first use.
    QScrollBar* ScrollBar(bool vertical);

    TWindow* Parent = nullptr;
    std::vector<TWindow*> Children;
    QWidget* Handle = nullptr;
    QWidget* ClientArea = nullptr;
    TColor Background = TColor::White;
    bool Created = false;
    bool EraseNext = true;
    bool ShowsModifiedMark = false;
    // Scroll bars and the region waiting for paint.
    struct TWidgets;
    std::unique_ptr<TWidgets> Bars;
};
