#pragma once

#include "platform/owl/TApplication.h"

class TFenCadre;
class TFenCadre2;

// The application: the editor frame is its main window, the demonstration frame stands beside it
// for the whole run, and the idle loop plays the demonstration.
class TApp : public TApplication {
public:
    TApp() = default;
    ~TApp() override;

    bool IdleAction(long idleCount) override;
    void InitMainWindow() override;

    TFenCadre* pFenCadreDemo = nullptr;
    TFenCadre2* pFenCadreEditeur = nullptr;
};
