#include "music/TPisteurTemps.h"

#include <aubio/aubio.h>

#include <algorithm>
#include <cmath>
#include <iterator>

struct TPisteurTemps::TAubio {
    explicit TAubio(int frequence) : Saut(frequence >= 32000 ? 512 : 256) {
        Tempo = new_aubio_tempo("default", static_cast<uint_t>(2 * Saut), static_cast<uint_t>(Saut),
                                static_cast<uint_t>(frequence));
        Attaques = new_aubio_onset("default", static_cast<uint_t>(2 * Saut), static_cast<uint_t>(Saut),
                                   static_cast<uint_t>(frequence));
        // aubio's default allowance of 4.3 hops for the detection's lag places a sharp attack some
        // 15 ms early; 3 hops places it on the attack.
        if (Attaques)
            aubio_onset_set_delay(Attaques, static_cast<uint_t>(3 * Saut));
        Entree = new_fvec(static_cast<uint_t>(Saut));
        Sortie = new_fvec(2);
    }
    ~TAubio() {
        if (Tempo)
            del_aubio_tempo(Tempo);
        if (Attaques)
            del_aubio_onset(Attaques);
        del_fvec(Entree);
        del_fvec(Sortie);
    }
    TAubio(const TAubio&) = delete;
    TAubio& operator=(const TAubio&) = delete;

    int Saut;
    aubio_tempo_t* Tempo = nullptr;
    aubio_onset_t* Attaques = nullptr;
    fvec_t* Entree = nullptr;
    fvec_t* Sortie = nullptr;
    int Rempli = 0;
};

TPisteurTemps::TPisteurTemps(int frequence) : Aubio(std::make_unique<TAubio>(frequence)) {}

TPisteurTemps::~TPisteurTemps() = default;

void TPisteurTemps::Ajoute(const float* mono, int nb) {
    TAubio& a = *Aubio;
    if (!a.Tempo || !a.Attaques)
        return;
    for (int i = 0; i < nb; ++i) {
        a.Entree->data[a.Rempli++] = mono[i];
        if (a.Rempli < a.Saut)
            continue;
        a.Rempli = 0;
        aubio_tempo_do(a.Tempo, a.Entree, a.Sortie);
        if (a.Sortie->data[0] != 0)
            Battues.push_back(aubio_tempo_get_last_s(a.Tempo));
        aubio_onset_do(a.Attaques, a.Entree, a.Sortie);
        if (a.Sortie->data[0] != 0)
            Attaques.push_back(aubio_onset_get_last_s(a.Attaques));
    }
}

std::vector<double> TPisteurTemps::Temps() const {
    // The tracker places a beat on its own grid of hops, up to a few tens of milliseconds from the
    // note; the nearest note onset within that reach is the beat.
    constexpr double Portee = 0.05;
    std::vector<double> temps = Battues;
    for (double& t : temps) {
        const auto apres = std::lower_bound(Attaques.begin(), Attaques.end(), t);
        double meilleure = Portee;
        if (apres != Attaques.end() && *apres - t < meilleure)
            meilleure = *apres - t;
        if (apres != Attaques.begin() && *std::prev(apres) - t > -Portee &&
            std::abs(*std::prev(apres) - t) < std::abs(meilleure))
            meilleure = *std::prev(apres) - t;
        if (std::abs(meilleure) < Portee)
            t += meilleure;
    }
    return temps;
}
