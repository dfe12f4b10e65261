#pragma once

#include <sndfile.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

// Sound files made by the tests: a WAV of 16-bit samples (or another format libsndfile writes) from
// a function of the time in seconds.
inline bool EcritWav(const std::string& chemin, double secondes, int frequence, int canaux,
                     const std::function<double(double)>& son, int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16) {
    SF_INFO info{};
    info.samplerate = frequence;
    info.channels = canaux;
    info.format = format;
    SNDFILE* f = sf_open(chemin.c_str(), SFM_WRITE, &info);
    if (!f)
        return false;
    const auto nb = static_cast<long long>(secondes * frequence);
    std::vector<float> bloc;
    for (long long i = 0; i < nb;) {
        bloc.clear();
        for (int j = 0; j < 4096 && i < nb; ++j, ++i)
            for (int c = 0; c < canaux; ++c)
                bloc.push_back(static_cast<float>(son(static_cast<double>(i) / frequence)));
        sf_writef_float(f, bloc.data(), static_cast<sf_count_t>(bloc.size() / static_cast<std::size_t>(canaux)));
    }
    return sf_close(f) == 0;
}

// Clicks (a short decaying 1 kHz burst) every 60 / bpm seconds from debut, on a faint noise.
inline double Clics(double t, double bpm, double debut) {
    const double periode = 60.0 / bpm;
    const double phase = std::fmod(t - debut, periode);
    const double bruit = 0.01 * std::sin(t * 7919.0) * std::sin(t * 104729.0);
    if (t < debut || phase > 0.02)
        return bruit;
    return bruit + 0.8 * std::sin(2 * M_PI * 1000 * t) * std::exp(-phase * 250);
}
