/*
 * Sends the demonstration's window its commands one by one and reads back what a user would
 * notice: mode, speed, step, camera, status texts, the pressed button, beeps. Commands only set
 * state; time moves when a test advances Tick and calls Go(), which plays a frame. Orders to the
 * music layer are collected as text in Commandes, and ReponseMusique sets the answer they get.
 * TInteractionSeam records dialogs, message boxes and beeps, and supplies typed answers, which
 * must be queued before the command that asks for them. The last music test goes through the real
 * multimedia layer instead.
 */
#include <sndfile.h>
#include <stdlib.h>

#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <optional>

#include "FenDemoFixture.h"
#include "platform/owl/TButtonGadget.h"
#include "platform/win/WinConst.h"
#include "resources/MenuDemo.h"

namespace {

using CommandesDemo = FenDemoFixture;

// Showing the window is enough to build the scene: the test makes no InitDemo call of its own. The
// frame played at the end proves that without a music file even playback sends nothing to the
// music layer.
TEST_F(CommandesDemo, TheFirstPaintBuildsADefaultPausedSceneWithoutMusic) {
    EXIGER_FENETRES_OPENGL();
    Montrer();
    EXIGER_SCENE();
    EXPECT_EQ(Globals.bActive, 1);
    EXPECT_EQ(Demo().nbCV, 1);
    EXPECT_FLOAT_EQ(Demo().TempsFin, 1000);
    EXPECT_EQ(Demo().NumTeam, 1);
    EXPECT_EQ(Demo().Mode, ModePause);
    EXPECT_TRUE(_Debut);
    EXPECT_EQ(Message(), "Pause Lecture");
    EXPECT_EQ(Cadre->pGadgetPas->GetText(), "Pas = 80");
    EXPECT_EQ(Cadre->pGadgetV->GetText(), "V = 1");
    EXPECT_EQ(Cadre->pGadgetDebut->GetText(), "0");
    EXPECT_EQ(pFenAppDemo, App);

    // A second paint does not build again.
    TD3DDemo* scene = Globals.pDemo.get();
    // QWidget's repaint() paints at once, where update() would only queue the paint, so the
    // scene's address can be compared on the next line. A rebuilt scene would also lose whatever
    // the user had set.
    App->GetHandle()->repaint();
    EXPECT_EQ(Globals.pDemo.get(), scene);
    Commande(CM_LECTURE);
    Demo().Go();
    EXPECT_TRUE(Commandes.empty());
}

// At the program's start the editor paints first: the demonstration's window, sized and painted,
// waits for the editor's first paint, after which the default scene comes at the next turn of the
// event loop, once; a scene built meanwhile (a routine opened) is not replaced.
TEST_F(CommandesDemo, AtStartTheDefaultSceneWaitsForTheEditorsFirstPaint) {
    EXIGER_FENETRES_OPENGL();
    // Runs the event loop in slices of 10 ms until the scene is ready, for about 5 s at most. It
    // checks nothing itself, so a scene that never comes shows up in the lines after the call.
    const auto attendScene = [] {
        for (int i = 0; i < 500 && Globals.bInitialized != 1; ++i)
            QTest::qWait(10);
    };
    for (const bool routineOuverte : {false, true}) {
        SCOPED_TRACE(routineOuverte);
        // Both rounds need a program that has just started, so the window and the shared globals
        // of the previous round go first.
        delete Cadre;
        Globals = TGlobals();
        // Must be set before the window is shown: the first paint reads the flag and clears it,
        // and leaves the scene unbuilt.
        TFenApp::AttendEditeur = true;
        Montrer();
        EXPECT_FALSE(TFenApp::AttendEditeur);
        EXPECT_EQ(Globals.bInitialized, 0);
        EXPECT_EQ(Globals.pDemo, nullptr);
        // The opened routine asks for 2 where the default scene has 1, so nbCV tells below which
        // of the two scenes survived.
        if (routineOuverte)
            App->InitDemo(2, 500.0f);
        // The call only schedules the build. The scene is still null on return, and appears once
        // the event loop has turned.
        App->EditeurPeint();
        if (!routineOuverte)
            EXPECT_EQ(Globals.pDemo, nullptr);
        attendScene();
        EXIGER_SCENE();
        EXPECT_EQ(Demo().nbCV, routineOuverte ? 2 : 1);
        TD3DDemo* scene = Globals.pDemo.get();
        App->EditeurPeint();
        // Gives anything the second call may have posted a turn of the loop. When a routine was
        // opened, the earlier wait can end at once, so a late default scene would also be caught
        // here.
        QTest::qWait(20);
        EXPECT_EQ(Globals.pDemo.get(), scene);
    }
}

TEST_F(CommandesDemo, PlaybackCommandsSetTheModeTheMessageAndTheButton) {
    Ouvrir();
    EXIGER_SCENE();
    struct Cas {
        unsigned id;
        int32 mode;
        const char* message;
    };
    // The order matters for the pause: it follows forward play, so its row checks a real change of
    // mode and not the state the window opened in.
    for (const Cas& c :
         {Cas{CM_LECTURE, ModeAvant, "Lecture avant"}, Cas{CM_PAUSE, ModePause, "Pause Lecture"},
          Cas{CM_ARRIERE, ModeArriere, "Lecture arrière"}, Cas{CM_DEBUT, ModeDebut, "Retour au début"},
          Cas{CM_PASAVANT, ModePasAvant, "Pas à Pas Avant"},
          Cas{CM_PASARRIERE, ModePasArriere, "Pas à Pas Arrière"}}) {
        // Cleared before each command, so that a true value afterwards can only come from the
        // command just sent; CM_DEBUT is the one that sets it.
        _Debut = false;
        Commande(c.id);
        EXPECT_EQ(Demo().Mode, c.mode) << c.id;
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(App->DerniereCommande, c.id);
        EXPECT_EQ(_Debut, c.id == CM_DEBUT) << c.id;
        EXPECT_EQ(Cadre->BoutonLecture(c.id)->GetButtonState(), TButtonGadget::Down) << c.id;
        // Pause is the button that is down at the opening. Checking it in each row shows that
        // pressing another playback button releases it.
        EXPECT_EQ(Cadre->BoutonLecture(CM_PAUSE)->GetButtonState() == TButtonGadget::Down, c.id == CM_PAUSE);
    }
}

// One pair of commands serves two quantities. The last playback command decides which: after a
// single step they change Pas, during playback Vitesse. The other quantity must stay as it was,
// hence the paired checks.
TEST_F(CommandesDemo, FasterAndSlowerChangeTheStepAfterAStepAndTheSpeedOtherwise) {
    Ouvrir();
    EXIGER_SCENE();
    Commande(CM_PASAVANT);
    Commande(CM_PLUSRAPIDE);
    EXPECT_EQ(Demo().Pas, 160);
    EXPECT_EQ(Demo().Vitesse, 10);
    EXPECT_EQ(Cadre->pGadgetPas->GetText(), "Pas = 160");
    Commande(CM_VITESSENORMALE);
    EXPECT_EQ(Demo().Pas, 80);

    Commande(CM_LECTURE);
    Commande(CM_PLUSRAPIDE);
    // Vitesse is a divisor, so a smaller number is faster. The field shows 10 / Vitesse to two
    // significant figures: 10 / 8 = 1.25 appears as 1.2.
    EXPECT_EQ(Demo().Vitesse, 8);
    EXPECT_EQ(Demo().Pas, 80);
    EXPECT_EQ(Cadre->pGadgetV->GetText(), "V = 1.2");
    Commande(CM_VITESSENORMALE);
    EXPECT_EQ(Demo().Vitesse, 10);
    // The normal speed carries its remark once it has been asked for; the window opens with plain
    // "V = 1".
    EXPECT_EQ(Cadre->pGadgetV->GetText(), "V = 1 (normal)");
    EXPECT_EQ(Bips(), 0);
    // No music file: playing never sends a music command.
    Tick += 100;
    Demo().Go();
    EXPECT_TRUE(Commandes.empty());
}

// Vitesse stays between 2 and 40, Pas between 5 and 1280. A beep tells that the wanted value was
// cut back, not that the limit was reached: 4 to 2 is silent, 2 to 2 beeps.
TEST_F(CommandesDemo, SpeedAndStepClampWithABeep) {
    Ouvrir();
    EXIGER_SCENE();
    struct Cas {
        unsigned derniere;
        unsigned id;
        int32 avant;
        int32 apres;
        bool bip;
        const char* texte;
    };
    for (const Cas& c : {
             // The speed rows fit a change of 6 from 20 upwards and of 2 below: 20 gives 26 or 14,
             // 18 gives 20, and 38 would give 44, so it is held at 40 with a beep. Steps double or
             // halve: 10 gives 5 silently, while 9 gives 4, which is raised to 5 with a beep.
             Cas{CM_LECTURE, CM_PLUSLENT, 38, 40, true, "V = 0.25"},
             Cas{CM_LECTURE, CM_PLUSLENT, 40, 40, true, "V = 0.25"},
             Cas{CM_LECTURE, CM_PLUSLENT, 18, 20, false, "V = 0.5"},
             Cas{CM_LECTURE, CM_PLUSLENT, 20, 26, false, "V = 0.38"},
             Cas{CM_LECTURE, CM_PLUSRAPIDE, 20, 14, false, "V = 0.71"},
             Cas{CM_LECTURE, CM_PLUSRAPIDE, 4, 2, false, "V = 5"},
             Cas{CM_LECTURE, CM_PLUSRAPIDE, 2, 2, true, "V = 5"},
             Cas{CM_PASARRIERE, CM_PLUSRAPIDE, 640, 1280, false, "Pas = 1280"},
             Cas{CM_PASARRIERE, CM_PLUSRAPIDE, 1280, 1280, true, "Pas = 1280"},
             Cas{CM_PASAVANT, CM_PLUSLENT, 10, 5, false, "Pas = 5"},
             Cas{CM_PASAVANT, CM_PLUSLENT, 5, 5, true, "Pas = 5"},
             Cas{CM_PASAVANT, CM_PLUSLENT, 9, 5, true, "Pas = 5"},
         }) {
        // Sent first because it selects the quantity under test; the starting value is then
        // written straight into the scene.
        Commande(c.derniere);
        const bool pas = c.derniere != CM_LECTURE;
        (pas ? Demo().Pas : Demo().Vitesse) = c.avant;
        // Bips() counts over all the records, so the beeps of earlier rows have to go before the
        // command.
        TInteractionSeam::ClearRecords();
        Commande(c.id);
        EXPECT_EQ(pas ? Demo().Pas : Demo().Vitesse, c.apres) << c.id << " from " << c.avant;
        EXPECT_EQ(Bips(), c.bip ? 1 : 0) << c.id << " from " << c.avant;
        EXPECT_EQ((pas ? Cadre->pGadgetPas : Cadre->pGadgetV)->GetText(), c.texte);
    }
}

TEST_F(CommandesDemo, ZoomInStopsAtTwentyWithABeep) {
    Ouvrir();
    EXIGER_SCENE();
    std::vector<float> distances;
    std::vector<int> bips;
    for (int i = 0; i < 11; ++i) {
        Commande(CM_ZOOMPLUS);
        distances.push_back(Demo().DistanceCamera);
        bips.push_back(Bips());
    }
    // From the default 215 each zoom takes off 20. Nine reach 35; the tenth would give 15 and is
    // held at 20 with the first beep, the eleventh beeps again without moving.
    EXPECT_EQ(distances, (std::vector<float>{195, 175, 155, 135, 115, 95, 75, 55, 35, 20, 20}));
    EXPECT_EQ(bips, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2}));
}

