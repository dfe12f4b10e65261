#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/TBD_Appel.h"
#include "editor/THistorique.h"
#include "editor/TPanneauChronologie.h"
#include "music/TAppels.h"
#include "platform/owl/UserSettings.h"
#include "resources/Commandes.h"
#include "tests/editor/FichiersFixture.h"
#include "timeline/TChronologie.h"
#include "timeline/TToileChronologie.h"

namespace {

// The sample routine opened from the test's folder, its timeline shown at one pixel a hundredth from
// time 0, on a tempo of 120 BPM from 0.5 s: a beat every 50 hundredths.
class AppelsChronologieTest : public FichiersFixture {
protected:
    void SetUp() override {
        UserSettings()->remove("Chronologie");
        UserSettings()->remove("Appels");
        FichiersFixture::SetUp();
        Redimensionne(1000, 800);
        Routine = Chemin("Exemple.rou");
        std::filesystem::copy_file(std::string(VOLTIGE_DATA_DIR) + "/Exemple.rou", Routine);
        std::filesystem::copy_file(std::string(VOLTIGE_DATA_DIR) + "/Carre.fig", Chemin("Carre.fig"));
        Feuille(1)->OuvrirRoutine(Routine);
        Cadre->EvCommand(CM_CHRONOLOGIE);
        QApplication::processEvents();
        ASSERT_TRUE(Chrono()->isVisible());
        TCarteTempo carte;
        carte.Bpm = 120;
        carte.PremierTemps = 50;
        Chrono()->CorrigeTempo(carte);
        Chrono()->Verifie();
        Toile()->SetVue(0, 1.0);
        Feuille(1)->Enregistrer();
    }
    void TearDown() override {
        FichiersFixture::TearDown();
        UserSettings()->remove("Chronologie");
        UserSettings()->remove("Appels");
    }

    TChronologie* Chrono() const { return Cadre->Chronologie->GetChronologie(); }
    TToileChronologie* Toile() const { return Chrono()->Toile; }
    static QPoint SurAppels(int x) { return QPoint(x, TToileChronologie::YAppels + TToileChronologie::HautAppels / 2); }

    // The timeline's context menu at p, and its item texte triggered.
    void Menu(QPoint p, const QString& texte) {
        QContextMenuEvent e(QContextMenuEvent::Mouse, p, Toile()->mapToGlobal(p));
        QApplication::sendEvent(Toile(), &e);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QAction* choisie = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == texte)
                choisie = a;
        ASSERT_NE(choisie, nullptr) << texte.toStdString();
        menu->close();
        choisie->trigger();
    }

    void Tire(int de, int a, Qt::KeyboardModifiers touches = Qt::NoModifier) {
        QTest::mousePress(Toile(), Qt::LeftButton, touches, SurAppels(de));
        QTest::mouseMove(Toile(), SurAppels((de + a) / 2));
        QTest::mouseMove(Toile(), SurAppels(a));
        QTest::mouseRelease(Toile(), Qt::LeftButton, touches, SurAppels(a));
    }

    std::string TexteAnnuler() const { return Cadre->Historique->Pile().undoText().toStdString(); }

    std::string Routine;
};

TAppel Appel(int t, const QString& texte, std::set<int> cvs = {1, 2, 3, 4, 5, 6}) {
    return {t, texte, std::move(cvs)};
}

