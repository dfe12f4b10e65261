#include <QTest>

#include "demo3d/DemoDisqueFixture.h"
#include "editor/ParoleAppels.h"
#include "music/SyntheseVoix.h"
#include "music/TAppels.h"
#include "platform/owl/Langue.h"

namespace {

using namespace DemoDisque;

// The routine's calls said by the speech synthesis and mixed into the music on SDL's disk output.
class ParoleAppels : public DemoDisqueFixture {
protected:
    void TearDown() override {
        AppelsRoutine.Remplace({});
        DemoDisqueFixture::TearDown();
    }
    // The voices of the routine's calls, once the worker has said them all.
    void AttendVoix(std::size_t nb) const {
        QTRY_COMPARE_WITH_TIMEOUT(App->VoixAppels.GetVoix().size(), nb, 60000);
    }
};

// A spoken call starts at its time in the music within 20 ms (the energy of the speech starts
// there), and a seek takes it there again; a call moved is said at its new time.
TEST_F(ParoleAppels, ASpokenCallIsHeardAtItsTimeAndASeekMovesIt) {
    Ouvrir();
    EXIGER_SCENE();
    DemoAvecMusique(2000);
    TParoleAppels parole;
    AppelsRoutine.Remplace({{150, "Break"}});
    AttendVoix(1);

    Commande(CM_LECTURE);
    JusquA(180, true);
    Glisser(100);
    JusquA(180, true);
    AppelsRoutine.Remplace({{250, "Break"}});
    QTRY_COMPARE_WITH_TIMEOUT(App->VoixAppels.GetVoix().front().StartMs, 2500, 60000);
    JusquA(280, true);
    App->FermeDemo();

    const std::vector<std::int64_t> debuts = VoixDansLaMusique(Echantillons());
    ASSERT_EQ(3u, debuts.size()) << ::testing::PrintToString(debuts);
    const double attendus[] = {1.5, 1.5, 2.5};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(attendus[i], double(debuts[i]) / Rate, 0.020) << i;
}

} // namespace

// The calls are said in the program's language: the voices laid are those the synthesis keeps for
// that language.
TEST_F(ParoleAppels, TheCallsAreSaidInTheProgramsLanguage) {
    Ouvrir();
    EXIGER_SCENE();
    AppelsRoutine.Remplace({{150, "Break"}});
    for (const char* langue : {"en", "fr"}) {
        SCOPED_TRACE(langue);
        ChoisitLangueInterface(langue);
        App->VoixAppels.SetVoix({});
        TParoleAppels parole;
        AttendVoix(1);
        EXPECT_EQ(Voix("Break", langue), App->VoixAppels.GetVoix().front().Samples);
    }
}
