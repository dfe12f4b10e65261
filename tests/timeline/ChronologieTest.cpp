/*
 * Drives the timeline pane with simulated mouse and wheel events and checks what it shows and what
 * it asks of its editor. TEditionEssai stands for the editor: it records picks, end times and
 * clock moves, and its T is the clock the pane reads. The fixture builds a routine in shared
 * globals and shows the pane at one pixel per hundredth, so that x and time have the same value.
 * The tempo test needs no pane.
 */
#include <QApplication>
#include <QTest>
#include <QPushButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "model/Routine.h"
#include "tests/elements/EltsEssai.h"
#include "tests/elements/FeuilleEssai.h"
#include "timeline/TChronologie.h"
#include "timeline/TEditionChronologie.h"
#include "timeline/TTapeTempo.h"
#include "timeline/TToileChronologie.h"

namespace {

// The editor's side, recorded.
class TEditionEssai : public TEditionChronologie {
public:
    void ChoisitElt(TElt* e) override { Choisis.push_back(e); }
    TElt* EltCourant() const override { return nullptr; }
    void FixeTemps(TElt* e, int t) override {
        e->t.SetParam(static_cast<float>(t));
        Temps.push_back(t);
    }
    void PlaceHorloge(int t) override { Horloges.push_back(t); }
    // A negative T means there is no clock; from 0 on, the clock counts as playing.
    bool Horloge(int& t, bool& enLecture) const override {
        t = T;
        enLecture = T >= 0;
        return T >= 0;
    }
    void Message(const std::string&) override {}
    int AjouteAppel(int) override { return -1; }
    int EditeAppel(int) override { return -1; }
    int DeplaceAppel(int, int) override { return -1; }
    void SupprimeAppel(int) override {}

    std::vector<TElt*> Choisis;
    std::vector<int> Temps;
    std::vector<int> Horloges;
    int T = -1;
};

// A pane of 1000 pixels on two kites of ten blocks of 100 hundredths each.
class ChronologieTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReinitialiseRoutine();
        nbCV = 2;
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i <= 10; ++i) {
                auto* e = new TEltEssai(TPoint(0, 0), &Feuille, &TabLElt[k], ContrainteTemps);
                // Kite 0 gets ends at 0, 100 to 1000 and kite 1 at 50, 150 to 1050; the eleven
                // elements bound ten blocks.
                e->t.SetParam(static_cast<float>(i * 100 + k * 50));
                TabLElt[k].Append(e);
            }
        Chrono = std::make_unique<TChronologie>(Edition);
        Chrono->resize(1000, 200);
        Chrono->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Chrono.get()));
        Chrono->Verifie();
        Toile()->SetVue(0, 1.0);
    }
    void TearDown() override {
        Chrono.reset();
        ReinitialiseRoutine();
    }
    TToileChronologie* Toile() const { return Chrono->Toile; }
    QPoint Ligne(int k, double t) const {
        return QPoint(static_cast<int>(std::lround(Toile()->XDe(t))), Toile()->HautDe(k) + Toile()->HautLigne() / 2);
    }

    TFeuilleEssai Feuille;
    TEditionEssai Edition;
    std::unique_ptr<TChronologie> Chrono;
};

// A click and a drag on the ruler move the clock; the playhead follows the clock.
TEST_F(ChronologieTest, TheRulerMovesTheClock) {
    QTest::mousePress(Toile(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 5));
    QTest::mouseMove(Toile(), QPoint(300, 5));
    QTest::mouseRelease(Toile(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 5));
    EXPECT_EQ(Edition.Horloges, (std::vector<int>{250, 300}));
    Edition.T = 420;
    // Nothing tells the pane that the clock moved: it has to read it by itself while events are
    // processed.
    QTest::qWait(100);
    EXPECT_EQ(Chrono->Horloge(), 420);
    const QImage image = Toile()->grab().toImage();
    EXPECT_EQ(image.pixelColor(420, Toile()->HautDe(1) - 2), QColor(220, 30, 30));
    // Playing past the right edge turns the page.
    Toile()->SetVue(0, 2.0);
    // At 2 pixels per hundredth 800 is at x = 1600, past the pane's edge; the new page puts it a
    // tenth of the width from the left.
    Edition.T = 800;
    ASSERT_TRUE(QTest::qWaitFor([this] { return Chrono->Horloge() == Edition.T; }, 5000));
    EXPECT_NEAR(Toile()->XDe(Edition.T), Toile()->width() / 10.0, 1);
}

