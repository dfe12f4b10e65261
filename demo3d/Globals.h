#pragma once

#include <memory>

#include "platform/win/WinTypes.h"

class TD3DDemo;
class TFenApp;
class TFeuilleDemo;

// What the editor and the demonstration share.
struct TGlobals {
    // A scene still alive when the process ends goes with it: once the application object is gone,
    // its GL resources can no longer be released.
    TGlobals() = default;
    TGlobals& operator=(TGlobals&&) = default;
    ~TGlobals();

    // The program's instance, given to every scene object.
    void* hInstance = nullptr;
    // The current scene, or null.
    std::unique_ptr<TD3DDemo> pDemo;
    // The demonstration frame is not minimised: frames may be rendered.
    int32 bActive = 0;
    // pDemo exists and was built successfully.
    int32 bInitialized = 0;
};

extern TGlobals Globals;
// The demonstration client, through which the editor builds and ends demonstrations.
extern TFenApp* pFenAppDemo;
// The editor's sheet 1.
extern TFeuilleDemo* pFenDes0;
// The playback clock restarts from the start time on the next frame.
extern bool _Debut;
// The music is open under the alias "musique".
extern bool MusiqueEnCours;
// The spoken calls are open on a device of their own, under the alias "appels" (no music).
extern bool AppelsEnCours;
