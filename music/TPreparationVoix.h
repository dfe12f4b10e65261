#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "music/TAppels.h"
#include "platform/mci/AudioClip.h"

// The voice of each call (SyntheseVoix), laid at the call's time for the music to play.
// abandon stops it between two calls (the answer is then incomplete and is not to be used).
std::vector<AudioClip> VoixDesAppels(const std::vector<TAppel>& appels, const std::string& langue,
                                     const std::atomic<bool>& abandon);

// The voices of the routine's calls, made in a worker thread so that the GUI thread never waits
// on the synthesis, and told on the GUI thread through its event loop. A request replaces the one
// under way, whose result is dropped.
class TPreparationVoix {
public:
    TPreparationVoix();
    ~TPreparationVoix();
    TPreparationVoix(const TPreparationVoix&) = delete;
    TPreparationVoix& operator=(const TPreparationVoix&) = delete;

    void Prepare(std::vector<TAppel> appels, std::string langue);
    // pretes receives the voices, and whether the synthesis could speak at all.
    void QuandPretes(std::function<void(std::vector<AudioClip>, bool)> pretes) { Pretes = std::move(pretes); }

private:
    void Arrete();

    std::unique_ptr<QObject> Contexte;
    std::thread Fil;
    std::shared_ptr<std::atomic<bool>> Abandon;
    unsigned Generation = 0;
    std::function<void(std::vector<AudioClip>, bool)> Pretes;
};
