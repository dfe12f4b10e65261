#pragma once

#include <cstdint>
#include <vector>

// A sound summarised once into min/max pairs at a few resolutions (32, 256, 2048, ... samples a
// pair), so that a waveform is drawn at any zoom from the nearest summary, never from the samples.
// Built by streaming the samples through Ajoute, then Termine.
class TResumeAudio {
public:
    struct TPaire {
        float Min = 0;
        float Max = 0;
    };

    static constexpr int PasFin = 32;
    static constexpr int Facteur = 8;
    static constexpr int NbNiveaux = 5;

    explicit TResumeAudio(int frequence = 44100) : Frequence(frequence) {}

    // Interleaved frames of nbCanaux channels; a pair holds the extremes of every channel.
    void Ajoute(const float* trames, int nbTrames, int nbCanaux);
    void Termine();

    int GetFrequence() const { return Frequence; }
    std::int64_t NbTrames() const { return Trames; }
    double Duree() const { return static_cast<double>(Trames) / Frequence; }
    // The greatest absolute sample value.
    float Crete() const;
    // The time in seconds where the sound first reaches a tenth of its peak (the music's first
    // note), 0 for a silent one.
    double DebutSon() const;

    // The extremes of nb columns of secParColonne seconds each from debut (seconds): columns out of
    // the sound are empty pairs (0, 0).
    void Colonnes(double debut, double secParColonne, int nb, std::vector<TPaire>& colonnes) const;

private:
    int Frequence;
    std::int64_t Trames = 0;
    std::vector<TPaire> Niveaux[NbNiveaux];
    TPaire Courante{1, -1};
    int NbCourante = 0;
};
