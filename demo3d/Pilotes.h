#pragma once

#include "platform/rm/RmTypes.h"

// The pilots stand on the ground (y 0) in front of the flight area, centred on it, as far from
// it as their lines are long: 30 m lines against a window 200 units wide, at 0.3 m a unit.
inline constexpr float LongueurLignes = 100.0f;
// Pilots stand a metre apart.
inline constexpr float EcartPilotes = 3.3f;

// Where the pilot of kite iCV of nbCV stands, kite 1 on the left as the camera sees it.
inline D3DVECTOR PositionPilote(int iCV, int nbCV) {
    return {(static_cast<float>(iCV) - 0.5f * static_cast<float>(nbCV - 1)) * EcartPilotes, 0.0f, -LongueurLignes};
}
