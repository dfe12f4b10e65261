#pragma once

#include <functional>

class TWindow;

// Scrolling of a window in units: positions go from 0 to the range. Scrolling moves the window's
// child windows and invalidates it; the window's scroll bars follow the position and move it.
class TScroller {
public:
    enum TBar { Horizontal, Vertical };

    TScroller(TWindow* window, int xUnit, int yUnit, long xRange, long yRange);
    ~TScroller();
    TScroller(const TScroller&) = delete;
    TScroller& operator=(const TScroller&) = delete;

    void SetRange(long xRange, long yRange);
    void SetUnits(int xUnit, int yUnit);
    void ScrollTo(long x, long y);
    void ScrollBy(long dx, long dy);
    // Shows the bars' current range and position.
    void SetSBarRange();
    void ShowScrollBar(TBar bar, bool show);
    bool IsScrollBarVisible(TBar bar) const;
    // Called once the position has changed and the child windows have moved.
    void SetScrolledHandler(std::function<void()> handler);

    TWindow* Window;
    int XUnit;
    int YUnit;
    long XRange;
    long YRange;
    long XPos = 0;
    long YPos = 0;

private:
    friend class TWindow;
    void BarMoved();

    std::function<void()> ScrolledHandler;
};
