#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "demo3d/Globals.h"
#include "demo3d/CommandeMusique.h"
#include "demo3d/TD3DDemo.h"
#include "demo3d/TFenApp.h"
#include "demo3d/TFenCadre.h"
#include "model/Routine.h"
#include "resources/RegisterResources.h"
#include "platform/owl/TStatusBar.h"
#include "platform/owl/TTextGadget.h"
#include "platform/win/Interaction.h"
#include "platform/win/TickCount.h"
#include "platform/win/WinConst.h"

// The demonstration frame with its menu, holding its default scene when OpenGL is there, run from a fresh
// working directory beside its own "data" folder, with a driven tick count and the music commands caught.
class FenDemoFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterResources();
        ReinitialiseRoutine();
        AncienDossier = QDir::currentPath();
        ASSERT_TRUE(Racine.isValid());
        ASSERT_TRUE(QDir(Racine.path()).mkpath("run") && QDir(Racine.path()).mkpath("data"));
        QDir::setCurrent(Racine.filePath("run"));
        SetTickCountSource([this] { return Tick; });
        SetCommandeMusiqueSource([this](const char* c) {
            Commandes.emplace_back(c);
            return ReponseMusique;
        });
        _Debut = true;
        Globals = TGlobals();
    }
    void TearDown() override {
        delete Cadre;
        ResetCommandeMusiqueSource();
        ResetTickCountSource();
        Globals = TGlobals();
        _Debut = true;
        MusiqueEnCours = false;
        QDir::setCurrent(AncienDossier);
    }

    static bool OpenGL() { return QOpenGLContext().create(); }
    // Qt's offscreen platform cannot composite an OpenGL view into a shown window.
    static bool FenetresOpenGL() { return QGuiApplication::platformName() != "offscreen"; }

    // The frame as the application makes it, hidden: the default scene is built by hand, as
    // its first size would.
    void Ouvrir() {
        Cadre = new TFenCadre("CV");
        Cadre->Attr.Style &= ~WS_VISIBLE;
        Cadre->Create();
        Cadre->AssignMenu("mnu");
        App = Cadre->GetFenApp();
        App->InitDemo(1, 1000.0f);
    }
    // The frame shown, after its first paint.
    void Montrer() {
        Cadre = new TFenCadre("CV");
        Cadre->Create();
        Cadre->AssignMenu("mnu");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Cadre->GetHandle()));
        QTest::qWait(20);
        App = Cadre->GetFenApp();
    }

    void Commande(unsigned id) { App->Trt_Menu(id); }
    TD3DDemo& Demo() const { return *Globals.pDemo; }
    std::string Message() const { return Cadre->pBarreEtat->GetText(); }
    static int Bips() { return TInteractionSeam::CountBeeps(); }

    QTemporaryDir Racine;
    QString AncienDossier;
    TFenCadre* Cadre = nullptr;
    TFenApp* App = nullptr;
    uint32 Tick = 100000;
    std::vector<std::string> Commandes;
    MCIERROR ReponseMusique = 0;
};

#define EXIGER_SCENE()                                                                                       \
    if (!OpenGL())                                                                                           \
        GTEST_SKIP() << "no OpenGL: run under xvfb-run";                                                     \
    ASSERT_EQ(Globals.bInitialized, 1)

#define EXIGER_FENETRES_OPENGL()                                                                             \
    if (!OpenGL() || !FenetresOpenGL())                                                                      \
    GTEST_SKIP() << "a shown scene needs OpenGL windows: run under xvfb-run with QT_QPA_PLATFORM=xcb"
