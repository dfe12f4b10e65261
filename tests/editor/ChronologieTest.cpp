#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "editor/TPanneauChronologie.h"
#include "elements/Elt.h"
#include "files/TAnnexeRoutine.h"
#include "platform/owl/UserSettings.h"
#include "resources/Commandes.h"
#include "tests/editor/FichiersFixture.h"
#include "tests/music/SonsEssai.h"
#include "timeline/TChronologie.h"
#include "timeline/TToileChronologie.h"

namespace {

// The sample routine with a click track at 120 BPM from 0.5 s as its music, in the test's folder.
class ChronologieTest : public FichiersFixture {
protected:
    void SetUp() override {
        UserSettings()->remove("Chronologie");
        FichiersFixture::SetUp();
        Redimensionne(1000, 800);
        const std::string exemple = std::string(VOLTIGE_DATA_DIR) + "/Exemple.rou";
        std::filesystem::copy_file(std::string(VOLTIGE_DATA_DIR) + "/Carre.fig", Chemin("Carre.fig"));
        Musique = Chemin("clics.wav");
        ASSERT_TRUE(EcritWav(Musique, 30, 44100, 2, [](double t) { return Clics(t, 120, 0.5); }));
        std::string octets = Contenu(exemple);
        octets.insert(octets.find('\n') + 1, "MUSIQUE   " + Musique + " \n");
        Routine = Chemin("Exemple.rou");
        Ecrit(Routine, octets);
    }
    void TearDown() override {
        FichiersFixture::TearDown();
        UserSettings()->remove("Chronologie");
    }

    TChronologie* Chrono() const { return Cadre->Chronologie->GetChronologie(); }
    TToileChronologie* Toile() const { return Chrono()->Toile; }

    // Opens the routine and waits for its music's analysis.
    void Ouvre() {
        Feuille(1)->OuvrirRoutine(Routine);
        QApplication::processEvents();
        ASSERT_TRUE(Chrono()->isVisible());
        ASSERT_TRUE(QTest::qWaitFor([this] { return Chrono()->GetAnalyse().GetResultat() != nullptr; }, 30000));
        Chrono()->Verifie();
        // One pixel a hundredth from time 0.
        Toile()->SetVue(0, 1.0);
    }

    QPoint Sur(int k, double t) const {
        return QPoint(static_cast<int>(std::lround(Toile()->XDe(t))), Toile()->HautDe(k) + Toile()->HautLigne() / 2);
    }

    void TireBord(int k, double de, double a, Qt::KeyboardModifiers touches = Qt::NoModifier) {
        QTest::mousePress(Toile(), Qt::LeftButton, touches, Sur(k, de));
        QTest::mouseMove(Toile(), Sur(k, (de + a) / 2));
        QTest::mouseMove(Toile(), Sur(k, a));
        QTest::mouseRelease(Toile(), Qt::LeftButton, touches, Sur(k, a));
    }

    TElt* Elt(int k, int i) const { return static_cast<TElt*>(TabLElt[k].GetPt(i)); }

