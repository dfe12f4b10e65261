/*
 * Tests the scene through its state rather than its picture: the error log writers, construction
 * and its failures, the clock, the music commands and the camera. The clock tests set Mode or
 * Vitesse, play frames with GoA and read T; Vitesse is a number of milliseconds per unit of time,
 * so 10 gives hundredths of a second. The music test reads the commands caught by the fixture, and
 * the camera test reads where the view frame stands. A changed field takes effect at the next
 * frame, so GoA comes between a change and its check.
 */
#include <cmath>

#include "SceneFixture.h"
#include "demo3d/DXError.h"
#include "platform/rm/IDirect3DRMDevice3.h"
#include "platform/rm/RmResults.h"
#include "platform/win/Interaction.h"
#include "platform/win/WinConst.h"

namespace {

TEST(DXError, EachWriterNamesOnlyItsOwnResultsAndAppends) {
    using Ecrivain = void (*)(const char*, int, long);
    struct Cas {
        Ecrivain ecrivain;
        int etape;
        long hr;
        const char* ligne;
    } const cas[] = {
        {DXERROR_Direct3DRM, 30, D3DRMERR_FILENOTFOUND, "(30) D3DRMERR_FILENOTFOUND\n"},
        {DXERROR_DirectDraw, 1, DDERR_NOHWND, "(1) DDERR_NOHWND\n"},
        {DXERROR_Com, 5, S_FALSE, "(5) S_FALSE\n"},
        // The generic COM failures are named by none of the writers.
        {DXERROR_Com, 5, E_NOINTERFACE, "(5) UNKNOWN !\n"},
        {DXERROR_Com, 6, E_POINTER, "(6) UNKNOWN !\n"},
        {DXERROR_Direct3DRM, 1, E_NOINTERFACE, "(1) UNKNOWN !\n"},
        {DXERROR_Direct3DRM, 7, E_POINTER, "(7) UNKNOWN !\n"},
        {DXERROR_DirectDraw, 8, E_NOINTERFACE, "(8) UNKNOWN !\n"},
        {DXERROR_DirectDraw, 9, E_POINTER, "(9) UNKNOWN !\n"},
        {DXERROR_Direct3DRM, 2, 12345, "(2) UNKNOWN !\n"},
        {DXERROR_Com, 4, S_OK, "(4) UNKNOWN !\n"},
        // Each writer knows its own family only.
        {DXERROR_DirectDraw, 0, D3DRMERR_BADVALUE, "(0) UNKNOWN !\n"},
        {DXERROR_Direct3DRM, 3, DDERR_INVALIDPARAMS, "(3) UNKNOWN !\n"},
        {DXERROR_Com, 5, D3DRMERR_BADOBJECT, "(5) UNKNOWN !\n"},
    };
    QTemporaryDir dossier;
    const std::string fichier = dossier.filePath("DXError.txt").toStdString();
    std::string attendu;
    // All the writers share one file, so a writer that truncated it or wrote out of order would
    // spoil the single comparison at the end.
    for (const Cas& c : cas) {
        c.ecrivain(fichier.c_str(), c.etape, c.hr);
        attendu += c.ligne;
    }
    QFile f(QString::fromStdString(fichier));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), attendu);
}

using Scene = SceneFixture;

TEST_F(Scene, WithoutWindowTheCooperativeLevelFailsAndIsLogged) {
    int ok = 0;
    // The null window stops the construction at step 1. The constructor still returns an object,
    // so the failure can be told only from ok, which stays 0, and from the null pD3DRM.
    pDemo = std::make_unique<TD3DDemo>(nullptr, nullptr, &ok, 2, 1000, 1);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(Journal(), "(1) DDERR_NOHWND\n");
    EXPECT_EQ(pDemo->pD3DRM, nullptr);
}

TEST_F(Scene, WindowWithoutAreaFailsTheDevice) {
    EXIGER_OPENGL();
    // The window exists but has a width and height of 0, so the failure comes from the device and
    // not from the window: the log has step 0 with D3DRMERR_BADVALUE.
    Fenetre->MoveWindow(0, 0, 0, 0);
    EXPECT_FALSE(Construire(1, 1000));
    EXPECT_EQ(Journal(), "(0) D3DRMERR_BADVALUE\n");
    EXPECT_EQ(pDemo->pDevice, nullptr);
}