// A call added from the context menu at the mouse (snapped to the beat), dragged along the row
// (snapped, then free with Shift), edited by a double click and deleted with Delete: each one step of
// the history, undone back to no call and done again; the sidecar keeps what the last step left.
TEST_F(AppelsChronologieTest, AddDragEditDeleteEachOneUndoStep) {
    EXPECT_FALSE(RoutineModifiee());
    TInteractionSeam::ClearRecords();
    TInteractionSeam::QueueText("Turn");
    Menu(SurAppels(246), "Ajouter un appel");
    ASSERT_EQ(Demandes("Appel").size(), 1u);
    EXPECT_EQ(Demandes("Appel")[0].caption, "Ajouter un appel");
    const std::vector<TAppel> ajout = {Appel(250, "Turn")};
    EXPECT_EQ(AppelsRoutine.Liste(), ajout);
    EXPECT_EQ(Toile()->GetAppelChoisi(), 0);
    EXPECT_TRUE(RoutineModifiee());
    EXPECT_EQ(TexteAnnuler(), "ajout d'appel");

    // Taken by its label 12 pixels right of its mark: the mark, let go 8 pixels past beat 400, snaps.
    Tire(262, 420);
    const std::vector<TAppel> deplace = {Appel(400, "Turn")};
    EXPECT_EQ(AppelsRoutine.Liste(), deplace);
    Tire(400, 391, Qt::ShiftModifier);
    const std::vector<TAppel> libre = {Appel(391, "Turn")};
    EXPECT_EQ(AppelsRoutine.Liste(), libre);
    EXPECT_EQ(TexteAnnuler(), "déplacement d'appel");

    TInteractionSeam::QueueText("Break\t2,3");
    QTest::mouseDClick(Toile(), Qt::LeftButton, Qt::NoModifier, SurAppels(392));
    const std::vector<TAppel> modifie = {Appel(391, "Break", {2, 3})};
    EXPECT_EQ(AppelsRoutine.Liste(), modifie);
    EXPECT_EQ(Demandes("Appel").back().caption, "Modifier l'appel");
    EXPECT_EQ(Demandes("Appel").back().text, "Turn");
    // Its tip gives its time, bar and beat and its kites.
    QHelpEvent aide(QEvent::ToolTip, SurAppels(395), Toile()->mapToGlobal(SurAppels(395)));
    QApplication::sendEvent(Toile(), &aide);
    EXPECT_EQ(QToolTip::text().toStdString(), "Break : 00:03.91 (2.3), CV2, CV3");
    // A cancelled dialog is no step.
    QTest::mouseDClick(Toile(), Qt::LeftButton, Qt::NoModifier, SurAppels(392));
    EXPECT_EQ(AppelsRoutine.Liste(), modifie);
    EXPECT_EQ(TexteAnnuler(), "modification d'appel");
    if (qEnvironmentVariableIsSet("VOLTIGE_GRAB_DIR")) {
        AppelsRoutine.Ajoute(Appel(100, "In"));
        AppelsRoutine.Ajoute(Appel(150, "Up"));
        QApplication::processEvents();
        const QImage image = Chrono()->grab().toImage();
        image.save(qEnvironmentVariable("VOLTIGE_GRAB_DIR") + QString("/appels-x%1.png").arg(qRound(image.devicePixelRatio())));
        return;
    }

    QTest::mouseClick(Toile(), Qt::LeftButton, Qt::NoModifier, SurAppels(391));
    // The arrows move it to the beats around it, by a hundredth with Shift.
    QTest::keyClick(Toile(), Qt::Key_Right);
    EXPECT_EQ(AppelsRoutine[0].Temps, 400);
    QTest::keyClick(Toile(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(AppelsRoutine[0].Temps, 401);
    QTest::keyClick(Toile(), Qt::Key_Left);
    QTest::keyClick(Toile(), Qt::Key_Left);
    EXPECT_EQ(AppelsRoutine[0].Temps, 350);
    for (int i = 0; i < 4; ++i)
        Cadre->EvCommand(CM_ANNULER);
    EXPECT_EQ(AppelsRoutine.Liste(), modifie);
    ASSERT_EQ(Toile()->GetAppelChoisi(), 0);
    QTest::keyClick(Toile(), Qt::Key_Delete);
    EXPECT_TRUE(AppelsRoutine.Vide());
    EXPECT_EQ(Toile()->GetAppelChoisi(), -1);

    const std::vector<std::vector<TAppel>> etats = {{}, ajout, deplace, libre, modifie, {}};
    for (int i = static_cast<int>(etats.size()) - 2; i >= 0; --i) {
        Cadre->EvCommand(CM_ANNULER);
        EXPECT_EQ(AppelsRoutine.Liste(), etats[static_cast<std::size_t>(i)]) << "annulation vers l'état " << i;
    }
    EXPECT_FALSE(RoutineModifiee());
    for (std::size_t i = 1; i < etats.size() - 1; ++i) {
        Cadre->EvCommand(CM_RETABLIR);
        EXPECT_EQ(AppelsRoutine.Liste(), etats[i]) << "rétablissement vers l'état " << i;
    }

    Feuille(1)->Enregistrer();
    Feuille(1)->OuvrirRoutine(Routine);
    EXPECT_EQ(AppelsRoutine.Liste(), modifie);
}

// "Ajouter un appel" of the Edition menu puts the call at the start of the current element while no
// demonstration runs; a call of the user's own is offered again after the usual ones, once.
TEST_F(AppelsChronologieTest, TheEditionMenuAddsAtTheCurrentElementAndTheUsersOwnCallsAreRemembered) {
    Toile()->SetVue(200, 1.0);
    QTest::mouseClick(Toile(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(static_cast<int>(Toile()->XDe(300)), Toile()->HautDe(0) + Toile()->HautLigne() / 2));
    const TBlocsChronologie::TBloc& bloc = Chrono()->GetBlocs().DuCV(0)[1];
    ASSERT_EQ(TFenDessin::pEltCourant, bloc.Elt);

    TInteractionSeam::QueueText("  Hop   là ");
    Cadre->EvCommand(CM_AJOUTERAPPEL);
    ASSERT_EQ(AppelsRoutine.Nb(), 1);
    EXPECT_EQ(AppelsRoutine[0], Appel(static_cast<int>(std::lround(bloc.Debut)), "Hop là"));
    EXPECT_EQ(Toile()->GetAppelChoisi(), 0);
    TInteractionSeam::QueueText("Hop là\t\t900");
    // Hidden, the timeline comes back to show the call made.
    Cadre->EvCommand(CM_CHRONOLOGIE);
    ASSERT_FALSE(Chrono()->isVisible());
    Cadre->EvCommand(CM_AJOUTERAPPEL);
    EXPECT_EQ(AppelsRoutine[1], Appel(900, "Hop là"));
    EXPECT_TRUE(Chrono()->isVisible());
    TInteractionSeam::QueueText("out");
    Cadre->EvCommand(CM_AJOUTERAPPEL);

    QStringList attendus = TAppels::Usuels;
    attendus << "Hop là";
    EXPECT_EQ(AppelsProposes(), attendus);
}

} // namespace
