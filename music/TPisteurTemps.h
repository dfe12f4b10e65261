#pragma once

#include <memory>
#include <vector>

// Beats of a sound through aubio's tempo tracker and onset detector, fed with mono samples as they are decoded.
class TPisteurTemps {
public:
    explicit TPisteurTemps(int frequence);
    ~TPisteurTemps();
    TPisteurTemps(const TPisteurTemps&) = delete;
    TPisteurTemps& operator=(const TPisteurTemps&) = delete;

    void Ajoute(const float* mono, int nb);
    // The beats found so far, in seconds from the start of the sound, each on its note.
    std::vector<double> Temps() const;

private:
    struct TAubio;
    std::unique_ptr<TAubio> Aubio;
    std::vector<double> Battues;
    std::vector<double> Attaques;
};
