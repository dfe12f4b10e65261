#pragma once

#include <functional>

class QSocketNotifier;

// SIGTERM (kill, a session's end), SIGINT (Ctrl+C in a terminal), SIGHUP (the terminal closed,
// a logout) and SIGQUIT (Ctrl+\ in a terminal) handled as requests to end, in the event loop
// rather than in the signal handler: the handler only writes to a pipe that the loop watches. The
// previous handlers come back on destruction.
class TTerminationSignals {
public:
    explicit TTerminationSignals(std::function<void(int signal)> onSignal);
    ~TTerminationSignals();
    TTerminationSignals(const TTerminationSignals&) = delete;
    TTerminationSignals& operator=(const TTerminationSignals&) = delete;

private:
    std::function<void(int)> OnSignal;
    QSocketNotifier* Notifier = nullptr;
};
