#pragma once

#include <memory>
#include <string>

#include "platform/owl/TApplication.h"

class TFenCadre;
class TFenCadre2;

// The application: the editor frame is its main window, the demonstration frame stands beside it
// for the whole run, and the idle loop plays the demonstration.
class TApp : public TApplication {
public:
    // routine: a routine file to open once the windows are up; empty for none.
    explicit TApp(std::string routine = {});
    ~TApp() override;

    bool IdleAction(long idleCount) override;
    void InitMainWindow() override;
    // Made to end (a session's logout, Ctrl+C): unsaved changes go to the recovery copy, the
    // demonstration ends with its music, and so does the program.
    void TerminationRequested(int signal) override;
    // Ended by the loss of the display: the unsaved changes go to the recovery copy, and the
    // routine is emptied while its bars' widgets can still be closed.
    void EndedWithinLoop() override;

    std::unique_ptr<TFenCadre> pFenCadreDemo;
    TFenCadre2* pFenCadreEditeur = nullptr;

private:
    // Once both windows are up: the recovery copy of a run made to end is offered, then the
    // routine of the command line is opened.
    void Demarrage();
    // The routine's elements close their bars and go before the windows and Qt do: nothing is
    // left for the destruction of the program's static lists to touch.
    static void VideRoutineAvantFin();

    bool Demarre = false;
    std::string RoutineDeDepart;
};
