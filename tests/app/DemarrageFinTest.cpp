#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <signal.h>

#include <string>
#include <vector>

#include "app/TApp.h"
#include "demo3d/CommandeMusique.h"
#include "demo3d/Globals.h"
#include "demo3d/TD3DDemo.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "model/Routine.h"
#include "files/EcritureElt.h"
#include "platform/owl/TRecoveryCopy.h"
#include "platform/win/Fichiers.h"
#include "platform/win/Interaction.h"
#include "platform/win/WinConst.h"

// The program's start (command line, recovery copy) and its end on a signal, through OwlMain.
namespace {

class DemarrageFin : public ::testing::Test {
protected:
    void SetUp() override {
        ReinitialiseRoutine();
        TFenDessin::ReinitialiseEdition();
        TRecoveryCopy::Discard();
        SetCommandeMusiqueSource([this](const char* c) {
            Commandes.emplace_back(c);
            return 0;
        });
    }
    void TearDown() override {
        TRecoveryCopy::Discard();
        ResetCommandeMusiqueSource();
        Globals = TGlobals();
        _Debut = true;
        MusiqueEnCours = false;
    }

    static TApp* App() { return static_cast<TApp*>(TApplication::GetApplication()); }
    static int Lance(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "voltige");
        std::vector<char*> argv;
        for (std::string& a : arguments)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        return OwlMain(static_cast<int>(arguments.size()), argv.data());
    }
    static std::vector<TInteractionSeam::TRecord> Questions(const std::string& caption) {
        std::vector<TInteractionSeam::TRecord> q;
        for (const TInteractionSeam::TRecord& r : TInteractionSeam::Records())
            if (r.caption == caption)
                q.push_back(r);
        return q;
    }

    std::vector<std::string> Commandes;
};

TEST_F(DemarrageFin, HelpAndVersionEndAtOnceWithoutAWindow) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(Lance({"--help"}), 0);
    EXPECT_EQ(Lance({"--version"}), 0);
    EXPECT_EQ(Lance({"--inconnue"}), 1);
    const std::string sortie = testing::internal::GetCapturedStdout();
    EXPECT_NE(sortie.find("Utilisation : voltige [options] [fichier]"), std::string::npos) << sortie;
    EXPECT_NE(sortie.find("voltige 1.0.0"), std::string::npos) << sortie;
    EXPECT_EQ(TApplication::GetApplication(), nullptr);
    EXPECT_TRUE(TInteractionSeam::Records().empty());
}

TEST_F(DemarrageFin, APathThatCannotBeOpenedIsNamedWithTheReason) {
    std::vector<TInteractionSeam::TRecord> vues;
    QTimer::singleShot(100, [&] {
        QTest::qWaitFor([] { return !Questions(" Ouvrir routine").empty(); }, 20000);
        vues = Questions(" Ouvrir routine");
        TInteractionSeam::QueueAnswer(IDOK);
        App()->pFenCadreEditeur->Close();
    });
    EXPECT_EQ(Lance({"/nulle/part/absente.rou"}), 0);
    ASSERT_EQ(vues.size(), 1u);
    EXPECT_EQ(vues[0].text, "Impossible d'ouvrir « /nulle/part/absente.rou » : ce fichier n'existe pas.");
}