TEST_F(Scene, ConstructionValuesAndAResizeKeepsTheKeys) {
    EXIGER_OPENGL();
    ASSERT_TRUE(Construire(2, 1000));
    EXPECT_EQ(Journal(), "");
    EXPECT_TRUE(TInteractionSeam::Records().empty());
    EXPECT_FLOAT_EQ(pDemo->SoleilX, -0.7f);
    EXPECT_EQ(pDemo->Vitesse, 10);
    EXPECT_EQ(pDemo->Pas, 80);
    EXPECT_FLOAT_EQ(pDemo->DistanceCamera, 215);
    EXPECT_EQ(pDemo->pDevice->GetWidth(), Largeur);
    EXPECT_EQ(pDemo->pDevice->GetHeight(), Hauteur);
    // Two kites are asked for and there are six slots: 0 and 1 are filled while 2 to 5 stay null,
    // so a loop over the slots must test each pointer.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(_lpD3DRMIFrameInterpolator[i] != nullptr, i < 2) << i;
    EXPECT_EQ(pDemo->TabCV[1].pInterpolateur, _lpD3DRMIFrameInterpolator[1]);
    Cle(0, 0, 10, 20, 0);

    Fenetre->MoveWindow(0, 0, 600, 300);
    ASSERT_TRUE(pDemo->blCreateDeviceAndViewport());
    EXPECT_EQ(pDemo->pDevice->GetWidth(), 600);
    EXPECT_EQ(_lpD3DRMIFrameInterpolator[0]->GetPositionKeys().size(), 1u);
    GoA(Tick);
    EXPECT_EQ(Journal(), "");
}

// One case of the clock: a scene from start time debut to end fin, frames at the given tick
// offsets, each with the mode set before it and the expected time and mode after it.
struct TImage {
    int dt;
    int mode;
    uint32 t;
    // Differs from mode only for the steps: after their single frame ModePasAvant becomes
    // ModeApresPasAvant and ModePasArriere becomes ModeApresPasArriere, which then hold the time.
    int modeApres;
};

struct TCasHorloge {
    const char* nom;
    int debut;
    // An upper bound that time does not reach: with fin = 100 the last value is 99. A start equal
    // to fin, or below 0, is replaced by 0.
    float fin;
    std::vector<TImage> images;
};

class Horloge : public SceneFixture, public ::testing::WithParamInterface<TCasHorloge> {};

TEST_P(Horloge, TimeFollowsTheTickCountByMode) {
    EXIGER_OPENGL();
    const TCasHorloge& cas = GetParam();
    ASSERT_TRUE(Construire(1, cas.fin, 1, cas.debut));
    for (size_t i = 0; i < cas.images.size(); ++i) {
        const TImage& im = cas.images[i];
        pDemo->Mode = im.mode;
        EXPECT_EQ(GoA(Tick + im.dt), im.t) << "frame " << i;
        EXPECT_EQ(pDemo->Mode, im.modeApres) << "frame " << i;
    }
}

