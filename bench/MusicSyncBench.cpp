#include <benchmark/benchmark.h>
#include <sndfile.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "demo3d/Globals.h"
#include "demo3d/TD3DDemo.h"
#include "platform/mci/Mci.h"
#include "platform/owl/TWindow.h"
#include "platform/win/TickCount.h"

// Over a minute of forward play, the offset between the music the output delivers and the
// routine time that the scene's frame step takes from the tick count, at the start and at the
// end of the minute, for two sample rates. The music goes to SDL's disk output, paced in real
// time: each frame of the generated WAV names its own index, so what was written tells what is
// being heard. "status musique position" is the layer's own account of what is heard. Needs a
// display with OpenGL (xvfb-run).

namespace fs = std::filesystem;

namespace {

constexpr int DureeMusique = 70;
constexpr uint32 DureeJeu = 60000;
// Each offset is averaged over half a second: from 0.2 s after the play, and up to the end.
constexpr uint32 Fenetre = 500;
constexpr uint32 Attente = 200;

void EcritMusique(const fs::path& chemin, int Rate) {
    SF_INFO info{};
    info.samplerate = Rate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(chemin.c_str(), SFM_WRITE, &info);
    std::vector<std::int16_t> trames;
    for (int i = 0; i < Rate * DureeMusique; ++i) {
        trames.push_back(static_cast<std::int16_t>(1 + i % 32000));
        trames.push_back(static_cast<std::int16_t>(1 + i / 32000));
    }
    sf_writef_short(f, trames.data(), Rate * DureeMusique);
    sf_close(f);
}

// The output file as it grows. The output writes through stdio, so the file grows by a whole
// stdio buffer (4 KiB: 128 ms at 8 kHz) at a time, when the output's next buffer no longer fits:
// that next buffer, the one that follows the last frame in the file, is the one being heard from
// the tick at which the growth is seen.
class TSortie {
public:
    TSortie(fs::path chemin, int rate) : Chemin(std::move(chemin)), Rate(rate) {}

    // The position being heard at tick, in ms of the music; false until music came out.
    bool Position(uint32 tick, double& ms) {
        std::error_code e;
        const std::uintmax_t taille = fs::file_size(Chemin, e);
        if (!e && taille / 4 > Lues) {
            std::ifstream in(Chemin, std::ios::binary);
            in.seekg(std::streamoff(Lues * 4));
            std::int16_t trame[2];
            // The frame after the last frame of music among the new ones.
            for (std::uintmax_t i = Lues; i < taille / 4 && in.read(reinterpret_cast<char*>(trame), 4); ++i) {
                if (trame[0] >= 1 && trame[1] >= 1) {
                    Debut = (std::int64_t(trame[1] - 1) * 32000 + (trame[0] - 1)) + std::int64_t(taille / 4 - i);
                    Tick = tick;
                }
            }
            Lues = taille / 4;
        }
        if (Tick == 0)
            return false;
        ms = double(Debut) * 1000.0 / Rate + double(tick - Tick);
        return true;
    }

private:
    fs::path Chemin;
    int Rate;
    std::uintmax_t Lues = 0;
    std::int64_t Debut = 0;
    uint32 Tick = 0;
};

struct TEcarts {
    double Somme = 0;
    double Pire = 0;
    int Nombre = 0;
    void Ajoute(double e) {
        Somme += e;
        Pire = std::max(Pire, std::abs(e));
        ++Nombre;
    }
    double Moyen() const { return Nombre ? Somme / Nombre : NAN; }
};

void BM_MusiqueEtImageAuPas(benchmark::State& state) {
    const fs::path dossier = fs::temp_directory_path() / "voltige-musicsync";
    fs::create_directories(dossier);
    const fs::path musique = dossier / "musique de test.wav";
    const fs::path sortie = dossier / "sortie.raw";
    const int rate = int(state.range(0));
    EcritMusique(musique, rate);
    fs::remove(sortie);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", sortie.c_str(), 1);
    unsetenv("SDL_DISKAUDIODELAY");

    TWindow fenetre(nullptr, "CV");
    fenetre.Create();
    fenetre.MoveWindow(0, 0, 400, 200);
    fenetre.Show(1);
    int ok = 0;
    TD3DDemo demo(&fenetre, nullptr, &ok, 1, float(DureeMusique * 100), 1);
    const std::string ouvrir = "open \"" + musique.string() + "\" alias musique wait";
    if (!ok || mciSendString(ouvrir.c_str(), nullptr, 0, nullptr) != 0) {
        state.SkipWithError("no scene or no music: run under xvfb-run");
        return;
    }
    MusiqueEnCours = true;
    TEcarts debut, fin, debutStatus, finStatus;
    int images = 0;
    for (auto _ : state) {
        TSortie entendu(sortie, rate);
        demo.Mode = ModePause;
        _Debut = true;
        demo.Go();
        demo.Mode = ModeAvant;
        const uint32 depart = GetTickCount();
        for (uint32 maintenant = depart; maintenant - depart < DureeJeu; maintenant = GetTickCount()) {
            demo.Go();
            ++images;
            const uint32 tick = GetTickCount();
            const double routine = demo.T * 10.0;
            double ms = 0;
            char texte[32] = {};
            mciSendString("status musique position", texte, sizeof texte, nullptr);
            const double status = std::atof(texte);
            if (!entendu.Position(tick, ms))
                continue;
            const uint32 ecoule = tick - depart;
            if (ecoule >= Attente && ecoule < Attente + Fenetre) {
                debut.Ajoute(ms - routine);
                debutStatus.Ajoute(status - routine);
            } else if (ecoule >= DureeJeu - Fenetre) {
                fin.Ajoute(ms - routine);
                finStatus.Ajoute(status - routine);
            }
        }
    }
    mciSendString("close musique wait", nullptr, 0, nullptr);
    MusiqueEnCours = false;
    fs::remove_all(dossier);
    state.counters["debut_moyen_ms"] = debut.Moyen();
    state.counters["debut_pire_ms"] = debut.Pire;
    state.counters["fin_moyen_ms"] = fin.Moyen();
    state.counters["fin_pire_ms"] = fin.Pire;
    state.counters["status_debut_ms"] = debutStatus.Moyen();
    state.counters["status_fin_ms"] = finStatus.Moyen();
    state.counters["images_par_s"] = images * 1000.0 / DureeJeu;
}
BENCHMARK(BM_MusiqueEtImageAuPas)->Arg(8000)->Arg(44100)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