// Made to end with unsaved changes, the program keeps them in the recovery copy and closes the
// music; the next start offers the copy, which comes back as the routine it was, still unsaved.
TEST_F(DemarrageFin, SigtermKeepsUnsavedWorkWhichTheNextStartOffers) {
    const std::string routine = "/routines/ballet.rou";
    std::string attendu;
    QTimer::singleShot(100, [&] {
        FichierRoutine = routine;
        Team = 3;
        _FichierMusique = "/musique/ballet.wav";
        MarqueModification();
        MusiqueEnCours = true;
        Commandes.clear();
        EcritFichierSur(TRecoveryCopy::Path() + ".attendue", EcritRoutine);
        raise(SIGTERM);
    });
    EXPECT_EQ(Lance({}), 0);
    // A frame may still be drawn before the signal is handled: the program ends by stopping and
    // closing the music.
    ASSERT_GE(Commandes.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(Commandes.end() - 2, Commandes.end()),
              (std::vector<std::string>{"stop musique wait", "close musique wait"}));
    EXPECT_FALSE(MusiqueEnCours);
    EXPECT_EQ(Globals.pDemo, nullptr);
    ASSERT_TRUE(TRecoveryCopy::Exists());
    EXPECT_EQ(TRecoveryCopy::Original(), routine);
    std::string copie;
    ASSERT_TRUE(LitFichier(TRecoveryCopy::Path(), copie) && LitFichier(TRecoveryCopy::Path() + ".attendue", attendu));
    EXPECT_EQ(copie, attendu);
    EXPECT_NE(copie.find("ballet.wav"), std::string::npos);

    ReinitialiseRoutine();
    TInteractionSeam::Reset();
    std::string fichier, titre, musique;
    bool marque = false, modifiee = false;
    int team = 0;
    QTimer::singleShot(100, [&] {
        QTest::qWaitFor([] { return !Questions("Récupération").empty(); }, 20000);
        fichier = FichierRoutine;
        titre = App()->pFenCadreEditeur->GetCaption();
        marque = App()->pFenCadreEditeur->GetHandle()->isWindowModified();
        modifiee = RoutineModifiee();
        team = Team;
        musique = _FichierMusique;
        TInteractionSeam::QueueAnswer(IDNO);
        App()->pFenCadreEditeur->Close();
    });
    TInteractionSeam::QueueAnswer(IDYES);
    EXPECT_EQ(Lance({}), 0);
    const std::vector<TInteractionSeam::TRecord> offre = Questions("Récupération");
    ASSERT_EQ(offre.size(), 1u);
    EXPECT_NE(offre[0].text.find("« " + routine + " »"), std::string::npos) << offre[0].text;
    EXPECT_EQ(offre[0].type, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(fichier, routine);
    EXPECT_EQ(titre, "Dessin Trajectoires : " + routine);
    EXPECT_TRUE(marque);
    EXPECT_TRUE(modifiee);
    EXPECT_EQ(team, 3);
    EXPECT_EQ(musique, "/musique/ballet.wav");
    // Closing asked about the changes, not "Fermeture Définitive ?".
    EXPECT_EQ(Questions("Dessin Trajectoires").size(), 1u);
    EXPECT_EQ(Questions("CV").size(), 0u);
    EXPECT_FALSE(TRecoveryCopy::Exists());
}

// The recovered work is unsaved: the routine named on the command line replaces it only once the
// user has said what becomes of it.
TEST_F(DemarrageFin, ARoutineOnTheCommandLineAsksBeforeReplacingRecoveredWork) {
    Team = 3;
    ASSERT_TRUE(TRecoveryCopy::Write("/routines/ballet.rou", EcritRoutine));
    ReinitialiseRoutine();
    std::string fichier;
    int team = 0;
    bool modifiee = false;
    QTimer::singleShot(100, [&] {
        QTest::qWaitFor([] { return !Questions("Dessin Trajectoires").empty(); }, 20000);
        fichier = FichierRoutine;
        team = Team;
        modifiee = RoutineModifiee();
        // Whatever was left unanswered, the program ends.
        for (int i = 0; i < 3 && App()->pFenCadreEditeur->IsWindowVisible(); ++i) {
            TInteractionSeam::QueueAnswer(RoutineModifiee() ? IDNO : IDOK);
            App()->pFenCadreEditeur->Close();
        }
    });
    TInteractionSeam::QueueAnswer(IDYES);
    TInteractionSeam::QueueAnswer(IDCANCEL);
    EXPECT_EQ(Lance({std::string(VOLTIGE_DATA_DIR) + "/Exemple.rou"}), 0);
    ASSERT_EQ(Questions("Récupération").size(), 1u);
    // Asked on opening, then on closing.
    const std::vector<TInteractionSeam::TRecord> enregistrer = Questions("Dessin Trajectoires");
    ASSERT_EQ(enregistrer.size(), 2u);
    EXPECT_EQ(enregistrer[0].type, MB_YESNOCANCEL | MB_ICONWARNING);
    EXPECT_EQ(fichier, "/routines/ballet.rou");
    EXPECT_EQ(team, 3);
    EXPECT_TRUE(modifiee);
}

TEST_F(DemarrageFin, SigtermWithNothingUnsavedLeavesNoCopy) {
    QTimer::singleShot(100, [&] {
        FichierRoutine = "/routines/ballet.rou";
        raise(SIGINT);
    });
    EXPECT_EQ(Lance({}), 0);
    EXPECT_FALSE(TRecoveryCopy::Exists());
    EXPECT_TRUE(Questions("CV").empty());
}

} // namespace
