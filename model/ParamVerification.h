#pragma once

#include <string>

#include "model/Terrain.h"

// What the check measures against: distances in metres, speeds in metres a second.
struct TParamVerification {
    // Between the wingtips of two kites.
    float DistanceMin = 1.0f;
    // Between two kites' lines, and between a kite and another's lines.
    float DistanceLignes = 0.3f;
    float VitesseMin = 3.0f;
    float VitesseMax = 25.0f;
    // The largest change of speed from one moving element to the next.
    float EcartVitesse = 10.0f;
    // The length a competition asks of a routine, in seconds; none when DureeMax is 0.
    float DureeMin = 0;
    float DureeMax = 0;
    TTerrain Champ;
    // The routine's music, empty for none.
    std::string Musique;
};

// The check's settings of the routine, kept from one check to the next; a check takes them with
// the routine's field and music.
extern TParamVerification ParamVerification;