TEST_F(CommandesDemo, CameraAndSunClampAndTheDefaultsKeepSpeedStepAndMode) {
    Ouvrir();
    EXIGER_SCENE();
    // 215 plus five times 20 would be 315, so just the fifth zoom is cut back, to 300.
    for (int i = 0; i < 5; ++i)
        Commande(CM_ZOOMMOINS);
    EXPECT_FLOAT_EQ(Demo().DistanceCamera, 300);
    for (int i = 0; i < 10; ++i)
        Commande(CM_DEPLACEMENTHAUT);
    EXPECT_FLOAT_EQ(Demo().PosCamera.y, 100);
    Demo().SoleilX = 0.95f;
    // Left raises SoleilX and right lowers it; starting 0.05 short of either limit makes one
    // command enough to pass it.
    Commande(CM_SOLEILGAUCHE);
    EXPECT_FLOAT_EQ(Demo().SoleilX, 1.0f);
    Demo().SoleilX = -0.95f;
    Commande(CM_SOLEILDROITE);
    EXPECT_FLOAT_EQ(Demo().SoleilX, -1.0f);
    // The count is cumulative: one beep for the distance, one for each sun limit, which leaves one
    // for the ten moves up.
    EXPECT_EQ(Bips(), 4);
    Commande(CM_ROTATIONGAUCHE);
    Commande(CM_ROTATIONGAUCHE);
    Commande(CM_ROTATIONDROITE);
    // Two turns left and one right leave a single turn, 10 degrees in radians, positive to the
    // left.
    EXPECT_NEAR(Demo().AngleCamera, 0.17453294f, 1e-6);
    Demo().PosCamera.y = 2;
    Commande(CM_DEPLACEMENTBAS);
    EXPECT_FLOAT_EQ(Demo().PosCamera.y, 0);
    EXPECT_EQ(Bips(), 5);

    // Speed, step and mode are moved off their opening values first, otherwise a reset of them
    // would go unnoticed.
    Commande(CM_LECTURE);
    Demo().Vitesse = 20;
    Demo().Pas = 40;
    Commande(CM_REGLAGESDEFAUT);
    EXPECT_FLOAT_EQ(Demo().SoleilX, -0.7f);
    EXPECT_FLOAT_EQ(Demo().DistanceCamera, 215);
    EXPECT_FLOAT_EQ(Demo().AngleCamera, 0);
    EXPECT_FLOAT_EQ(Demo().PosCamera.y, 54);
    EXPECT_FLOAT_EQ(Demo().PosCamera.z, -215);
    EXPECT_EQ(Demo().Vitesse, 20);
    EXPECT_EQ(Demo().Pas, 40);
    EXPECT_EQ(Demo().Mode, ModeAvant);
}

