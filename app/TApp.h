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

    std::unique_ptr<TFenCadre> pFenCadreDemo;
    TFenCadre2* pFenCadreEditeur = nullptr;

private:
    std::string RoutineDeDepart;
};
