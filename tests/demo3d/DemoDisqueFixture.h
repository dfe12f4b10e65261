#pragma once

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <vector>

#include "FenDemoFixture.h"
#include "platform/mci/Mci.h"
#include "platform/owl/TSliderGadget.h"
#include "resources/MenuDemo.h"
#include "support/SortieDisque.h"

namespace DemoDisque {

constexpr int Rate = 8000;
constexpr int Seconds = 20;
// Each buffer the output asks for moves the clock on by its length: 16 ms, whether it holds the
// music at 8 kHz (128 frames) or the calls alone at 32 kHz (512 frames).
constexpr uint32 MsParTampon = 16;

// Where in the music each voice starts, over music whose every frame names its index
// (EcritMusiqueNumerotee, at most 6 on the right channel): the first frame whose right channel goes
// beyond 500 after 100 ms below, placed in the music by the frame 100 ms before, which is the
// music alone.
inline std::vector<std::int64_t> VoixDansLaMusique(const std::vector<std::int16_t>& stereo) {
    constexpr std::size_t Calme = Rate / 10;
    std::vector<std::int64_t> debuts;
    std::size_t derniere = 0;
    bool entendue = false;
    for (std::size_t i = 0; 2 * i + 1 < stereo.size(); ++i) {
        if (std::abs(int(stereo[2 * i + 1])) <= 500)
            continue;
        if (i >= Calme && (!entendue || i - derniere > Calme)) {
            const std::int16_t gauche = stereo[2 * (i - Calme)], droite = stereo[2 * (i - Calme) + 1];
            debuts.push_back(std::int64_t(droite - 1) * 32000 + (gauche - 1) + std::int64_t(Calme));
        }
        entendue = true;
        derniere = i;
    }
    return debuts;
}

} // namespace DemoDisque

// The demonstration with the real sound layer on SDL's disk output: the music and the voices as
// the output wrote them, on the clock that the output's buffers move (and the test, while no sound
// plays).
class DemoDisqueFixture : public FenDemoFixture {
protected:
    void SetUp() override {
        FenDemoFixture::SetUp();
        ResetCommandeMusiqueSource();
        Sortie = std::filesystem::path(Racine.filePath("sortie.raw").toStdString());
        Disque.emplace(Sortie, DemoDisque::MsParTampon, Tick);
    }
    void TearDown() override {
        if (App)
            App->FermeDemo();
        Disque.reset();
        AppelsEnCours = false;
        FenDemoFixture::TearDown();
    }

    // A new demonstration ending at tFin (hundredths) with music whose every frame names its index
    // (EcritMusiqueNumerotee), played on the disk output.
    void DemoAvecMusique(float tFin) {
        const std::filesystem::path chemin = std::filesystem::path(Racine.filePath("musique.wav").toStdString());
        ASSERT_TRUE(EcritMusiqueNumerotee(chemin, DemoDisque::Rate, DemoDisque::Seconds));
        _FichierMusique = chemin.string();
        App->FermeDemo();
        App->InitDemo(1, tFin);
        ASSERT_TRUE(MusiqueEnCours);
        ASSERT_TRUE(MciHasAudioOutput("musique")) << "another device holds the output";
    }

    // Frames of the demonstration until its clock reaches t (hundredths): the output's buffers move
    // the clock while sound plays; otherwise the test does, 10 ms at a time.
    void JusquA(uint32 t, bool sonJoue) {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (Demo().T < t && std::chrono::steady_clock::now() < limite) {
            if (!sonJoue)
                Disque->Avance(10);
            Demo().Go();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_GE(Demo().T, t) << "the clock stopped";
    }
    void Glisser(int t) {
        Cadre->pGlissiereTemps->SetPosition(t);
        Commande(CM_GLISSIERETEMPS);
        Demo().Go();
    }
    // What the output wrote, once the demonstration has closed it.
    std::vector<std::int16_t> Echantillons() const {
        std::ifstream in(Sortie, std::ios::binary);
        std::vector<std::int16_t> e;
        std::int16_t s;
        while (in.read(reinterpret_cast<char*>(&s), sizeof s))
            e.push_back(s);
        return e;
    }

    std::filesystem::path Sortie;
    std::optional<TSortieDisque> Disque;
};