TEST_F(CommandesDemo, WithoutASceneOnlyTheStartTimeAndTheTeamsAct) {
    Ouvrir();
    App->FermeDemo();
    ASSERT_EQ(Globals.pDemo, nullptr);
    const std::string message = Message();
    // Goes through the whole range of command numbers. Each must return without touching the
    // absent scene, and without changing the message or the last command, which is still the
    // pause.
    for (unsigned id = CM_LECTURE; id <= CM_REGLAGESDEFAUT; ++id)
        Commande(id);
    EXPECT_EQ(Message(), message);
    EXPECT_EQ(App->DerniereCommande, CM_PAUSE);
    EXPECT_EQ(Bips(), 0);

    // The start time belongs to the window as well as to the scene, so it can be typed with no
    // scene open. Negative values are accepted.
    TInteractionSeam::QueueText("-30");
    Commande(CM_TEMPSDEBUT);
    EXPECT_EQ(App->TempsDebut, -30);
    EXPECT_EQ(Cadre->pGadgetDebut->GetText(), "-30");
}

TEST_F(CommandesDemo, TheStartTimeIsTypedAndTakenOnTheNextRestart) {
    Ouvrir();
    EXIGER_SCENE();
    TInteractionSeam::QueueText("250");
    Commande(CM_TEMPSDEBUT);
    ASSERT_EQ(TInteractionSeam::Records().size(), 2u);
    EXPECT_EQ(TInteractionSeam::Records()[0].kind, "InputDialog");
    EXPECT_EQ(TInteractionSeam::Records()[0].caption, "instant du début");
    EXPECT_EQ(TInteractionSeam::Records()[0].text, "Saisissez un nombre :");
    EXPECT_EQ(TInteractionSeam::Records()[1].kind, "Beep");
    EXPECT_EQ(App->TempsDebut, 250);
    EXPECT_EQ(Demo().TempsDebut, 250);
    EXPECT_EQ(Cadre->pGadgetDebut->GetText(), "250");

    // Plays 1000 ticks away from the start, then restarts. Although the clock moves on by another
    // 1000, the first frame after CM_DEBUT lands exactly on 250.
    Demo().Go();
    Commande(CM_LECTURE);
    Tick += 1000;
    Demo().Go();
    Commande(CM_DEBUT);
    Tick += 1000;
    Demo().Go();
    EXPECT_EQ(Demo().T, 250u);

    // Not a number, then a cancel: nothing changes.
    TInteractionSeam::QueueText("abc");
    // The first call takes the queued "abc"; the second finds no answer left, which counts as a
    // cancel.
    Commande(CM_TEMPSDEBUT);
    Commande(CM_TEMPSDEBUT);
    EXPECT_EQ(App->TempsDebut, 250);
    EXPECT_EQ(Cadre->pGadgetDebut->GetText(), "250");

    // At or beyond the end: the next frame starts from 0.
    TInteractionSeam::QueueText("1000");
    // The value is corrected when the frame is played, not when it is typed: Go() puts the scene's
    // start back to 0.
    Commande(CM_TEMPSDEBUT);
    Commande(CM_DEBUT);
    Demo().Go();
    EXPECT_EQ(Demo().TempsDebut, 0);
    EXPECT_EQ(Demo().T, 0u);
}

