#include "platform/rm/TFramePacer.h"

#include <QOpenGLWidget>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

using namespace std::chrono;

// Swaps this much faster than the refresh are not waiting for it.
constexpr double FasterThanRefresh = 0.7;
constexpr int IntervalsToJudge = 20;
constexpr int SwapTimeoutMs = 250;

} // namespace

TFramePacer::TFramePacer(QWidget* window, QOpenGLWidget* view) : Window(window), SwapPaced(view != nullptr) {
    Refresh.setSingleShot(true);
    Refresh.setTimerType(Qt::PreciseTimer);
    connect(&Refresh, &QTimer::timeout, this, [this] { WaitingRefresh = false; });
    SwapTimeout.setSingleShot(true);
    SwapTimeout.setInterval(SwapTimeoutMs);
    connect(&SwapTimeout, &QTimer::timeout, this, [this] { WaitingSwap = false; });
    if (view)
        connect(view, &QOpenGLWidget::frameSwapped, this, [this] { Swapped(); });
}

nanoseconds TFramePacer::Period() const {
    const QScreen* screen = Window ? Window->screen() : nullptr;
    const double rate = screen && screen->refreshRate() >= 20 ? std::min(screen->refreshRate(), 500.0) : 60.0;
    return nanoseconds(static_cast<long long>(1e9 / rate));
}

void TFramePacer::FramePresented() {
    if (SwapPaced) {
        WaitingSwap = true;
        SwapTimeout.start();
        return;
    }
    // Refreshes follow each other from the first frame of a run; after a pause the run starts
    // again from now.
    const Clock::time_point now = Clock::now();
    const nanoseconds period = Period();
    NextRefresh = NextRefresh + period > now ? NextRefresh + period : now + period;
    WaitingRefresh = true;
    Refresh.start(static_cast<int>(ceil<milliseconds>(NextRefresh - now).count()));
}

void TFramePacer::Swapped() {
    const Clock::time_point now = Clock::now();
    const bool running = WaitingSwap && SwapTimeout.isActive();
    WaitingSwap = false;
    SwapTimeout.stop();
    if (!SwapPaced)
        return;
    // Only swaps of frames drawn one after the other tell the driver's pace.
    if (running && LastSwap != Clock::time_point() && now - LastSwap < 3 * Period()) {
        IntervalSum += now - LastSwap;
        if (++Intervals == IntervalsToJudge) {
            SwapPaced = IntervalSum / Intervals >= duration_cast<Clock::duration>(Period() * FasterThanRefresh);
            Intervals = 0;
            IntervalSum = {};
        }
    }
    LastSwap = now;
}