// At the default speed of 10, t moves by dt / 10. In Backwards, 400 ms take 20 to 60, 200 ms bring
// it back to 40, and 500 ms would give -10 but stop at the start, 20. A step is worth Pas, 80: 30
// + 80 = 110, or 99 when fin is 100, and 30 - 80 stops at 0. Ticks that pass under ModePause are
// dropped, so 5000 ms of pause leave 30 and the next 100 ms make 40.
INSTANTIATE_TEST_SUITE_P(Modes, Horloge,
                         ::testing::Values(
                             // 10.5 hundredths are kept as 10 and a half: the next 5 ms make 11.
                             TCasHorloge{"Forwards",
                                         0,
                                         1000,
                                         {{0, ModeAvant, 0, ModeAvant},
                                          {105, ModeAvant, 10, ModeAvant},
                                          {5, ModeAvant, 11, ModeAvant},
                                          {1000, ModeAvant, 111, ModeAvant}}},
                             TCasHorloge{"StopsBeforeTheEnd",
                                         0,
                                         100,
                                         {{0, ModeAvant, 0, ModeAvant},
                                          {980, ModeAvant, 98, ModeAvant},
                                          {50, ModeAvant, 99, ModeAvant},
                                          {5000, ModeAvant, 99, ModeAvant}}},
                             TCasHorloge{"Backwards",
                                         20,
                                         1000,
                                         {{0, ModePause, 20, ModePause},
                                          {0, ModeAvant, 20, ModeAvant},
                                          {400, ModeAvant, 60, ModeAvant},
                                          {200, ModeArriere, 40, ModeArriere},
                                          {500, ModeArriere, 20, ModeArriere},
                                          {9, ModeAvant, 20, ModeAvant}}},
                             TCasHorloge{"PauseHoldsAndResumesWithoutJump",
                                         0,
                                         1000,
                                         {{0, ModeAvant, 0, ModeAvant},
                                          {300, ModeAvant, 30, ModeAvant},
                                          {5000, ModePause, 30, ModePause},
                                          {100, ModeAvant, 40, ModeAvant}}},
                             TCasHorloge{"StartHeld",
                                         250,
                                         1000,
                                         {{0, ModeAvant, 250, ModeAvant},
                                          {500, ModeAvant, 300, ModeAvant},
                                          {500, ModeDebut, 250, ModeDebut},
                                          {500, ModeDebut, 250, ModeDebut}}},
                             TCasHorloge{"StepBackFrom30",
                                         0,
                                         1000,
                                         {{0, ModeAvant, 0, ModeAvant},
                                          {300, ModeAvant, 30, ModeAvant},
                                          {0, ModePasArriere, 0, ModeApresPasArriere},
                                          {700, ModeApresPasArriere, 0, ModeApresPasArriere}}},
                             TCasHorloge{"StepForthThenHold",
                                         0,
                                         1000,
                                         {{0, ModeAvant, 0, ModeAvant},
                                          {300, ModeAvant, 30, ModeAvant},
                                          {0, ModePasAvant, 110, ModeApresPasAvant},
                                          {700, ModeApresPasAvant, 110, ModeApresPasAvant},
                                          {0, ModePasArriere, 30, ModeApresPasArriere}}},
                             TCasHorloge{"StepForthStopsBeforeTheEnd",
                                         0,
                                         100,
                                         {{0, ModeAvant, 0, ModeAvant},
                                          {300, ModeAvant, 30, ModeAvant},
                                          {0, ModePasAvant, 99, ModeApresPasAvant}}},
                             TCasHorloge{"StartAtTheEndIsTakenAsZero",
                                         1000,
                                         1000,
                                         {{0, ModePause, 0, ModePause}, {200, ModeAvant, 20, ModeAvant}}},
                             TCasHorloge{"NegativeStartIsTakenAsZero",
                                         -50,
                                         1000,
                                         {{0, ModePause, 0, ModePause}, {300, ModeArriere, 0, ModeArriere}}}),
                         [](const ::testing::TestParamInfo<TCasHorloge>& info) {
                             return std::string(info.param.nom);
                         });

TEST_F(Scene, ManySmallTicksDoNotDrift) {
    EXIGER_OPENGL();
    ASSERT_TRUE(Construire(1, 100000));
    pDemo->Mode = ModeAvant;
    GoA(Tick);
    // 1001 × 3 = 3003 ms make 300.3 units. One frame adds only 0.3, so cutting the fraction at
    // every frame would leave T at 0.
    for (int i = 0; i < 1001; ++i)
        GoA(Tick + 3);
    EXPECT_EQ(pDemo->T, 300u);
    pDemo->Vitesse = 20;
    // A speed of 20 halves the pace: 1000 × 7 = 7000 ms add 350 to the 300 already there.
    for (int i = 0; i < 1000; ++i)
        GoA(Tick + 7);
    EXPECT_EQ(pDemo->T, 650u);
}

