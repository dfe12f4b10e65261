#pragma once

#include "model/Terrain.h"
#include "platform/rm/RmTypes.h"

// The pilots stand on the ground (y 0) in front of the flight area, centred on it, as far from
// it as their lines are long, side by side at the field's spacing.
inline D3DVECTOR PositionPilote(int iCV, int nbCV, const TTerrain& terrain = Terrain) {
    return {(static_cast<float>(iCV) - 0.5f * static_cast<float>(nbCV - 1)) * TTerrain::EnUnites(terrain.EcartPilotes),
            0.0f, -TTerrain::EnUnites(terrain.LongueurLignes)};
}
