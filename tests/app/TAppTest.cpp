#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "demo3d/Globals.h"
#include "app/TApp.h"
#include "demo3d/CommandeMusique.h"
#include "demo3d/TD3DDemo.h"
#include "demo3d/TFenApp.h"
#include "demo3d/TFenCadre.h"
#include "editor/TFenCadre2.h"
#include "editor/THistorique.h"
#include "editor/TFenDessin.h"
#include "model/Routine.h"
#include "platform/owl/TSliderGadget.h"
#include "platform/owl/TStatusBar.h"
#include "platform/owl/TTabControl.h"
#include "platform/owl/TTextGadget.h"
#include "platform/win/Interaction.h"
#include "platform/win/TickCount.h"
#include "platform/win/WinConst.h"
#include "resources/Commandes.h"
#include "resources/MenuDemo.h"

namespace {

class Application : public ::testing::Test {
protected:
    void SetUp() override {
        ReinitialiseRoutine();
        TFenDessin::ReinitialiseEdition();
        // The recorder captures this fixture, so TearDown must take it out before the fixture is
        // destroyed. Each command is answered with 0.
        SetCommandeMusiqueSource([this](const char* c) {
            Commandes.emplace_back(c);
            return 0;
        });
    }
    void TearDown() override {
        ResetCommandeMusiqueSource();
        // Globals outlive a test, so a scene flag or pointer left here would change where the next
        // test starts.
        Globals = TGlobals();
        _Debut = true;
        MusiqueEnCours = false;
    }

    // Both conditions matter: the offscreen platform is ruled out even when a context can be
    // created, since these tests show real windows.
    static bool FenetresOpenGL() {
        return QOpenGLContext().create() && QGuiApplication::platformName() != "offscreen";
    }
    // The cast is unchecked, so this may be called only while a TApp is the current application,
    // as in the timer callbacks under OwlMain.
    static TApp* App() { return static_cast<TApp*>(TApplication::GetApplication()); }
    // Adds 0 or 1 for each recorded interaction, so a question asked twice counts twice.
    static int Questions(const char* texte) {
        int n = 0;
        for (const TInteractionSeam::TRecord& r : TInteractionSeam::Records())
            n += r.text == texte;
        return n;
    }
    static int OwlMainSansArguments() {
        // A writable array, since argv holds char* and a string literal could not be passed; the
        // closing null follows the convention of main.
        char nom[] = "voltige";
        char* arguments[] = {nom, nullptr};
        return OwlMain(1, arguments);
    }