class MusiqueDemo : public FenDemoFixture {
protected:
    // Keeps the message boxes alone, in the order shown, so that beeps and input dialogs do not
    // disturb the counts.
    static std::vector<TInteractionSeam::TRecord> Boites() {
        std::vector<TInteractionSeam::TRecord> boites;
        for (const TInteractionSeam::TRecord& r : TInteractionSeam::Records())
            if (r.kind == "MessageBox")
                boites.push_back(r);
        return boites;
    }
};

TEST_F(MusiqueDemo, TheFileIsOpenedQuotedAndReleasedWhenTheDemonstrationEnds) {
    Ouvrir();
    EXIGER_SCENE();
    _FichierMusique = "/musique/Mon Boléro.wav";
    // The path is read when a scene is built, so a new one takes effect after closing and building
    // again.
    App->FermeDemo();
    App->InitDemo(2, 999);
    ASSERT_EQ(Commandes, (std::vector<std::string>{"open \"/musique/Mon Boléro.wav\" alias musique wait"}));
    EXPECT_TRUE(MusiqueEnCours);
    EXPECT_EQ(Demo().Mode, ModePause);
    Commandes.clear();

    Demo().Go();
    Commande(CM_LECTURE);
    Tick += 1500;
    Demo().Go();
    App->FermeDemo();
    // The order is exact: playback is stopped before it is started at a position, and at the end
    // the stop comes before the close, both with "wait".
    EXPECT_EQ(Commandes, (std::vector<std::string>{"stop musique", "play musique from 1500",
                                                   "stop musique wait", "close musique wait"}));
    EXPECT_FALSE(MusiqueEnCours);
    EXPECT_EQ(Globals.bInitialized, 0);
    EXPECT_EQ(Globals.pDemo, nullptr);
    EXPECT_TRUE(Boites().empty());
}

