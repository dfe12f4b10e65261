#pragma once

#include "platform/win/WinTypes.h"

class IDirect3DRMInterpolator;
class IDirect3DRMViewport2;

// How far back a trace goes, 1/100 s.
inline constexpr float DureeTrace = 200;

// The kite's path from DureeTrace before t to t, in its colour, fading out towards its oldest end.
void DessinerTrace(IDirect3DRMViewport2& vue, const IDirect3DRMInterpolator& kite, TColor couleur, float t);
