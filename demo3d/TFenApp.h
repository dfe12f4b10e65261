#pragma once

#include "app/Globals.h"
#include "platform/owl/TWindow.h"

// The demonstration window's client; it publishes itself in pFenAppDemo.
class TFenApp : public TWindow {
public:
    explicit TFenApp(TWindow* parent) : TWindow(parent) { pFenAppDemo = this; }
    ~TFenApp() override {
        if (pFenAppDemo == this)
            pFenAppDemo = nullptr;
    }

    // Ends the demonstration: stops and closes the music and destroys the scene.
    void FermeDemo() {}
};
