#pragma once

#include <sndfile.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/win/TickCount.h"

// SDL's disk output for a test: it writes what is played into fichier (headerless samples in the
// device's format), at its own pace. The output keeps the machine's pace, a loaded one's too: each
// buffer it asks for moves the tick count on by exactly the length of a buffer, so that what it
// writes depends on the commands alone, never on how late the machine lets it run. The test's own
// thread reads the tick count without moving it, and moves it with Avance. The environment and
// the clock are put back at the end.
class TSortieDisque {
public:
    TSortieDisque(const std::filesystem::path& fichier, uint32 msParTampon, uint32 depart = 1000)
        : Maintenant(depart) {
        for (const char* nom : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) {
            const char* v = getenv(nom);
            Anciennes.push_back({nom, v ? std::optional<std::string>(v) : std::nullopt});
        }
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", fichier.c_str(), 1);
        unsetenv("SDL_DISKAUDIODELAY");
        const std::thread::id essai = std::this_thread::get_id();
        SetTickCountSource([this, essai, msParTampon] {
            std::lock_guard<std::mutex> garde(Verrou);
            const uint32 tick = Maintenant;
            if (std::this_thread::get_id() != essai)
                Maintenant += msParTampon;
            return tick;
        });
    }
    ~TSortieDisque() {
        ResetTickCountSource();
        for (const auto& [nom, valeur] : Anciennes) {
            if (valeur)
                setenv(nom.c_str(), valeur->c_str(), 1);
            else
                unsetenv(nom.c_str());
        }
    }
    TSortieDisque(const TSortieDisque&) = delete;
    TSortieDisque& operator=(const TSortieDisque&) = delete;

    void Avance(uint32 ms) {
        std::lock_guard<std::mutex> garde(Verrou);
        Maintenant += ms;
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> Anciennes;
    std::mutex Verrou;
    uint32 Maintenant;
};

// A 16-bit WAV file of frames frames, channel c of frame i being echantillon(i, c).
inline bool EcritWav(const std::filesystem::path& chemin, int rate, int canaux, std::int64_t trames,
                     const std::function<std::int16_t(std::int64_t, int)>& echantillon) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = canaux;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(chemin.c_str(), SFM_WRITE, &info);
    if (!f)
        return false;
    std::vector<std::int16_t> data;
    data.reserve(static_cast<std::size_t>(trames * canaux));
    for (std::int64_t i = 0; i < trames; ++i)
        for (int c = 0; c < canaux; ++c)
            data.push_back(echantillon(i, c));
    const bool ecrit = sf_writef_short(f, data.data(), trames) == trames;
    return sf_close(f) == 0 && ecrit;
}

// Music whose every frame names its index: left 1 + i % 32000, right 1 + i / 32000, so that the
// samples an output wrote tell which part of the file was played. Silence is (0, 0).
inline bool EcritMusiqueNumerotee(const std::filesystem::path& chemin, int rate, int secondes,
                                  int decalage = 0) {
    return EcritWav(chemin, rate, 2, std::int64_t(rate) * secondes, [decalage](std::int64_t i, int c) {
        const std::int64_t n = i + decalage;
        return static_cast<std::int16_t>(c == 0 ? 1 + n % 32000 : 1 + n / 32000);
    });
}
