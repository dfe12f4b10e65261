#pragma once

#include "platform/owl/TApplication.h"

class TFenCadre;
class TFenCadre2;

// The application: the editor frame is its main window; the idle loop plays the demonstration.
class TApp : public TApplication {
public:
    TApp() = default;
    ~TApp() override = default;

    bool IdleAction(long idleCount) override;
    void InitMainWindow() override;

    TFenCadre* pFenCadreDemo = nullptr;
    TFenCadre2* pFenCadreEditeur = nullptr;
};
