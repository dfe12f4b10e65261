#pragma once

#include <QString>

#include <vector>

#include "music/TAppels.h"
#include "music/TCarteTempo.h"

// What the demonstration and the video show of the calls at a time: the call just made, for half a
// second after its time, and the next one with the time left before it, counted down in beats once
// a tempo is known and in tenths of a second otherwise.
struct TAnnonceAppels {
    // Hundredths a call stays shown after its time.
    static constexpr int DureeCourant = 50;

    QString Courant;  // "In", "Break (CV2, CV3)"; empty for none
    QString Prochain; // "Prochain : Out dans 3 temps", "Prochain : Out dans 2,4 s"; empty for none

    bool Vide() const { return Courant.isEmpty() && Prochain.isEmpty(); }
    // The two as lines of one text, the call just made first.
    QString Texte() const;
};

// The calls as shown at t (hundredths); appels in time order, as TAppels keeps them.
TAnnonceAppels AnnonceAppels(const std::vector<TAppel>& appels, const TCarteTempo& tempo, double t);