TEST_F(MusiqueDemo, AFailingOpenShowsTheLongMessageOncePerBuildAndPlaysSilent) {
    Ouvrir();
    EXIGER_SCENE();
    _FichierMusique = "/absente.wav";
    // A non-zero answer means failure. After a refused open nothing more is sent, hence two
    // commands for two builds, and the scene is built all the same.
    ReponseMusique = 275;
    for (int build = 0; build < 2; ++build) {
        App->FermeDemo();
        App->InitDemo(1, 999);
        Commande(CM_LECTURE);
        Tick += 100;
        Demo().Go();
    }
    EXPECT_EQ(Commandes.size(), 2u);
    EXPECT_FALSE(MusiqueEnCours);
    const auto boites = Boites();
    ASSERT_EQ(boites.size(), 2u);
    EXPECT_EQ(boites[0].caption, "Echec ouverture Musique");
    EXPECT_EQ(boites[0].text, "Redéfinissez le chemin du fichier .wav avec menu/fichier/musique\n"
                              "Vérifiez que le chemin ne possède ni espace, ni caractère accentué\n"
                              "N'utilisez pas le répertoire Mes Documents");
    EXPECT_EQ(Globals.bInitialized, 1);
}

TEST_F(MusiqueDemo, FailuresToStopAndCloseAreToldAndTheMusicForgotten) {
    Ouvrir();
    EXIGER_SCENE();
    _FichierMusique = "/musique.wav";
    App->FermeDemo();
    App->InitDemo(1, 999);
    // Set after the build, so that the open succeeds and just the stop and the close fail. A
    // failed stop does not prevent the close from being tried.
    ReponseMusique = 263;
    App->FermeDemo();
    EXPECT_FALSE(MusiqueEnCours);
    const auto boites = Boites();
    ASSERT_EQ(boites.size(), 2u);
    EXPECT_EQ(boites[0].text, "échec stop");
    EXPECT_EQ(boites[1].text, "échec fermeture fichier");
    EXPECT_EQ(boites[1].caption, "Musique");
}

