/*
 * Turns process signals into callbacks made from the event loop. The handler writes the signal
 * number as one byte to a non-blocking pipe, and a notifier on the read end drains it and passes
 * each byte to OnSignal. The pipe and the saved handlers are file-wide, so only one instance may
 * exist at a time.
 */
#include "platform/owl/TTerminationSignals.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

int Pipe[2] = {-1, -1};
constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};
constexpr int NbSignals = sizeof Signals / sizeof Signals[0];
struct sigaction Previous[NbSignals];

void Handler(int signal) {
    const unsigned char byte = static_cast<unsigned char>(signal);
    // Nothing to do if the pipe is full: a request to end is already waiting.
    [[maybe_unused]] const ssize_t written = ::write(Pipe[1], &byte, 1);
}

} // namespace

TTerminationSignals::TTerminationSignals(std::function<void(int)> onSignal) : OnSignal(std::move(onSignal)) {
    // On failure Notifier stays null and no handler is installed, which the destructor checks.
    if (::pipe2(Pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    Notifier = new QSocketNotifier(Pipe[0], QSocketNotifier::Read);
    QObject::connect(Notifier, &QSocketNotifier::activated, Notifier, [this] {
        unsigned char byte = 0;
        while (::read(Pipe[0], &byte, 1) == 1)
            OnSignal(byte);
    });
    struct sigaction action {};
    action.sa_handler = Handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < NbSignals; ++i)
        sigaction(Signals[i], &action, &Previous[i]);
}

TTerminationSignals::~TTerminationSignals() {
    if (!Notifier)
        return;
    // Handlers go back before the pipe closes, so none writes to a closed descriptor.
    for (int i = 0; i < NbSignals; ++i)
        sigaction(Signals[i], &Previous[i], nullptr);
    delete Notifier;
    ::close(Pipe[0]);
    ::close(Pipe[1]);
    Pipe[0] = Pipe[1] = -1;
}
