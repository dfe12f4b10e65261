#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>

#include "FenDemoFixture.h"
#include "platform/mci/AudioClip.h"
#include "platform/owl/TSliderGadget.h"
#include "resources/MenuDemo.h"
#include "support/SortieDisque.h"

namespace fs = std::filesystem;

namespace {

constexpr int Rate = 8000;
constexpr int Seconds = 20;
// Each buffer the output asks for moves the clock on by its length: 16 ms, whether it holds the
// music at 8 kHz (128 frames) or the calls alone at 32 kHz (512 frames).
constexpr uint32 MsParTampon = 16;
constexpr std::int16_t NiveauVoix = 5000;

// A voice of 100 ms at the level of a call's speech.
AudioClip Voix(std::int64_t ms) {
    return {ms, 22050, std::make_shared<const std::vector<std::int16_t>>(2205, NiveauVoix)};
}

// The demonstration with the real sound layer on SDL's disk output: the music and the voices as
// the output wrote them, on the clock that the output's buffers move (and the test, while no sound
// plays).
class VoixAppels : public FenDemoFixture {
protected:
    void SetUp() override {
        FenDemoFixture::SetUp();
        ResetCommandeMusiqueSource();
        Sortie = fs::path(Racine.filePath("sortie.raw").toStdString());
        Disque.emplace(Sortie, MsParTampon, Tick);
    }
    void TearDown() override {
        if (App)
            App->FermeDemo();
        Disque.reset();
        AppelsEnCours = false;
        FenDemoFixture::TearDown();
    }

    // A voice over this music shows on its right channel (at most 6 alone), where it is in the music
    // on its left.
    void EcritMusique() {
        const fs::path chemin = fs::path(Racine.filePath("musique.wav").toStdString());
        ASSERT_TRUE(EcritMusiqueNumerotee(chemin, Rate, Seconds));
        _FichierMusique = chemin.string();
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
    // A last buffer or two of what was played is written after the stop.
    void Finir() {
        App->FermeDemo();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }

    std::vector<std::int16_t> Echantillons() const {
        std::ifstream in(Sortie, std::ios::binary);
        std::vector<std::int16_t> e;
        std::int16_t s;
        while (in.read(reinterpret_cast<char*>(&s), sizeof s))
            e.push_back(s);
        return e;
    }

    fs::path Sortie;
    std::optional<TSortieDisque> Disque;
};

// Where in the music each voice starts: the frame of music under its first frame, known from the
// last frame before it, which is the music alone.
std::vector<std::int64_t> VoixDansLaMusique(const std::vector<std::int16_t>& e) {
    std::vector<std::int64_t> debuts;
    bool voix = false;
    for (std::size_t i = 2; i + 1 < e.size(); i += 2) {
        const bool ici = e[i + 1] > 100;
        if (ici && !voix) {
            const std::int16_t gauche = e[i - 2], droite = e[i - 1];
            debuts.push_back(std::int64_t(droite - 1) * 32000 + (gauche - 1) + 1);
        }
        voix = ici;
    }
    return debuts;
}

// The voice is heard at its time in the music, and a seek while playing takes it there again.
TEST_F(VoixAppels, AVoiceIsHeardAtItsTimeInTheMusicAndASeekMovesIt) {
    Ouvrir();
    EXIGER_SCENE();
    EcritMusique();
    App->FermeDemo();
    App->InitDemo(1, 2000);
    ASSERT_TRUE(MusiqueEnCours);
    App->VoixAppels.SetVoix({Voix(1500)});
    EXPECT_FALSE(AppelsEnCours);

    Commande(CM_LECTURE);
    JusquA(180, true);
    Glisser(100);
    JusquA(180, true);
    Finir();

    const std::vector<std::int64_t> debuts = VoixDansLaMusique(Echantillons());
    ASSERT_EQ(2u, debuts.size()) << ::testing::PrintToString(debuts);
    for (const std::int64_t debut : debuts)
        EXPECT_NEAR(1500 * Rate / 1000, debut, 1);
}

// Unchecked, nothing is spoken; checked again, the voices are back on the music.
TEST_F(VoixAppels, TheOptionTurnsTheVoicesOffAndOn) {
    Ouvrir();
    EXIGER_SCENE();
    EcritMusique();
    App->FermeDemo();
    App->InitDemo(1, 2000);
    App->VoixAppels.SetVoix({Voix(300), Voix(900)});
    EXPECT_EQ(Cadre->GetMenuState(CM_ANNONCERAPPELS), MF_CHECKED);
    Commande(CM_ANNONCERAPPELS);
    EXPECT_EQ(Cadre->GetMenuState(CM_ANNONCERAPPELS), MF_UNCHECKED);
    Commande(CM_LECTURE);
    JusquA(50, true);
    Commande(CM_ANNONCERAPPELS);
    EXPECT_EQ(Cadre->GetMenuState(CM_ANNONCERAPPELS), MF_CHECKED);
    JusquA(110, true);
    Finir();

    const std::vector<std::int64_t> debuts = VoixDansLaMusique(Echantillons());
    ASSERT_EQ(1u, debuts.size()) << ::testing::PrintToString(debuts);
    EXPECT_NEAR(900 * Rate / 1000, debuts[0], 1);
}

// Where the voices start in what a device of the voices alone wrote (mono, 32 kHz).
std::vector<std::int64_t> VoixSeules(const std::vector<std::int16_t>& e) {
    std::vector<std::int64_t> debuts;
    for (std::size_t i = 1; i < e.size(); ++i)
        if (e[i] > NiveauVoix / 2 && e[i - 1] <= NiveauVoix / 2)
            debuts.push_back(std::int64_t(i));
    return debuts;
}

// With no music the voices play on the demonstration's clock: one at the start of the play, the
// next 400 ms on, both again after a pause and a seek back; played slower (the music would be
// silent), the demonstration passes the third one without a word.
TEST_F(VoixAppels, WithoutMusicTheVoicesFollowTheDemonstrationsClock) {
    Ouvrir();
    EXIGER_SCENE();
    App->FermeDemo();
    App->InitDemo(1, 3000);
    ASSERT_FALSE(MusiqueEnCours);
    App->VoixAppels.SetVoix({Voix(1000), Voix(1400), Voix(2000)});
    ASSERT_TRUE(AppelsEnCours);

    Glisser(100);
    Commande(CM_LECTURE);
    JusquA(160, true);
    Commande(CM_PAUSE);
    Demo().Go();
    Glisser(100);
    Commande(CM_LECTURE);
    JusquA(160, true);
    Commande(CM_PLUSLENT);
    Demo().Go();
    JusquA(210, false);
    Finir();
    EXPECT_FALSE(AppelsEnCours);

    const std::vector<std::int64_t> debuts = VoixSeules(Echantillons());
    ASSERT_EQ(4u, debuts.size()) << ::testing::PrintToString(debuts);
    EXPECT_NEAR(400 * 32, debuts[1] - debuts[0], 1);
    EXPECT_NEAR(400 * 32, debuts[3] - debuts[2], 1);
}

} // namespace