    std::vector<std::string> Commandes;
};

TEST_F(Application, InitMainWindowMakesTheEditorTheMainWindowThenTheDemonstrationFrame) {
    Globals.bActive = 1;
    Globals.bInitialized = 1;
    TApp app;
    app.InitMainWindow();

    // A fatal assertion, because the lines after it dereference the pointer.
    ASSERT_NE(app.pFenCadreEditeur, nullptr);
    EXPECT_EQ(app.GetMainWindow(), app.pFenCadreEditeur);
    EXPECT_EQ(app.pFenCadreEditeur->GetCaption(), "Dessin Trajectoires");
    EXPECT_EQ(app.pFenCadreEditeur->GetMenuState(334), MF_CHECKED);
    EXPECT_EQ(pFenDes0, app.pFenCadreEditeur->TabFenDessin[0]);
    EXPECT_EQ(Globals.hInstance, &app);
    ASSERT_NE(app.pFenCadreDemo, nullptr);
    EXPECT_EQ(app.pFenCadreDemo->GetCaption(), "CV");
    EXPECT_TRUE(app.pFenCadreDemo->IsWindow());
    EXPECT_EQ(app.pFenCadreDemo->GetMenuState(CM_TEAM1), MF_CHECKED);
    EXPECT_EQ(pFenAppDemo, app.pFenCadreDemo->GetFenApp());
}

TEST_F(Application, IdleRendersAndShowsTheTimeOnlyWhileAScenePlays) {
    TApp app;
    app.InitMainWindow();
    pFenAppDemo->InitDemo(1, 1000);
    if (!QOpenGLContext().create() || Globals.bInitialized != 1)
        GTEST_SKIP() << "no OpenGL: run under xvfb-run";
    TTextGadget* temps = app.pFenCadreDemo->pGadgetT;
    struct Cas {
        int32 actif;
        int32 initialise;
        bool image;
    };
    for (const Cas& c : {Cas{1, 1, true}, Cas{0, 1, false}, Cas{2, 1, false}, Cas{1, 0, false}}) {
        temps->SetText("avant");
        Globals.bActive = c.actif;
        Globals.bInitialized = c.initialise;
        Globals.pDemo->Redessiner();
        app.IdleAction(0);
        EXPECT_EQ(temps->GetText(), c.image ? "T = 0" : "avant") << c.actif << " " << c.initialise;
    }
    Globals.bInitialized = 1;
}

// The demonstration shown beside the editor, its frames counted through the time they show,
// with the tick count in the test's hands: the idle loop is turned by hand, the events of the
// display (its refreshes, the swaps) handled between calls.
class Cadence : public Application {
protected:
    void SetUp() override {
        Application::SetUp();
        SetTickCountSource([this] { return Tick; });
        App.InitMainWindow();
        App.pFenCadreEditeur->Create();
        App.pFenCadreEditeur->Show(SW_SHOW);
    }
    void TearDown() override {
        ResetTickCountSource();
        Application::TearDown();
    }
    bool Pret() {
        return FenetresOpenGL() && QTest::qWaitForWindowExposed(App.pFenCadreDemo->GetHandle()) &&
               Globals.bInitialized == 1;
    }
    // n idle passes, the tick count moved by pas before each and the display's events handled
    // after; answers the frames drawn.
    int Passes(int n, uint32 pas) {
        int images = 0;
        for (int i = 0; i < n; ++i) {
            Tick += pas;
            images += Passe();
        }
        return images;
    }
    bool Passe() {
        QTest::qWait(2);
        App.pFenCadreDemo->pGadgetT->SetText("");
        App.IdleAction(0);
        return !App.pFenCadreDemo->pGadgetT->GetText().empty();
    }
    // Passes without moving the clock until the display takes a frame.
    void JusquaUneImage() {
        for (int i = 0; i < 500 && !Passe(); ++i) {
        }
    }
    void Commande(unsigned id) { App.pFenCadreDemo->EvCommand(id); }

