#pragma once

#include "platform/win/WinTypes.h"

class IDirect3DRMInterpolator;
class IDirect3DRMViewport2;

// The kite's number ("1" to "6") beside it, to the right of it as the camera looks
// (angleCamera), in its colour, at its place at time t.
void DessinerNumero(IDirect3DRMViewport2& vue, const IDirect3DRMInterpolator& kite, int numero, TColor couleur,
                    float t, float angleCamera);
