#pragma once

// The field a team flies on, in metres: what the 3D view places its pilots with and what every
// check measures against. The sheet's units are a fixed length of the field.
struct TTerrain {
    // Metres in one unit of the sheet and of the 3D world.
    static constexpr double Unite = 0.3;

    float LongueurLignes = 30.0f;
    // A kite's span, from wingtip to wingtip.
    float Envergure = 2.4f;
    // Between two neighbouring pilots.
    float EcartPilotes = 0.99f;

    // The field's round metres make the round units the 3D view always had.
    static float EnUnites(float metres) { return static_cast<float>(metres / Unite); }
    static float EnMetres(float unites) { return static_cast<float>(unites * Unite); }
    bool operator==(const TTerrain&) const = default;
};

// The routine's field; the defaults until a routine brings its own.
extern TTerrain Terrain;