// The real multimedia layer on a machine without audio output: the file, whose path has a
// blank, opens and the user is told once that the demonstration plays without music.
TEST_F(MusiqueDemo, WithoutAudioOutputTheUserIsToldOnce) {
    Ouvrir();
    EXIGER_SCENE();
    ResetCommandeMusiqueSource();
    const QString wav = Racine.filePath("ma musique.wav");
    SF_INFO info{};
    info.samplerate = 8000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(wav.toUtf8().constData(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr);
    // 8000 samples at 8000 Hz in one channel: one second of silence.
    const std::vector<std::int16_t> silence(8000, 0);
    sf_writef_short(f, silence.data(), 8000);
    sf_close(f);
    const char* ancien = getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the pointer getenv returned. The optional keeps "not
    // set" apart from "set to nothing", so that the end can restore either.
    const std::optional<std::string> pilote = ancien ? std::optional<std::string>(ancien) : std::nullopt;
    setenv("SDL_AUDIODRIVER", "aucune-sortie", 1);
    _FichierMusique = wav.toStdString();

    std::vector<std::string> messages;
    for (int build = 0; build < 2; ++build) {
        App->FermeDemo();
        App->InitDemo(1, 999);
        // A missing output is not a failed open: the music counts as running in both builds, and
        // the notice replaces the pause message in the first one alone.
        EXPECT_TRUE(MusiqueEnCours);
        messages.push_back(Message());
    }
    App->FermeDemo();
    if (pilote)
        setenv("SDL_AUDIODRIVER", pilote->c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(messages, (std::vector<std::string>{"Aucune sortie audio : la démonstration joue sans musique",
                                                  "Pause Lecture"}));
    EXPECT_TRUE(Boites().empty());
}

} // namespace