    std::string Musique;
    std::string Routine;
};

// Shown once a music is chosen, with its tempo; every kite a row, every element a block.
TEST_F(ChronologieTest, ShowsTheMusicTempoAndTheKitesElements) {
    EXPECT_FALSE(Cadre->Chronologie->EstMontree());
    Ouvre();
    EXPECT_NEAR(Chrono()->Tempo().Bpm, 120, 1);
    EXPECT_NEAR(Chrono()->Tempo().PremierTemps, 50, 2);
    const TBlocsChronologie& blocs = Chrono()->GetBlocs();
    ASSERT_EQ(blocs.NbCV(), 2);
    EXPECT_EQ(blocs.DuCV(0).size(), 15u);
    EXPECT_EQ(blocs.DuCV(1).size(), 9u);
    EXPECT_FLOAT_EQ(blocs.DuCV(0)[1].Debut, 211.268f);
    EXPECT_FLOAT_EQ(blocs.DuCV(0)[1].Fin, 476.754f);
    EXPECT_TRUE(blocs.DuCV(0)[2].Fixe);
    EXPECT_FALSE(blocs.DuCV(0)[1].Fixe);
    EXPECT_EQ(blocs.Feuilles().size(), 2u);
    EXPECT_EQ(blocs.Liens().size(), 6u);
    // The list pane sits over the splitter's first part, the timeline under it.
    const QRect liste = Cadre->pFenListe->GetHandle()->geometry();
    const QRect chrono = Chrono()->geometry().translated(Chrono()->parentWidget()->pos());
    EXPECT_LE(liste.bottom(), chrono.top());
    EXPECT_GE(chrono.height(), 150);
    EXPECT_EQ(Chrono()->TexteT(1234).toStdString(), "T = 1234 (6.4)");

    if (qEnvironmentVariableIsSet("VOLTIGE_GRAB_DIR")) {
        Toile()->ToutVoir();
        QApplication::processEvents();
        const QImage image = Cadre->GetHandle()->grab().toImage();
        image.save(qEnvironmentVariable("VOLTIGE_GRAB_DIR") + QString("/chronologie-x%1.png").arg(qRound(image.devicePixelRatio())));
        Toile()->SetVue(400, 3);
        QApplication::processEvents();
        Chrono()->grab().save(qEnvironmentVariable("VOLTIGE_GRAB_DIR") + QString("/chronologie-zoom-x%1.png").arg(qRound(image.devicePixelRatio())));
    }
}

// A click on a block makes its element current and its sheet active.
TEST_F(ChronologieTest, AClickOnABlockSelectsItsElementAndSheet) {
    Ouvre();
    TElt* segRevo = Elt(0, 10);
    ASSERT_EQ(segRevo->pFen, Feuille(2));
    Toile()->SetVue(1300, 1.0);
    QTest::mouseClick(Toile(), Qt::LeftButton, Qt::NoModifier, Sur(0, 1550));
    EXPECT_EQ(TFenDessin::pEltCourant, segRevo);
    EXPECT_EQ(Cadre->pFenDesActive, Feuille(2));
}

// Dragging an end sets the element's time as the "t" field does: to the nearest beat within 8 pixels,
// where the mouse is with Shift held; the saved file has it, and its synchronised child follows.
TEST_F(ChronologieTest, DraggingAnEndSetsItsTimeSnappedToTheBeats) {
    Ouvre();
    TElt* segment = Elt(0, 3);
    ASSERT_FLOAT_EQ(segment->Gett2Param(), 600);
    TireBord(0, 600, 644);
    EXPECT_FLOAT_EQ(segment->Gett2Param(), 650);
    EXPECT_FLOAT_EQ(Elt(1, 3)->Gett2Param(), 650);
    EXPECT_TRUE(RoutineModifiee());
    TireBord(0, 650, 612, Qt::ShiftModifier);
    EXPECT_FLOAT_EQ(segment->Gett2Param(), 612);
    // Out of reach of a beat, the mouse's own time.
    TireBord(0, 612, 625);
    EXPECT_FLOAT_EQ(segment->Gett2Param(), 625);
    // A synchronised child's end follows its father: the drag takes the father's.
    EXPECT_EQ(Chrono()->GetBlocs().DuCV(1)[2].Synchro, true);

    Feuille(1)->Enregistrer();
    const std::string avant = Contenu(Routine);
    EXPECT_NE(avant.find("SEGMENT \t0\t3\t2\t1\t625\t"), std::string::npos) << avant;

    // An end that followed its speed becomes a set time.
    TElt* arc = Elt(0, 2);
    ASSERT_NE(arc->Contrainte, ContrainteTemps);
    TireBord(0, arc->Gett2Param(), 452);
    EXPECT_EQ(arc->Contrainte, ContrainteTemps);
    EXPECT_FLOAT_EQ(arc->Gett2Param(), 450);
    Feuille(1)->Enregistrer();
    const std::string apres = Contenu(Routine);
    EXPECT_NE(apres.find("ARC     \t0\t2\t2\t1\t450\t"), std::string::npos) << apres;
    EXPECT_FALSE(RoutineModifiee());

    // Each drag is one step: one undo takes it back to the bytes saved before it.
    Cadre->EvCommand(CM_ANNULER);
    EXPECT_TRUE(RoutineModifiee());
    Feuille(1)->Enregistrer();
    EXPECT_EQ(Contenu(Routine), avant);
    // The timeline follows the undo by itself.
    EXPECT_NE(Elt(0, 2)->Contrainte, ContrainteTemps);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Chrono()->GetBlocs().DuCV(0)[1].Fin == Elt(0, 2)->Gett2Param(); }, 5000));
    EXPECT_NE(Chrono()->GetBlocs().DuCV(0)[1].Fin, 450);
}