TEST_F(Scene, MusicFollowsModeAndSpeedChangesOnly) {
    EXIGER_OPENGL();
    ASSERT_TRUE(Construire(1, 100000));
    MusiqueEnCours = true;
    // Empties the list, applies the change, plays one frame dt ms later and returns what was sent
    // in that frame alone. With dt = 0 the effect of the change is separated from the passing of
    // time.
    const auto envoyes = [this](auto&& changer, uint32 dt) {
        Commandes.clear();
        changer();
        GoA(Tick + dt);
        return Commandes;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(envoyes([] {}, 0), V{"stop musique"}); // the clock restarts
    EXPECT_EQ(envoyes([] {}, 100), V{});
    EXPECT_EQ(envoyes([this] { pDemo->Mode = ModeAvant; }, 0), V{"play musique from 0"});
    EXPECT_EQ(envoyes([] {}, 1234), V{});
    EXPECT_EQ(envoyes([this] { pDemo->Vitesse = 8; }, 0), V{"stop musique"});
    EXPECT_EQ(envoyes([] {}, 80), V{});
    // The music restarts where time stands, in milliseconds: 1234 / 10 = 123.4, then 80 / 8 = 10
    // more, so T is 133 and the position is 133 × 10 = 1330.
    EXPECT_EQ(envoyes([this] { pDemo->Vitesse = 10; }, 0), V{"play musique from 1330"});
    EXPECT_EQ(envoyes([this] { pDemo->Mode = ModeArriere; }, 0), V{"stop musique"});
    // A stop is sent for this change of mode too, although the music is already stopped. The step
    // takes T from 133 to 213, hence the 2130 below.
    EXPECT_EQ(envoyes([this] { pDemo->Mode = ModePasAvant; }, 0), V{"stop musique"});
    EXPECT_EQ(envoyes([] {}, 0), V{}); // mode 7 holds
    EXPECT_EQ(envoyes([this] { pDemo->Mode = ModeAvant; }, 0), V{"play musique from 2130"});
    // _Debut brings time back to the start, 0, and so sends a play command without a change of
    // mode or speed.
    EXPECT_EQ(envoyes([] { _Debut = true; }, 0), V{"play musique from 0"});
    EXPECT_TRUE(TInteractionSeam::Records().empty());

    MusiqueEnCours = false;
    EXPECT_EQ(envoyes([this] { pDemo->Mode = ModePause; }, 0), V{});
    EXPECT_EQ(envoyes([this] { pDemo->Mode = ModeAvant; }, 0), V{});
}

TEST_F(Scene, FailedMusicCommandIsShownAndPlayGoesOn) {
    EXIGER_OPENGL();
    ASSERT_TRUE(Construire(1, 100000));
    MusiqueEnCours = true;
    // The fixture gives this answer to the play command, and the message shown carries the same
    // number.
    ReponseMusique = 263;
    pDemo->Mode = ModeAvant;
    GoA(Tick);
    ASSERT_EQ(TInteractionSeam::Records().size(), 1u);
    const TInteractionSeam::TRecord& r = TInteractionSeam::Records()[0];
    EXPECT_EQ(r.kind, "MessageBox");
    EXPECT_EQ(r.text, "play ou stop  raté :263 ");
    EXPECT_EQ(r.caption, "fonction go()");
    EXPECT_TRUE(r.type & MB_ICONEXCLAMATION);
    EXPECT_EQ(GoA(Tick + 500), 50u);
}

TEST_F(Scene, CameraOrbitsTheVerticalAxisLookingAtIt) {
    EXIGER_OPENGL();
    ASSERT_TRUE(Construire(1, 1000));
    GoA(Tick);
    D3DVECTOR pos, dir, haut;
    _lpD3DRMF3View->GetPosition(_lpD3DRMF3World, &pos);
    _lpD3DRMF3View->GetOrientation(_lpD3DRMF3World, &dir, &haut);
    EXPECT_NEAR(pos.x, 0, 1e-3);
    EXPECT_NEAR(pos.y, 54, 1e-3);
    EXPECT_NEAR(pos.z, -215, 1e-3);
    EXPECT_NEAR(dir.z, 1, 1e-5);

    pDemo->AngleCamera = float(M_PI / 2);
    // The new angle reaches the view frame only when a frame is played, so reading the position
    // before this call would give the old place.
    GoA(Tick);
    _lpD3DRMF3View->GetPosition(_lpD3DRMF3World, &pos);
    _lpD3DRMF3View->GetOrientation(_lpD3DRMF3World, &dir, &haut);
    // x = -215 sin(angle) and z = -215 cos(angle): the quarter turn moves the camera from z = -215
    // to x = -215, still at height 54. The float angle is not exactly a quarter turn, so its
    // cosine is only near 0 and the checks allow a margin.
    EXPECT_NEAR(pos.x, -215, 1e-3);
    EXPECT_NEAR(pos.y, 54, 1e-3);
    EXPECT_NEAR(pos.z, 0, 1e-3);
    EXPECT_NEAR(dir.x, 1, 1e-5);
    // The gaze is level: the camera looks at the axis at its own height, not down at the origin.
    EXPECT_NEAR(dir.y, 0, 1e-5);
    EXPECT_NEAR(dir.z, 0, 1e-5);
    EXPECT_NEAR(haut.y, 1, 1e-5);
    EXPECT_NEAR(pDemo->DirCamera[0], 1, 1e-6);
    EXPECT_NEAR(pDemo->DirCamera[1], 0, 1e-6);
}

} // namespace
