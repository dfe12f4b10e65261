/*
 * Runs the whole program inside the test process and checks what it leaves behind. Lance blocks
 * until the program ends, so a test that needs a live editor sets a timer first, whose lambda then
 * plays the user from within the event loop. Dialogs are answered from a queue in TInteractionSeam
 * and recorded there, and the records are checked once Lance has returned. The recovery tests
 * mostly run the program twice and empty the routine in memory in between, so that what the second
 * run shows must come from files.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/TApp.h"
#include "platform/owl/Langue.h"
#include "demo3d/CommandeMusique.h"
#include "demo3d/Globals.h"
#include "demo3d/TD3DDemo.h"
#include "editor/TFenCadre2.h"
#include "editor/TFenDessin.h"
#include "elements/Elt.h"
#include "elements/TFigure.h"
#include "model/Routine.h"
#include "music/TAppels.h"
#include "files/EcritureElt.h"
#include "platform/owl/TClientDC.h"
#include "resources/Commandes.h"
#include "platform/owl/TRecoveryCopy.h"
#include "platform/win/Fichiers.h"
#include "platform/win/Interaction.h"
#include "platform/win/WinConst.h"

// The program's start (command line, recovery copy) and its end on a signal, through OwlMain.
namespace {

// Brings the global state the program works on back to a known start around each test, since every
// run shares one process.
class DemarrageFin : public ::testing::Test {
protected:
    // A recovery copy left by an earlier test would make the next start ask a question nobody
    // expects, so it is discarded here as well as in TearDown.
    void SetUp() override {
        ReinitialiseRoutine();
        TFenDessin::ReinitialiseEdition();
        TRecoveryCopy::Discard();
        // Takes the place of the real music device: each command is noted and answered with 0. The
        // lambda holds this, so TearDown has to take it out before the fixture goes.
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
    // Starts the program as a shell would and returns its exit code. The list is taken by value
    // because the program's name is put in front and the strings must be writable and outlive the
    // call.
    static int Lance(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "voltige");
        std::vector<char*> argv;
        // The pointers are taken only after the insertion, which may move the strings.
        for (std::string& a : arguments)
            argv.push_back(a.data());
        // C promises a null pointer at argv[argc]; it is not counted in the size passed as argc.
        argv.push_back(nullptr);
        return OwlMain(static_cast<int>(arguments.size()), argv.data());
    }
    // What the command line prints, from the start of the given line.
    static std::string Aide(std::vector<std::string> arguments) {
        // A wrong exit code is reported without leaving the function, so the capture is always
        // ended and the text returned.
        testing::internal::CaptureStdout();
        EXPECT_EQ(Lance(std::move(arguments)), 0);
        return testing::internal::GetCapturedStdout();
    }
    // Returns copies of the dialogs recorded under exactly this caption, in the order they came. A
    // leading space counts: " Ouvrir routine" is not "Ouvrir routine".
    static std::vector<TInteractionSeam::TRecord> Questions(const std::string& caption) {
        std::vector<TInteractionSeam::TRecord> q;
        for (const TInteractionSeam::TRecord& r : TInteractionSeam::Records())
            if (r.caption == caption)
                q.push_back(r);
        return q;
    }

    // The music commands received, oldest first.
    std::vector<std::string> Commandes;
};

// The three runs are captured together, so the texts looked for may come from any of them; only
// the unknown option ends with 1.
TEST_F(DemarrageFin, HelpAndVersionEndAtOnceWithoutAWindow) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(Lance({"--help"}), 0);
    EXPECT_EQ(Lance({"--version"}), 0);
    EXPECT_EQ(Lance({"--inconnue"}), 1);
    const std::string sortie = testing::internal::GetCapturedStdout();
    EXPECT_NE(sortie.find("Utilisation : voltige [options] [fichier]"), std::string::npos) << sortie;
    EXPECT_NE(sortie.find("voltige 1.0.0"), std::string::npos) << sortie;
    EXPECT_NE(sortie.find("voltige --exporter-carnets CARNETS.pdf ROUTINE.rou"), std::string::npos) << sortie;
    EXPECT_EQ(TApplication::GetApplication(), nullptr);
    EXPECT_TRUE(TInteractionSeam::Records().empty());
}

// The program starts normally despite the missing file: it shows one message, stays open until it
// is closed, and returns 0.
TEST_F(DemarrageFin, APathThatCannotBeOpenedIsNamedWithTheReason) {
    std::vector<TInteractionSeam::TRecord> vues;
    QTimer::singleShot(100, [&] {
        // Waits for the message itself rather than for a fixed time, up to 20 seconds, because the
        // start may be slow.
        QTest::qWaitFor([] { return !Questions(" Ouvrir routine").empty(); }, 20000);
        vues = Questions(" Ouvrir routine");
        // The answer is queued before Close, which asks its question at once and would find the
        // queue empty otherwise.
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
    // Neither this file nor the music has to exist: only their names are set in memory and carried
    // through the copy.
    const std::string routine = "/routines/ballet.rou";
    std::string attendu;
    QTimer::singleShot(100, [&] {
        FichierRoutine = routine;
        Team = 3;
        _FichierMusique = "/musique/ballet.wav";
        MarqueModification();
        // Pretends that music is playing, so that ending the program has something to stop; the
        // commands noted so far are then cleared.
        MusiqueEnCours = true;
        Commandes.clear();
        // Written with the same EcritRoutine from the same state just before the signal, so the
        // recovery copy can be compared with it byte for byte.
        EcritFichierSur(TRecoveryCopy::Path() + ".attendue", EcritRoutine);
        raise(SIGTERM);
    });
    EXPECT_EQ(Lance({}), 0);
    // A frame may still be drawn before the signal is handled: the program ends by stopping and
    // closing the music.
    ASSERT_GE(Commandes.size(), 2u);
    // Only the last two commands are compared, and their order matters: stop, then close.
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

    // Empties the routine but leaves the recovery copy on disk, so team 3 and the music's name can
    // only come back from the copy.
    ReinitialiseRoutine();
    TInteractionSeam::Reset();
    std::string fichier, titre, musique;
    bool marque = false, modifiee = false;
    int team = 0;
    QTimer::singleShot(100, [&] {
        QTest::qWaitFor([] { return !Questions("Récupération").empty(); }, 20000);
        // The values are noted while the editor is open and checked after Lance, when its window
        // may be gone.
        fichier = FichierRoutine;
        titre = App()->pFenCadreEditeur->GetCaption();
        marque = App()->pFenCadreEditeur->GetHandle()->isWindowModified();
        modifiee = RoutineModifiee();
        team = Team;
        musique = _FichierMusique;
        // Refuses to save on closing, which ends the recovered work for good: the copy must be
        // gone afterwards.
        TInteractionSeam::QueueAnswer(IDNO);
        App()->pFenCadreEditeur->Close();
    });
    // The offer comes up during the start, before the timer's lambda can answer, so its answer is
    // queued ahead of Lance.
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
    // Writes the copy directly instead of ending a first run with a signal; team 3 is the mark
    // that tells this routine from Exemple.rou.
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
            // Closing asks a different question depending on the state: IDNO drops unsaved
            // changes, IDOK confirms the end when there are none. Three attempts at most keep the
            // lambda from looping.
            TInteractionSeam::QueueAnswer(RoutineModifiee() ? IDNO : IDOK);
            App()->pFenCadreEditeur->Close();
        }
    });
    // Answers are used in the order queued: yes to the recovery, then cancel to the question
    // raised by opening Exemple.rou.
    TInteractionSeam::QueueAnswer(IDYES);
    TInteractionSeam::QueueAnswer(IDCANCEL);
    EXPECT_EQ(Lance({std::string(VOLTIGE_DATA_DIR) + "/Exemple.rou"}), 0);
    ASSERT_EQ(Questions("Récupération").size(), 1u);
    // Asked on opening, then on closing.
    const std::vector<TInteractionSeam::TRecord> enregistrer = Questions("Dessin Trajectoires");
    ASSERT_EQ(enregistrer.size(), 2u);
    EXPECT_EQ(enregistrer[0].type, MB_YESNOCANCEL | MB_ICONWARNING);
    // The cancel gave up the opening, so the recovered routine is still there, unsaved.
    EXPECT_EQ(fichier, "/routines/ballet.rou");
    EXPECT_EQ(team, 3);
    EXPECT_TRUE(modifiee);
}

// Where the user works: a folder for the routine and its figure, one for a figure inserted from
// elsewhere, one the program is started from the next time, holding a routine of the same name.
class Recuperation : public DemarrageFin {
protected:
    void SetUp() override {
        DemarrageFin::SetUp();
        // An array and not a pointer to a literal, because mkdtemp writes the folder's real name
        // over the X's.
        char modele[] = "/tmp/voltige-recuperation-XXXXXX";
        Racine = mkdtemp(modele);
        for (const char* d : {"a", "f", "b"})
            std::filesystem::create_directory(Racine / d);
        // Kept before a test changes the current folder, which the whole process shares.
        Depart = std::filesystem::current_path();
        const std::string carre = "POINT 0 0 2 1 0 0 0 0.4\nSEGMENT 0 1 2 1 100 10 0 0.4\nSEGMENT 0 2 2 1 200 10 10 0.4\n"
                                  "SEGMENT 0 3 2 1 300 0 10 0.4\n";
        Ecrit("a/carre.fig", carre);
        Ecrit("f/zig.fig", "POINT 0 0 2 1 0 0 0 0.4\nSEGMENT 0 1 2 1 150 20 10 0.4\nSEGMENT 0 2 2 1 250 40 0 0.4\n");
        // Five elements for list 0, the figure among them, and three for list 1. The tests rely on
        // these counts and on the segment at (20, 50), which is element 3 of list 0.
        Ecrit("a/r.rou", "TEAM   2 \n"
                         "POINT 0 0 2 1 0 -80 50 0.4\n"
                         "SEGMENT 0 1 3 1 100 -40 50 0.4\n"
                         "FIGURE 0 2 5 1 400 -30 50 0.4 300 carre.fig 552\n"
                         "SEGMENT 0 3 3 1 900 20 50 0.4\n"
                         "SEGMENT 0 4 3 1 1500 60 60 0.4\n"
                         "POINT 1 5 2 1 0 -80 20 0.4\n"
                         "SEGMENT 1 6 3 1 900 20 20 0.4 0 3\n"
                         "SEGMENT 1 7 3 1 1300 60 20 0.4\n");
        // The decoy: the same name with other content, and nothing in list 1. A save or a load by
        // relative name from folder b would hit this file.
        Ecrit("b/r.rou", "TEAM   1 \nPOINT 0 0 2 1 0 0 0 0.4\n");
    }
    void TearDown() override {
        // Leaves the temporary tree before deleting it, so the process is not left in a folder
        // that no longer exists.
        std::filesystem::current_path(Depart);
        std::filesystem::remove_all(Racine);
        DemarrageFin::TearDown();
    }
    // The name is relative to Racine. A failed ASSERT returns from this function only, so the
    // calling test goes on.
    void Ecrit(const std::string& nom, const std::string& octets) const {
        ASSERT_TRUE(EcritFichierSur((Racine / nom).string(), [&](int f) { EcritTexte(f, octets); }));
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value; a failed read
    // is reported under the file's name.
    std::string Lit(const std::string& nom) const {
        std::string octets;
        EXPECT_TRUE(LitFichier((Racine / nom).string(), octets)) << nom;
        return octets;
    }
    static TFenDessin* Feuille() { return App()->pFenCadreEditeur->pFenDesActive; }
    // A left click on the logical point p of the active sheet.
    static void Clic(const TPointf& p) {
        // The sheet's scale is set before the conversion, so that the logical point lands on the
        // pixel where the sheet draws it.
        TClientDC dc(*Feuille());
        Feuille()->SetEchelle(dc);
        const TPoint d = Feuille()->LPtoDP(p);
        QTest::mouseClick(Feuille()->GetHandle(), Qt::LeftButton, {}, QPoint(d.x, d.y));
    }
    // The routine read and the editor ready for the keyboard.
    static bool Charge() {
        // Polled by qWaitFor. List 1 stays empty until folder a's routine has been read, so the
        // test cannot go on with the decoy; the window must also be active to receive keys.
        QWidget* cadre = App()->pFenCadreEditeur->GetHandle();
        if (TabLElt[1].nbNoeud() == 0 || !cadre->isVisible())
            return false;
        cadre->activateWindow();
        return QTest::qWaitForWindowActive(cadre);
    }

    std::filesystem::path Racine;
    std::filesystem::path Depart;
};

// Started from the routine's folder on its relative name, a figure inserted from another folder,
// the program is made to end; started again from elsewhere, it recovers the routine element for
// element, its figures and links with it, and Ctrl+S writes it where it came from.
TEST_F(Recuperation, TheRecoveredRoutineIsTheOneBeingEditedAndIsSavedWhereItCameFrom) {
    // Makes the bare name "r.rou" on the command line mean folder a's file; the copy must
    // nevertheless record the full path, as checked below.
    std::filesystem::current_path(Racine / "a");
    std::string attendu;
    QTimer::singleShot(100, [&] {
        QTest::qWaitFor(Charge, 20000);
        // The segment after the figure is taken, and the figure of the other folder goes before it.
        Clic(TPointf(20.5f, 50.5f));
        EXPECT_EQ(TFenDessin::pEltCourant, TabLElt[0].GetPt(3));
        // Stands for the file chosen in the dialog that the insert command opens, so it is queued
        // before the command.
        TInteractionSeam::QueueText((Racine / "f/zig.fig").string());
        Feuille()->Trt_Menu(CM_INSERERFIGURE);
        // Five elements were read from the file, and the inserted figure makes six.
        EXPECT_EQ(TabLElt[0].nbNoeud(), 6);
        EcritFichierSur((Racine / "attendu.rou").string(), EcritRoutine);
        raise(SIGTERM);
    });
    EXPECT_EQ(Lance({"r.rou"}), 0);
    attendu = Lit("attendu.rou");
    ASSERT_NE(attendu.find("\tzig.fig\t552"), std::string::npos) << attendu;
    ASSERT_NE(attendu.find("\tcarre.fig\t552"), std::string::npos) << attendu;
    ASSERT_TRUE(TRecoveryCopy::Exists());
    EXPECT_EQ(TRecoveryCopy::Original(), (Racine / "a/r.rou").string());

    std::filesystem::current_path(Racine / "b");
    // The figure files go: the copy holds them.
    std::filesystem::remove(Racine / "f/zig.fig");
    // With both figure files deleted, the second run can fill the figures from the copy alone.
    std::filesystem::remove(Racine / "a/carre.fig");
    ReinitialiseRoutine();
    TInteractionSeam::Reset();
    std::string fichier;
    int nbFigures = 0;
    QTimer::singleShot(100, [&] {
        QTest::qWaitFor(Charge, 20000);
        fichier = FichierRoutine;
        // Counts only figures whose own list has more than one node, so a figure recovered by name
        // but without its content is not counted.
        for (TElt* e = static_cast<TElt*>(TabLElt[0].Init2()); e; e = e->GetEltSuivant())
            if (auto* f = dynamic_cast<TFigure*>(e); f && f->pListeFigure->nbNoeud() > 1)
                ++nbFigures;
        QTest::keyClick(Feuille()->GetHandle(), Qt::Key_S, Qt::ControlModifier);
        App()->pFenCadreEditeur->Close();
    });
    TInteractionSeam::QueueAnswer(IDYES);
    // Ctrl+S has saved everything by then, so closing asks only for confirmation, answered with
    // OK.
    TInteractionSeam::QueueAnswer(IDOK);
    EXPECT_EQ(Lance({}), 0);
    EXPECT_EQ(fichier, (Racine / "a/r.rou").string());
    EXPECT_EQ(nbFigures, 2);
    EXPECT_EQ(Lit("a/r.rou"), attendu);
    // The decoy in the current folder is untouched: the save went to the full path kept in the
    // copy.
    EXPECT_EQ(Lit("b/r.rou"), "TEAM   1 \nPOINT 0 0 2 1 0 0 0 0.4\n");
    // Nothing was lost, nothing to say.
    EXPECT_TRUE(Questions("Récupération").size() == 1u);
    EXPECT_TRUE(Questions(" Ouvrir routine").empty());
}

// A call added is all the unsaved work: the copy keeps the sidecar with it, the recovered routine has
// the call, and Ctrl+S writes it beside the routine.
TEST_F(Recuperation, ACallAddedIsRecoveredWithTheRoutine) {
    std::filesystem::current_path(Racine / "a");
    std::vector<TAppel> appels;
    QTimer::singleShot(100, [&] {
        QTest::qWaitFor(Charge, 20000);
        // The answer to the call's dialog, queued before the command that opens it: the text, a
        // tab, then 2.
        TInteractionSeam::QueueText("Break\t2");
        App()->pFenCadreEditeur->EvCommand(CM_AJOUTERAPPEL);
        appels = AppelsRoutine.Liste();
        raise(SIGTERM);
    });
    EXPECT_EQ(Lance({"r.rou"}), 0);
    ASSERT_EQ(appels.size(), 1u);
    EXPECT_EQ(appels[0].Texte, "Break");
    ASSERT_TRUE(TRecoveryCopy::Exists());

    std::filesystem::current_path(Racine / "b");
    ReinitialiseRoutine();
    // The calls are held outside the element lists, so they are emptied as well; those found in
    // the second run then come from the copy.
    AppelsRoutine.Remplace({});
    TInteractionSeam::Reset();
    std::vector<TAppel> repris;
    QTimer::singleShot(100, [&] {
        QTest::qWaitFor(Charge, 20000);
        repris = AppelsRoutine.Liste();
        QTest::keyClick(Feuille()->GetHandle(), Qt::Key_S, Qt::ControlModifier);
        App()->pFenCadreEditeur->Close();
    });
    TInteractionSeam::QueueAnswer(IDYES);
    TInteractionSeam::QueueAnswer(IDOK);
    EXPECT_EQ(Lance({}), 0);
    EXPECT_EQ(repris, appels);
    // The sidecar is JSON named after the routine with ".voltige" added, and the calls are its
    // "appels" section.
    QJsonObject annexe = QJsonDocument::fromJson(QByteArray::fromStdString(Lit("a/r.rou.voltige"))).object();
    EXPECT_EQ(TAppels::DepuisSection(annexe.value("appels").toObject()), appels);
    EXPECT_FALSE(std::filesystem::exists(Racine / "b/r.rou.voltige"));
}

// The routine's file changed after the work was last saved: the save after the recovery asks.
TEST_F(Recuperation, SavingOverAFileChangedSinceAsksFirst) {
    std::filesystem::current_path(Racine / "a");
    QTimer::singleShot(100, [&] {
        QTest::qWaitFor(Charge, 20000);
        MarqueModification();
        raise(SIGTERM);
    });
    EXPECT_EQ(Lance({"r.rou"}), 0);
    ASSERT_TRUE(TRecoveryCopy::Exists());
    // Plays another program changing the file between the two runs, while the unsaved work waits
    // in the copy.
    Ecrit("a/r.rou", "TEAM   3 \nPOINT 0 0 2 1 0 0 0 0.4\nSEGMENT 0 1 3 1 100 10 10 0.4\n");

    ReinitialiseRoutine();
    TInteractionSeam::Reset();
    QTimer::singleShot(100, [&] {
        QTest::qWaitFor(Charge, 20000);
        // Cancels the overwrite that Ctrl+S asks about. The work stays unsaved, so closing asks
        // too, and IDNO lets the program end.
        TInteractionSeam::QueueAnswer(IDCANCEL);
        QTest::keyClick(Feuille()->GetHandle(), Qt::Key_S, Qt::ControlModifier);
        TInteractionSeam::QueueAnswer(IDNO);
        App()->pFenCadreEditeur->Close();
    });
    TInteractionSeam::QueueAnswer(IDYES);
    EXPECT_EQ(Lance({}), 0);
    const std::vector<TInteractionSeam::TRecord> question = Questions(" Enregistrer routine");
    ASSERT_EQ(question.size(), 1u);
    EXPECT_EQ(question[0].text, "Le fichier « " + (Racine / "a/r.rou").string() +
                                    " » a été modifié depuis que la routine en a été lue ou y a été enregistrée.\n"
                                    "L'écraser ?");
    // The file still holds what was written between the runs, so the cancelled save wrote nothing.
    EXPECT_EQ(Lit("a/r.rou"), "TEAM   3 \nPOINT 0 0 2 1 0 0 0 0.4\nSEGMENT 0 1 3 1 100 10 10 0.4\n");
}

TEST_F(DemarrageFin, SigtermWithNothingUnsavedLeavesNoCopy) {
    QTimer::singleShot(100, [&] {
        FichierRoutine = "/routines/ballet.rou";
        // SIGINT ends the program as SIGTERM does above. Setting the name alone marks no change,
        // so there is nothing to keep, and no closing question is asked.
        raise(SIGINT);
    });
    EXPECT_EQ(Lance({}), 0);
    EXPECT_FALSE(TRecoveryCopy::Exists());
    EXPECT_TRUE(Questions("CV").empty());
}

// Needs VOLTIGE_SOURCE_DIR in the environment. Binary mode keeps line ends as they are for the
// byte comparison; a file that cannot be opened gives an empty text, which the test rejects first.
std::string AideFrancaise() {
    std::ifstream fichier(std::string(std::getenv("VOLTIGE_SOURCE_DIR")) + "/tests/app/AideFr.txt", std::ios::binary);
    std::ostringstream texte;
    texte << fichier.rdbuf();
    return texte.str();
}

TEST_F(DemarrageFin, HelpIsEnglishWithLangueEnAndTheFrenchTextByteForByteWithLangueFr) {
    const std::string attendue = AideFrancaise();
    ASSERT_FALSE(attendue.empty());
    EXPECT_EQ(Aide({"--langue", "fr", "--help"}), attendue);
    // The language counts even when it comes after --help, and both "--langue fr" and
    // "--langue=fr" are accepted.
    EXPECT_EQ(Aide({"--help", "--langue=fr"}), attendue);

    const std::string anglaise = Aide({"--langue", "en", "--help"});
    EXPECT_EQ(LangueInterface(), "en");
    for (const char* texte : {"Usage: voltige [options] [file]", "Displays this help.",
                              "routine (.rou) or figure (.fig) to open", "Commands without a window:",
                              "  voltige --verifier [--distance M] ROUTINE.rou\n"})
        EXPECT_NE(anglaise.find(texte), std::string::npos) << texte << " in\n" << anglaise;
    // Catches a help text translated only in part: one of these French words left in the English
    // output fails the test.
    for (const char* francais : {"Utilisation", "Affiche", "fichier", "routine (.rou) ou", "écrit", "Commandes"})
        EXPECT_EQ(anglaise.find(francais), std::string::npos) << francais << " in\n" << anglaise;
    EXPECT_EQ(Aide({"--langue=EN", "--help"}), anglaise);
}

TEST_F(DemarrageFin, AnUnknownOrMissingLanguageEndsAtOnceWithTheFault) {
    // An unknown value, an unknown value that --help must not hide, and an option without its
    // value.
    for (const std::vector<std::string>& ligne : {std::vector<std::string>{"--langue", "de"},
                                                  std::vector<std::string>{"--langue=klingon", "--help"},
                                                  std::vector<std::string>{"--langue"}}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Lance(ligne), 1);
        const std::string erreur = testing::internal::GetCapturedStderr();
        // A result of 0 from rfind starting at 0 means the output begins with this text, so
        // nothing may be printed before it.
        EXPECT_EQ(erreur.rfind("voltige: --langue attend fr (français) ou en (anglais), pas « ", 0), 0u) << erreur;
    }
    EXPECT_EQ(TApplication::GetApplication(), nullptr);
}

} // namespace
