/*
 * Drives a TD3DDemo on a simulated clock: SetUp makes the window and replaces the tick and music
 * sources, Construire builds the scene, Cle puts keys on its kites, and GoA moves the clock and
 * plays one frame. Tick, Commandes and ReponseMusique are the state behind the replaced sources.
 * DonneesAvec must come before Construire to decide which files are loaded, and Cle after it,
 * since the interpolators are made with the scene.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QOpenGLContext>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "demo3d/Globals.h"
#include "demo3d/CommandeMusique.h"
#include "demo3d/TD3DDemo.h"
#include "platform/owl/TWindow.h"
#include "platform/rm/IDirect3DRMFrame3.h"
#include "platform/rm/IDirect3DRMInterpolator.h"
#include "platform/win/TickCount.h"

// A scene in an 800 × 400 window, run from a fresh working directory beside its own "data"
// folder (where the log goes), with a driven tick count and the music commands caught.
class SceneFixture : public ::testing::Test {
protected:
    static constexpr int Largeur = 800;
    static constexpr int Hauteur = 400;

    void SetUp() override {
        AncienDossier = QDir::currentPath();
        ASSERT_TRUE(Racine.isValid());
        ASSERT_TRUE(QDir(Racine.path()).mkpath("run") && QDir(Racine.path()).mkpath("data"));
        QDir::setCurrent(Racine.filePath("run"));
        Fenetre = std::make_unique<TWindow>(nullptr, "CV");
        Fenetre->Create();
        Fenetre->MoveWindow(0, 0, Largeur, Hauteur);
        Fenetre->Show(1);
        SetTickCountSource([this] { return Tick; });
        SetCommandeMusiqueSource([this](const char* c) {
            Commandes.emplace_back(c);
            return ReponseMusique;
        });
        _Debut = true;
        MusiqueEnCours = false;
    }
    void TearDown() override {
        // The scene was given the window's raw pointer, so it goes first; the two sources capture
        // this and are reset before the fixture dies.
        pDemo.reset();
        Fenetre.reset();
        ResetCommandeMusiqueSource();
        ResetTickCountSource();
        // A static member outlives the test, so the folder chosen by DonneesAvec would otherwise
        // serve the next one.
        TD3DDemo::DossierDonnees = VOLTIGE_DATA_DIR;
        _Debut = true;
        MusiqueEnCours = false;
        QDir::setCurrent(AncienDossier);
    }

    static bool OpenGL() { return QOpenGLContext().create(); }

    // The scene as the demonstration window builds it: paused at the start time.
    bool Construire(int nbCV, float tFin, int team = 1, int debut = 0) {
        int ok = 0;
        pDemo = std::make_unique<TD3DDemo>(Fenetre.get(), nullptr, &ok, nbCV, tFin, team);
        pDemo->Mode = ModePause;
        pDemo->TempsDebut = debut;
        _Debut = true;
        return ok == 1;
    }

    // Frame at the tick count tick.
    uint32 GoA(uint32 tick) {
        // Tick keeps the new value, so a later GoA(Tick + 500) counts from this frame and not from
        // 100000.
        Tick = tick;
        pDemo->Go();
        return pDemo->T;
    }

    // A position key of kite i at time t.
    static void Cle(int i, float t, float x, float y, float z) {
        IDirect3DRMFrame3* cles = nullptr;
        ASSERT_EQ(_lpD3DRMIFrameInterpolator[i]->QueryInterface(IID_IDirect3DRMFrame3,
                                                                 reinterpret_cast<void**>(&cles)),
                  S_OK);
        // The index comes first: SetPosition then records its key at time t. The reference taken
        // by QueryInterface is given back below.
        _lpD3DRMIFrameInterpolator[i]->SetIndex(t);
        cles->SetPosition(_lpD3DRMF3World, x, y, z);
        cles->Release();
    }

    std::string Journal() const {
        // A log that was never written cannot be opened and reads as "", which the tests take as
        // no error.
        QFile f(Racine.filePath("data/DXError.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }

public:
    // A data folder holding only these files of the real one.
    void DonneesAvec(const std::vector<const char*>& fichiers) {
        QDir(Racine.path()).mkpath("donnees");
        for (const char* f : fichiers)
            ASSERT_TRUE(QFile::copy(QString(VOLTIGE_DATA_DIR "/") + f, Racine.filePath(QString("donnees/") + f)));
        TD3DDemo::DossierDonnees = Racine.filePath("donnees").toStdString();
    }

protected:
    QTemporaryDir Racine;
    QString AncienDossier;
    std::unique_ptr<TWindow> Fenetre;
    std::unique_ptr<TD3DDemo> pDemo;
    uint32 Tick = 100000;
    std::vector<std::string> Commandes;
    MCIERROR ReponseMusique = 0;
};

// GTEST_SKIP returns from the function it stands in, so the macro belongs in the test's own body,
// not in a helper.
#define EXIGER_OPENGL()                                                                                                \
    if (!OpenGL())                                                                                                     \
    GTEST_SKIP() << "no OpenGL: run under xvfb-run"