// The tempo the user sets and the view go into the sidecar with the save and come back with the
// routine, the tempo over the detected one; the timeline follows a change made elsewhere.
TEST_F(ChronologieTest, TheCorrectedTempoIsKeptWithTheRoutine) {
    Ouvre();
    Toile()->SetVue(300, 2.0);
    Chrono()->ChampTempo->setValue(100);
    EXPECT_TRUE(RoutineModifiee());
    Chrono()->ChoixMesure->setCurrentIndex(1);
    EXPECT_EQ(Chrono()->Tempo().TempsParMesure, 3);
    Feuille(1)->Enregistrer();
    Feuille(1)->OuvrirRoutine(Routine);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Chrono()->GetAnalyse().GetResultat() != nullptr; }, 30000));
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(Chrono()->Tempo().Bpm, 100);
    EXPECT_EQ(Chrono()->Tempo().TempsParMesure, 3);
    EXPECT_TRUE(Chrono()->Tempo().Corrigee);
    EXPECT_EQ(Chrono()->ChampTempo->value(), 100);
    EXPECT_DOUBLE_EQ(Toile()->GetEchelle(), 2.0);
    EXPECT_DOUBLE_EQ(Toile()->GetGauche(), 300);

    // A time set elsewhere: the block follows.
    Elt(0, 3)->Sett2(700);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Chrono()->GetBlocs().DuCV(0)[3].Fin == 700; }, 5000));
}

// A music that cannot be decoded is said once; the rows still work.
TEST_F(ChronologieTest, AnUndecodableMusicIsSaidOnce) {
    std::ofstream(Musique, std::ios::trunc) << "pas un son";
    Feuille(1)->OuvrirRoutine(Routine);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Chrono()->GetAnalyse().GetResultat() != nullptr; }, 30000));
    EXPECT_EQ(Statut().rfind("!!!! Musique 'clics.wav' illisible", 0), 0u) << Statut();
    Cadre->StatusBar->SetText("");
    Chrono()->Verifie();
    QApplication::processEvents();
    EXPECT_EQ(Statut(), "");
    EXPECT_FALSE(Chrono()->Tempo().Connue());
    EXPECT_EQ(Chrono()->GetBlocs().NbCV(), 2);
}

// "Chronologie" hides and shows it; the choice outlives the window.
TEST_F(ChronologieTest, TheMenuItemShowsAndHidesItAndIsRemembered) {
    Ouvre();
    Cadre->EvCommand(CM_CHRONOLOGIE);
    EXPECT_FALSE(Cadre->Chronologie->EstMontree());
    EXPECT_FALSE(Chrono()->isVisible());
    FrameFixture::TearDown();
    Cadre = std::make_unique<TFenCadre2>(nullptr);
    Cadre->AssignMenu("MNU2");
    Cadre->Create();
    Cadre->Show(SW_SHOW);
    Feuille(1)->OuvrirRoutine(Routine);
    QApplication::processEvents();
    EXPECT_FALSE(Cadre->Chronologie->EstMontree());
    Cadre->EvCommand(CM_CHRONOLOGIE);
    EXPECT_TRUE(Chrono()->isVisible());
}

} // namespace
