#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>

class QOpenGLWidget;
class QWidget;

// Paces the frames of a window to its display: the next frame may be drawn once the last one
// was swapped onto the screen and the next refresh is due. While the view's swaps keep the
// display's pace (the driver honours the swap interval) the swaps alone set it; once they prove
// faster than the refresh (Xvfb ignores the swap interval) a precise timer at the screen's
// refresh rate does. Each moment a frame becomes due is an event, which wakes the idle loop.
class TFramePacer : public QObject {
public:
    // view: the OpenGL view whose swaps are awaited; without one only the timer paces.
    TFramePacer(QWidget* window, QOpenGLWidget* view);

    // A frame may be drawn now.
    bool ReadyForFrame() const { return !WaitingSwap && !WaitingRefresh; }
    // A frame was handed to the window.
    void FramePresented();
    // The refresh period of the window's screen.
    std::chrono::nanoseconds Period() const;

private:
    using Clock = std::chrono::steady_clock;

    void Swapped();

    QPointer<QWidget> Window;
    bool SwapPaced;
    bool WaitingSwap = false;
    bool WaitingRefresh = false;
    QTimer Refresh;
    // A swap that does not come (a window not shown) holds nothing back for long.
    QTimer SwapTimeout;
    Clock::time_point NextRefresh;
    Clock::time_point LastSwap;
    // Intervals between consecutive swaps while they set the pace.
    int Intervals = 0;
    Clock::duration IntervalSum{};
};
