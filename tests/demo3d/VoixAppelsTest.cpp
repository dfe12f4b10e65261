#include <cstdint>
#include <memory>

#include "DemoDisqueFixture.h"
#include "platform/mci/AudioClip.h"

namespace {

using namespace DemoDisque;

constexpr std::int16_t NiveauVoix = 5000;

// A voice of 100 ms at the level of a call's speech.
AudioClip Voix(std::int64_t ms) {
    return {ms, 22050, std::make_shared<const std::vector<std::int16_t>>(2205, NiveauVoix)};
}

using VoixAppels = DemoDisqueFixture;

// The voice is heard at its time in the music, and a seek while playing takes it there again.
TEST_F(VoixAppels, AVoiceIsHeardAtItsTimeInTheMusicAndASeekMovesIt) {
    Ouvrir();
    EXIGER_SCENE();
    DemoAvecMusique(2000);
    App->VoixAppels.SetVoix({Voix(1500)});
    EXPECT_FALSE(AppelsEnCours);

    Commande(CM_LECTURE);
    JusquA(180, true);
    Glisser(100);
    JusquA(180, true);
    App->FermeDemo();

    const std::vector<std::int64_t> debuts = VoixDansLaMusique(Echantillons());
    ASSERT_EQ(2u, debuts.size()) << ::testing::PrintToString(debuts);
    for (const std::int64_t debut : debuts)
        EXPECT_NEAR(1500 * Rate / 1000, debut, 1);
}

// Unchecked, nothing is spoken; checked again, the voices are back on the music.
TEST_F(VoixAppels, TheOptionTurnsTheVoicesOffAndOn) {
    Ouvrir();
    EXIGER_SCENE();
    DemoAvecMusique(2000);
    App->VoixAppels.SetVoix({Voix(300), Voix(900)});
    EXPECT_EQ(Cadre->GetMenuState(CM_ANNONCERAPPELS), MF_CHECKED);
    Commande(CM_ANNONCERAPPELS);
    EXPECT_EQ(Cadre->GetMenuState(CM_ANNONCERAPPELS), MF_UNCHECKED);
    Commande(CM_LECTURE);
    JusquA(50, true);
    Commande(CM_ANNONCERAPPELS);
    EXPECT_EQ(Cadre->GetMenuState(CM_ANNONCERAPPELS), MF_CHECKED);
    JusquA(110, true);
    App->FermeDemo();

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
    App->FermeDemo();
    EXPECT_FALSE(AppelsEnCours);

    const std::vector<std::int64_t> debuts = VoixSeules(Echantillons());
    ASSERT_EQ(4u, debuts.size()) << ::testing::PrintToString(debuts);
    EXPECT_NEAR(400 * 32, debuts[1] - debuts[0], 1);
    EXPECT_NEAR(400 * 32, debuts[3] - debuts[2], 1);
}

} // namespace
