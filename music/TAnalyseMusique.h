#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "music/TCarteTempo.h"
#include "music/TResumeAudio.h"

class QObject;

// What the analysis of a music file found: its waveform summary, its beats and the tempo they give,
// or why it could not be decoded. Never changed once made.
struct TAnalyse {
    std::string Chemin;
    std::shared_ptr<const TResumeAudio> Resume;
    std::vector<double> Battues; // seconds
    TCarteTempo Tempo;           // as detected
    std::string Erreur;          // empty when decoded
};

// Decodes chemin with libsndfile and analyses it in one pass; abandon stops it early (the answer is
// then incomplete and is not to be used).
std::shared_ptr<const TAnalyse> AnalyseFichier(const std::string& chemin, const std::atomic<bool>& abandon);

// The analysis of the chosen music, run in a worker thread and kept for the file until the music
// changes: the GUI thread never waits on it, and is told through its event loop.
class TAnalyseMusique {
public:
    TAnalyseMusique();
    ~TAnalyseMusique();
    TAnalyseMusique(const TAnalyseMusique&) = delete;
    TAnalyseMusique& operator=(const TAnalyseMusique&) = delete;

    // Starts analysing chemin, unless it is the file already analysed or being analysed; an empty
    // path forgets the music. The result of a file given up for another is dropped.
    void Analyse(const std::string& chemin);
    // The file asked for last, whether its analysis is under way, and its result once there.
    const std::string& Chemin() const { return Demande; }
    bool EnCours() const { return Fil.joinable() && !Resultat; }
    std::shared_ptr<const TAnalyse> GetResultat() const { return Resultat; }
    // Told on the GUI thread when a result arrives.
    void QuandPrete(std::function<void()> prete) { Prete = std::move(prete); }

private:
    void Arrete();

    std::string Demande;
    std::shared_ptr<const TAnalyse> Resultat;
    std::unique_ptr<QObject> Contexte;
    std::thread Fil;
    std::shared_ptr<std::atomic<bool>> Abandon;
    unsigned Generation = 0;
    std::function<void()> Prete;
};
