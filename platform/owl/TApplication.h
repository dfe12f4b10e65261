#pragma once

#include <memory>

class QApplication;
class QTimer;
class TFrameWindow;
class TIdleFilter;
class TTerminationSignals;

// The application object: Run makes the main window and turns the event loop, calling
// IdleAction whenever the queue is empty while it answers true, and again after the next event
// once it answered false. The loop ends when the main window closes. The application makes the
// QApplication when there is none yet, with Qt's texts in French, and owns and finally deletes
// its main window.
class TApplication {
public:
    explicit TApplication(const char* name = nullptr);
    virtual ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    virtual void InitMainWindow();
    virtual bool IdleAction(long idleCount);
    // SIGTERM or SIGINT arrived while Run turns the loop: by default the loop ends, as when the
    // main window closes, without asking anything.
    virtual void TerminationRequested(int signal);
    // The process is ending while Run turns the loop, without the loop's return: Qt ends it
    // with exit() when the display is lost. Called once, from exit(), before any static object is
    // destroyed and while the QApplication still exists.
    virtual void EndedWithinLoop();
    int Run();

    void SetMainWindow(TFrameWindow* window);
    TFrameWindow* GetMainWindow() const { return MainWindow; }
    static TApplication* GetApplication();

private:
    friend class TIdleFilter;
    void Idle();
    void EventArrived();

    std::unique_ptr<QApplication> OwnApplication;
    TFrameWindow* MainWindow = nullptr;
    QTimer* IdleTimer = nullptr;
    TIdleFilter* Filter = nullptr;
    std::unique_ptr<TTerminationSignals> Signals;
    long IdleCount = 0;
    bool Running = false;
};

// The program's entry point, called by main.
int OwlMain(int argc, char** argv);
