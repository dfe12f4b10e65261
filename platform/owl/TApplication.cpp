/*
 * Turns the Qt event loop for the main window and calls IdleAction in its gaps. A zero-interval
 * timer drives Idle until IdleAction answers false, and the filter on the QApplication starts it
 * again at the next event. Run sets up the window, timer, filter and signal handling in that
 * order, and takes the last three down once the loop returns. Current lets the exit handler find
 * the running application.
 */
#include "platform/owl/TApplication.h"

#include "platform/owl/QtTranslations.h"
#include "platform/owl/TFrameWindow.h"
#include "platform/owl/TTerminationSignals.h"
#include "platform/win/WinConst.h"

#include <QApplication>
#include <QTimer>

#include <cstdlib>

namespace {

TApplication* Current = nullptr;

int ArgumentCount = 1;
char ProgramName[] = "voltige";
char* Arguments[] = {ProgramName, nullptr};

} // namespace

// Any event but the idle timer's own ends a stretch of idleness.
class TIdleFilter : public QObject {
public:
    explicit TIdleFilter(TApplication& app) : App(app) {}

    bool eventFilter(QObject* object, QEvent*) override {
        // Counting the timer's own events would reset IdleCount before each Idle, and IdleAction
        // would be given 0 every time.
        if (object != App.IdleTimer)
            App.EventArrived();
        return false;
    }

private:
    TApplication& App;
};

TApplication::TApplication(const char* name) {
    Current = this;
    if (!qApp)
        OwnApplication = std::make_unique<QApplication>(ArgumentCount, Arguments);
    LoadQtTranslations();
    if (name)
        QCoreApplication::setApplicationName(QString::fromUtf8(name));
}

// The main window is deleted in the body because OwnApplication, a member, is destroyed only
// afterwards: widgets must not outlive the QApplication.
TApplication::~TApplication() {
    delete Filter;
    delete IdleTimer;
    delete MainWindow;
    if (Current == this)
        Current = nullptr;
}

TApplication* TApplication::GetApplication() {
    return Current;
}

void TApplication::InitMainWindow() {}

bool TApplication::IdleAction(long) {
    return false;
}

void TApplication::TerminationRequested(int) {
    QCoreApplication::exit(0);
}

void TApplication::EndedWithinLoop() {}

void TApplication::SetMainWindow(TFrameWindow* window) {
    MainWindow = window;
}

int TApplication::Run() {
    InitMainWindow();
    if (!MainWindow)
        return 0;
    // The loop ends through the closed handler below instead, whatever other windows are open.
    QApplication::setQuitOnLastWindowClosed(false);
    MainWindow->SetClosedHandler([] { QCoreApplication::exit(0); });
    MainWindow->Create();
    MainWindow->Show(SW_SHOW);

    IdleTimer = new QTimer;
    IdleTimer->setInterval(0);
    QObject::connect(IdleTimer, &QTimer::timeout, IdleTimer, [this] { Idle(); });
    Filter = new TIdleFilter(*this);
    qApp->installEventFilter(Filter);
    IdleCount = 0;
    IdleTimer->start();
    Signals = std::make_unique<TTerminationSignals>([this](int signal) { TerminationRequested(signal); });

    // Registered once per process, however often Run is called, so the handler goes by Current and
    // not by this object. It clears Running first, which keeps EndedWithinLoop to a single call.
    static const bool watched = std::atexit([] {
        if (Current && Current->Running) {
            Current->Running = false;
            Current->EndedWithinLoop();
        }
    }) == 0;
    Running = watched;
    const int result = QApplication::exec();
    Running = false;

    Signals.reset();
    // The filter goes before the timer, since EventArrived uses IdleTimer without a null test.
    qApp->removeEventFilter(Filter);
    delete Filter;
    Filter = nullptr;
    delete IdleTimer;
    IdleTimer = nullptr;
    return result;
}

void TApplication::Idle() {
    if (!IdleAction(IdleCount++))
        IdleTimer->stop();
}

void TApplication::EventArrived() {
    IdleCount = 0;
    if (!IdleTimer->isActive())
        IdleTimer->start();
}
