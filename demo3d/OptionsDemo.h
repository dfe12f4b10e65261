#pragma once

#include "platform/rm/RmTypes.h"
#include "platform/win/WinTypes.h"

// What the demonstration draws besides the kites, from its "&Options" menu. All off, the picture
// is the kites over the clouds and nothing else.
struct TOptionsDemo {
    // "Sol et fenêtre de vol": the ground, the outline of the flight window and the pilots.
    bool bSol = true;
    // "Numéros des CV": each kite's number beside it.
    bool bNumeros = true;
    // "Traces": each kite's path over the last seconds.
    bool bTraces = false;
};

inline constexpr TOptionsDemo OptionsAucune{false, false, false};

// A kite's colour with an opacity.
inline TColourA Teinte(TColor couleur, float opacite = 1.0f) {
    return {float(couleur.Red()) / 255, float(couleur.Green()) / 255, float(couleur.Blue()) / 255, opacite};
}