    TApp App;
    uint32 Tick = 50000;
};

TEST_F(Cadence, APausedViewDrawsNothingAndACommandDrawsOneFrame) {
    if (!Pret())
        GTEST_SKIP() << "a shown scene needs OpenGL windows: run under xvfb-run with QT_QPA_PLATFORM=xcb";
    // The new demonstration's still picture is drawn once; then a second of pause draws nothing.
    Passes(20, 10);
    EXPECT_EQ(Passes(100, 10), 0);
    for (unsigned id : {unsigned(CM_ROTATIONGAUCHE), unsigned(CM_PAUSE), unsigned(CM_PASAVANT)}) {
        Commande(id);
        EXPECT_EQ(Passes(100, 10), 1) << id;
    }
    // Held after the step, at the step's time.
    EXPECT_EQ(Globals.pDemo->Mode, ModeApresPasAvant);
    EXPECT_EQ(Globals.pDemo->T, 80u);
}

TEST_F(Cadence, ThePacedViewFollowsTheTickCount) {
    if (!Pret())
        GTEST_SKIP() << "a shown scene needs OpenGL windows: run under xvfb-run with QT_QPA_PLATFORM=xcb";
    Passes(5, 10);
    // The pause before the play does not count.
    Tick += 5000;
    Commande(CM_LECTURE);
    EXPECT_GT(Passes(125, 16), 1);
    JusquaUneImage();
    EXPECT_NEAR(double(Globals.pDemo->T), 200.0, 2.0);
    // A frame that comes late skips the time it missed.
    Tick += 1500;
    JusquaUneImage();
    EXPECT_NEAR(double(Globals.pDemo->T), 350.0, 2.0);
    // At the end forward play holds still.
    Tick += 10000;
    JusquaUneImage();
    EXPECT_EQ(Globals.pDemo->T, 999u);
    EXPECT_EQ(Passes(50, 16), 0);
}

TEST_F(Application, OwlMainShowsBothWindowsAndEndsAllOnceTheEditorsCloseIsConfirmed) {
    if (!FenetresOpenGL())
        GTEST_SKIP() << "a shown scene needs OpenGL windows: run under xvfb-run with QT_QPA_PLATFORM=xcb";
    bool visibles = false, refusee = false, demoRefusee = false;
    bool sceneAvant = false;
    std::vector<std::string> onglets, commandesFermeture;
    // Armed before OwlMain and fired inside its loop. Capturing by reference works because the
    // locals outlive the call.
    QTimer::singleShot(100, [&] {
        TApp* app = App();
        auto* cadre = app->pFenCadreEditeur;
        visibles = cadre->IsWindowVisible() && app->pFenCadreDemo->IsWindowVisible();
        for (int i = 0; i < cadre->Onglets->GetCount(); ++i)
            onglets.push_back(cadre->Onglets->GetItemText(i));
        sceneAvant = Globals.bInitialized == 1 && Globals.pDemo->nbCV == 1;
        // The demonstration frame refuses to close by itself; only the editor ends the program.
        demoRefusee = !app->pFenCadreDemo->GetHandle()->close() && app->pFenCadreDemo->IsWindowVisible();

        // Marks music as playing, so that the confirmed close has something to stop.
        MusiqueEnCours = true;
        TInteractionSeam::QueueAnswer(IDCANCEL);
        refusee = !cadre->Close() && cadre->IsWindowVisible() && Globals.pDemo;
        TInteractionSeam::QueueAnswer(IDOK);
        // Emptied so that the list compared later holds only what the confirmed close sends.
        Commandes.clear();
        cadre->Close();
        commandesFermeture = Commandes;
        // The scene is gone before the loop ends.
        sceneAvant = sceneAvant && !Globals.pDemo && !Globals.bInitialized;
    });

    EXPECT_EQ(OwlMainSansArguments(), 0);

    EXPECT_TRUE(visibles);
    EXPECT_EQ(onglets, (std::vector<std::string>{"1 - ", "2 - "}));
    EXPECT_TRUE(sceneAvant);
    EXPECT_TRUE(demoRefusee);
    EXPECT_TRUE(refusee);
    EXPECT_EQ(commandesFermeture, (std::vector<std::string>{"stop musique wait", "close musique wait"}));
    EXPECT_FALSE(MusiqueEnCours);
    // One question for the cancelled close and one for the confirmed close; the refused close of
    // the demonstration frame adds none.
    EXPECT_EQ(Questions("Fermeture Définitive ?"), 2);
    EXPECT_EQ(pFenDes0, nullptr);
    EXPECT_EQ(pFenAppDemo, nullptr);
}

// The sample routine played for a second from the idle loop; the grab is kept beside the test
// program to be looked at.
TEST_F(Application, TheSampleRoutinePlaysFromTheIdleLoopAndATeamRebuildsIt) {
    if (!FenetresOpenGL())
        GTEST_SKIP() << "a shown scene needs OpenGL windows: run under xvfb-run with QT_QPA_PLATFORM=xcb";
    int nbKites = 0;
    uint32 t = 0;
    int glissiere = -1, finGlissiere = -1;
    std::string temps, message, relance;
    QImage image;
    int team = 0, kitesTeam = 0, modeTeam = 0;
    bool ouverteModifiee = true, teamModifiee = false, cocheAnnulee = false;
    int teamAnnulee = 0, teamRetablie = 0;
    std::string texteAnnuler;
    std::vector<unsigned> coches;
    QElapsedTimer lecture;
    qint64 duree = 0;
    // A second of play after it started, however late a loaded machine starts it.
    const auto lu = [&] {
        TFenCadre* demo = App()->pFenCadreDemo.get();
        t = Globals.pDemo->T;
        duree = lecture.elapsed();
        temps = demo->pGadgetT->GetText();
        glissiere = demo->pGlissiereTemps->GetPosition();
        finGlissiere = demo->pGlissiereTemps->GetMaximum();
        message = demo->pBarreEtat->GetText();
        image = demo->GetHandle()->grab().toImage();
        image.save(QDir::current().filePath("demo-exemple.png"));

        demo->EvCommand(CM_TEAM1 + 3);
        team = Globals.pDemo->NumTeam;
        kitesTeam = Globals.pDemo->nbCV;
        modeTeam = Globals.pDemo->Mode;
        for (unsigned id = CM_TEAM1; id < CM_TEAM1 + 5; ++id)
            if (demo->GetMenuState(id) == MF_CHECKED)
                coches.push_back(id);
        teamModifiee = RoutineModifiee();
        // The team chosen is a step of the editor's history.
        texteAnnuler = App()->pFenCadreEditeur->Historique->Pile().undoText().toStdString();
        App()->pFenCadreEditeur->EvCommand(CM_ANNULER);
        teamAnnulee = Team;
        cocheAnnulee = demo->GetMenuState(CM_TEAM1) == MF_CHECKED;
        App()->pFenCadreEditeur->EvCommand(CM_RETABLIR);
        teamRetablie = Team;
        TInteractionSeam::QueueAnswer(IDNO);
        App()->pFenCadreEditeur->Close();
    };
    QTimer::singleShot(100, [&] {
        App()->pFenCadreEditeur->TabFenDessin[0]->OuvrirRoutine(std::string(VOLTIGE_DATA_DIR) + "/Exemple.rou");
        App()->pFenCadreEditeur->EvCommand(CM_DEMO);
        ouverteModifiee = RoutineModifiee();
        relance = App()->pFenCadreEditeur->StatusBar->GetText();
        nbKites = Globals.pDemo ? Globals.pDemo->nbCV : 0;
        App()->pFenCadreDemo->EvCommand(CM_LECTURE);
        lecture.start();
        QTimer::singleShot(1100, lu);
    });

    EXPECT_EQ(OwlMainSansArguments(), 0);

    EXPECT_EQ(relance, "- Relance Démonstration -");
    EXPECT_EQ(nbKites, 2);
    // The routine time follows the clock, however loaded the machine is.
    EXPECT_GT(t, 0u);
    EXPECT_LE(t, static_cast<uint32>(duree / 10 + 5));
    EXPECT_EQ(temps, "T = " + std::to_string(t));
    // The time slider follows the clock, over the routine's time.
    EXPECT_EQ(glissiere, int(t));
    EXPECT_GT(finGlissiere, int(t));
    EXPECT_EQ(message, "Lecture avant");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(team, 4);
    EXPECT_EQ(kitesTeam, 2);
    EXPECT_EQ(modeTeam, ModePause);
    EXPECT_EQ(coches, (std::vector<unsigned>{CM_TEAM1 + 3}));
    // The times the demonstration recomputes are no change; the team chosen is one, which closing
    // offers to save.
    EXPECT_FALSE(ouverteModifiee);
    EXPECT_TRUE(teamModifiee);
    EXPECT_EQ(texteAnnuler, "équipe");
    EXPECT_EQ(teamAnnulee, 1);
    EXPECT_TRUE(cocheAnnulee);
    EXPECT_EQ(teamRetablie, 4);
    EXPECT_EQ(Questions("Fermeture Définitive ?"), 0);
    ASSERT_EQ(TInteractionSeam::Records().size(), 1u);
    EXPECT_EQ(TInteractionSeam::Records()[0].caption, "Dessin Trajectoires");
    EXPECT_EQ(TInteractionSeam::Records()[0].type, MB_YESNOCANCEL | MB_ICONWARNING);
}

// "voltige <routine>" opens the routine at start, as "Ouvrir" would.
TEST_F(Application, ARoutineGivenOnTheCommandLineIsOpenedAtStart) {
    if (!FenetresOpenGL())
        GTEST_SKIP() << "a shown scene needs OpenGL windows: run under xvfb-run with QT_QPA_PLATFORM=xcb";
    const std::string routine = std::string(VOLTIGE_DATA_DIR) + "/Exemple.rou";
    std::string fichier, titre;
    int kites = 0, scene = 0;
    // Read once the start has opened the routine, however loaded the machine is.
    QElapsedTimer limite;
    limite.start();
    QTimer sonde;
    sonde.setInterval(20);
    QObject::connect(&sonde, &QTimer::timeout, [&] {
        if (FichierRoutine.empty() && limite.elapsed() < 60000)
            return;
        sonde.stop();
        fichier = FichierRoutine;
        titre = App()->pFenCadreEditeur->GetCaption();
        kites = nbCV;
        scene = Globals.pDemo ? Globals.pDemo->nbCV : 0;
        TInteractionSeam::QueueAnswer(IDOK);
        App()->pFenCadreEditeur->Close();
    });
    sonde.start();
    std::string copie = routine;
    char nom[] = "voltige";
    char* arguments[] = {nom, copie.data(), nullptr};

    EXPECT_EQ(OwlMain(2, arguments), 0);

    EXPECT_EQ(fichier, routine);
    EXPECT_EQ(titre, "Dessin Trajectoires : " + routine);
    EXPECT_EQ(kites, 2);
    EXPECT_EQ(scene, 2);
}

} // namespace