// The wheel scrolls, Ctrl+wheel zooms about the mouse, "Tout voir" fits the routine.
TEST_F(ChronologieTest, WheelAndFit) {
    auto molette = [this](int x, int delta, Qt::KeyboardModifiers touches) {
        QWheelEvent e(QPointF(x, 100), Toile()->mapToGlobal(QPointF(x, 100)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, touches, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Toile(), &e);
    };
    const int largeur = Toile()->width();
    molette(500, -120, Qt::NoModifier);
    EXPECT_DOUBLE_EQ(Toile()->GetGauche(), largeur / 10.0);
    Toile()->SetVue(0, 1.0);
    molette(500, 120, Qt::ControlModifier);
    // A notch of 120 scales by 1.25, and the two notches back divide by 1.25 * 1.25 = 1.5625,
    // which gives 0.8.
    EXPECT_DOUBLE_EQ(Toile()->GetEchelle(), 1.25);
    EXPECT_NEAR(Toile()->XDe(500), 500, 1e-9);
    molette(500, -240, Qt::ControlModifier);
    EXPECT_NEAR(Toile()->GetEchelle(), 1.25 / 1.5625, 1e-12);
    EXPECT_NEAR(Toile()->XDe(500), 500, 1e-9);
    QTest::mouseClick(Chrono->BoutonToutVoir, Qt::LeftButton);
    // The fit leaves 8 pixels on both sides of the span from 0 to 1050, the last end of the second
    // kite.
    EXPECT_NEAR(Toile()->XDe(0), 8, 1e-9);
    EXPECT_NEAR(Toile()->XDe(1050), largeur - 8, 1e-9);
}

// A block's end is taken within 4 pixels, a click elsewhere on it picks it; a child's end is not
// taken; an end never goes before its block's start.
TEST_F(ChronologieTest, EndsAndBlocksUnderTheMouse) {
    QTest::mouseClick(Toile(), Qt::LeftButton, Qt::NoModifier, Ligne(0, 150));
    ASSERT_EQ(Edition.Choisis.size(), 1u);
    EXPECT_EQ(Edition.Choisis[0], TabLElt[0].GetPt(2));
    // 303 is within reach of the end at 300. Dragged to 100, the end stops at 201, one hundredth
    // after the previous end at 200, and no second element is picked.
    QTest::mousePress(Toile(), Qt::LeftButton, Qt::NoModifier, Ligne(0, 303));
    QTest::mouseMove(Toile(), Ligne(0, 100));
    QTest::mouseRelease(Toile(), Qt::LeftButton, Qt::NoModifier, Ligne(0, 100));
    EXPECT_EQ(Edition.Temps, std::vector<int>{201});
    EXPECT_EQ(Edition.Choisis.size(), 1u);
}

TEST(TapeTempo, FollowsTheTaps) {
    TTapeTempo taps;
    EXPECT_EQ(taps.Tape(1000), 0);
    EXPECT_EQ(taps.Tape(1500), 0);
    // Two intervals in 1000 ms give 60000 * 2 / 1000 = 120; the first two taps of a series give 0.
    EXPECT_DOUBLE_EQ(taps.Tape(2000), 120);
    EXPECT_NEAR(taps.Tape(2510), 60000.0 * 3 / 1510, 1e-9);
    // After a pause, a new series.
    EXPECT_EQ(taps.Tape(6000), 0);
    EXPECT_EQ(taps.Tape(6400), 0);
    EXPECT_DOUBLE_EQ(taps.Tape(6800), 150);
    // Taps come 400 ms apart up to i = 12, then 500 ms apart. The last one, at 14800, gives
    // exactly 120, so the eight intervals of 500 ms since i = 12 have pushed the older ones out of
    // the average.
    for (int i = 3; i < 20; ++i)
        taps.Tape(6000 + 400.0 * i + (i > 12 ? (i - 12) * 100 : 0));
    EXPECT_DOUBLE_EQ(taps.Tape(6000 + 400.0 * 20 + 800), 60000.0 / 500);
}

} // namespace
