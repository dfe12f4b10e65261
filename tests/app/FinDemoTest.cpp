/*
 * Runs the whole application once on a small two-kite routine written to a temporary folder. A
 * timer set before the blocking OwlMain call does its work inside the event loop: it opens the
 * demonstration, copies the end time and sampled positions into locals, then closes the editor.
 * The checks run on those copies after OwlMain has returned.
 */
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>

#include "app/TApp.h"
#include "demo3d/CommandeMusique.h"
#include "demo3d/Globals.h"
#include "demo3d/TD3DDemo.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "model/Routine.h"
#include "platform/rm/IDirect3DRMInterpolator.h"
#include "platform/win/Fichiers.h"
#include "platform/win/Interaction.h"
#include "platform/win/WinConst.h"
#include "resources/Commandes.h"

// The demonstration plays the whole routine: it ends when the last kite ends, and a kite whose
// path has ended stays where it ended until then.
namespace {

TEST(FinDemo, TheDemonstrationEndsWithTheLastKiteAndAKiteThatEndedStaysWhereItEnded) {
    ReinitialiseRoutine();
    TFenDessin::ReinitialiseEdition();
    SetCommandeMusiqueSource([](const char*) { return 0; });
    QTemporaryDir dossier;
    const std::string routine = dossier.filePath("deux.rou").toStdString();
    // Kite 0 lands at 6 s; kite 1 flies on to 26 s.
    ASSERT_TRUE(EcritFichierSur(routine, [](int f) {
        // The fifth number of a row is its time in hundredths of a second: 600 is 6 s, 2600 is 26
        // s.
        EcritTexte(f, "TEAM   1 \n"
                      "POINT 0 0 2 1 0 -80 30 0.4\nSEGMENT 0 1 2 1 600 -20 0 0.4\n"
                      "POINT 1 2 2 1 0 80 30 0.4\nSEGMENT 1 3 2 1 1300 20 60 0.4\nSEGMENT 1 4 2 1 2600 60 40 0.4\n");
    }));
    float fin = 0.0f;
    bool scene = false;
    std::vector<std::pair<D3DVALUE, D3DVECTOR>> chemin, bout;
    QTimer::singleShot(100, [&] {
        auto* app = static_cast<TApp*>(TApplication::GetApplication());
        QTest::qWaitFor([] { return nbCV == 2 && Globals.pDemo; }, 20000);
        app->pFenCadreEditeur->EvCommand(CM_DEMO);
        // Sampled while the scene still exists; without one, scene stays false and the test is
        // skipped.
        if (Globals.pDemo && _lpD3DRMIFrameInterpolator[0]) {
            scene = true;
            fin = Globals.pDemo->TempsFin;
            chemin = _lpD3DRMIFrameInterpolator[0]->PositionPath(1500, 2599);
            bout = _lpD3DRMIFrameInterpolator[0]->PositionPath(600, 600);
        }
        TInteractionSeam::QueueAnswer(IDOK);
        app->pFenCadreEditeur->Close();
    });
    // argv needs writable characters, which the const routine can't give.
    std::string copie = routine;
    char nom[] = "voltige";
    char* arguments[] = {nom, copie.data(), nullptr};
    EXPECT_EQ(OwlMain(2, arguments), 0);
    ResetCommandeMusiqueSource();
    Globals = TGlobals();

    // The skip leaves the test at once, so it comes after the resets above.
    if (!scene)
        GTEST_SKIP() << "the scene needs OpenGL windows: run under xvfb-run with QT_QPA_PLATFORM=xcb";
    // One hundredth before the last segment's 2600, not kite 0's 600.
    EXPECT_FLOAT_EQ(fin, 2599);
    ASSERT_FALSE(chemin.empty());
    ASSERT_FALSE(bout.empty());
    for (const auto& [t, p] : chemin) {
        EXPECT_FLOAT_EQ(p.x, bout[0].second.x) << t;
        EXPECT_FLOAT_EQ(p.y, bout[0].second.y) << t;
        EXPECT_FLOAT_EQ(p.z, bout[0].second.z) << t;
    }
}

} // namespace
