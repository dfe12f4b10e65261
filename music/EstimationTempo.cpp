#include "music/EstimationTempo.h"

#include <algorithm>
#include <cmath>

namespace {

struct TGrille {
    double Origine;
    double Periode;
};

// The least-squares grid through the beats within portee periods of the grille's own beats.
TGrille Ajuste(const std::vector<double>& battues, TGrille grille, double portee) {
    double n = 0, si = 0, st = 0, sii = 0, sit = 0;
    for (const double t : battues) {
        const double i = std::round((t - grille.Origine) / grille.Periode);
        if (std::abs(t - (grille.Origine + i * grille.Periode)) > grille.Periode * portee)
            continue;
        n += 1;
        si += i;
        st += t;
        sii += i * i;
        sit += i * t;
    }
    const double d = n * sii - si * si;
    if (n < 4 || d <= 0)
        return grille;
    const double periode = (n * sit - si * st) / d;
    return periode > 0 ? TGrille{(st - periode * si) / n, periode} : grille;
}

} // namespace

TCarteTempo EstimeTempo(const std::vector<double>& battues, double debutSon) {
    TCarteTempo carte;
    if (battues.size() < 4)
        return carte;
    std::vector<double> ecarts;
    for (std::size_t i = 1; i < battues.size(); ++i)
        ecarts.push_back(battues[i] - battues[i - 1]);
    std::nth_element(ecarts.begin(), ecarts.begin() + static_cast<long>(ecarts.size() / 2), ecarts.end());
    const double mediane = ecarts[ecarts.size() / 2];
    if (!(mediane > 0))
        return carte;
    TGrille grille{battues.front(), mediane};
    // Each pass leaves out more of the beats that stray from the grid (the tracker's losing its
    // hold at the end of a piece, a syncopation).
    for (const double portee : {0.25, 0.125, 0.0625, 0.0625})
        grille = Ajuste(battues, grille, portee);
    const double bpm = 60.0 / grille.Periode;
    if (!(bpm >= 20 && bpm <= 400))
        return carte;
    const double premier = std::ceil((debutSon - grille.Periode / 4 - grille.Origine) / grille.Periode);
    carte.Bpm = bpm;
    carte.PremierTemps = (grille.Origine + premier * grille.Periode) * 100.0;
    return carte;
}
