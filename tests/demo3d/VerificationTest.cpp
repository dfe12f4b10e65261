#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "demo3d/Globals.h"
#include "demo3d/TD3DDemo.h"
#include "demo3d/TVerification.h"
#include "elements/T540.h"
#include "elements/TArc.h"
#include "elements/TAxel.h"
#include "elements/TConstructeurCV.h"
#include "elements/TPt.h"
#include "elements/TSegment.h"
#include "model/Routine.h"
#include "tests/demo3d/EmissionFixture.h"
#include "tests/demo3d/FeuilleDemoEssai.h"

namespace {

constexpr float Pi = 3.14159265f;

// Routines drawn by hand on sheet 1, checked without any demonstration open.
class Verification : public ::testing::Test {
protected:
    void SetUp() override {
        ReinitialiseRoutine();
        TElt::NbElt = 0;
        pFenDes0 = &Feuille;
    }
    void TearDown() override {
        ReinitialiseRoutine();
        pFenDes0 = nullptr;
    }
    template <typename Kind, typename... Extra> Kind* Ajoute(int kite, TPoint p, Extra... extra) {
        auto* e = new Kind(p, &Feuille, nullptr, &TabLElt[kite], extra...);
        TabLElt[kite].Append(e);
        return e;
    }
    // Kite 0 climbs from (0, 10) to (0, 30) by 100, nose up.
    void Montee() {
        Ajoute<TPt>(0, {0, 10})->Set(0, ContrainteTemps, 0);
        Ajoute<TSegment>(0, {0, 30})->Set(0, ContrainteTemps, 100, 0.4f);
    }
    // Arcs of a third of a circle each, of radius 20, 100 apart, clockwise for a positive sens.
    void Boucles(int nbTiers, int sens, float& t) {
        for (int i = 0; i < nbTiers; ++i) {
            t += 100;
            Ajoute<TArc>(0, {0, 0})->Set(0, ContrainteTemps, t, 0.4f, 20,
                                         static_cast<float>(sens) * 2 * Pi / 3);
        }
    }
    // Small steps, so that the steps themselves are checked too.
    static std::unique_ptr<TVerification> Verifier(int kites, float distance = 10) {
        auto v = std::make_unique<TVerification>(TabLElt, kites, distance);
        int progression = -1;
        while (v->Etape(1, 10)) {
            EXPECT_GE(v->Progression(), progression);
            progression = v->Progression();
        }
        EXPECT_TRUE(v->Fini());
        EXPECT_EQ(v->Progression(), 100);
        return v;
    }

    TFeuilleDemoEssai Feuille;
};

// The kite's whole turns about its lines, anticlockwise as the pilot sees them counted positive.
TEST_F(Verification, TwistsCountTheWholeTurnsWithTheirDirection) {
    struct Cas {
        const char* nom;
        std::vector<int> tiers; // thirds of a circle, anticlockwise negative as the sheet gives arcs
        int vrilles;
    };
    const Cas cas[] = {
        {"one loop anticlockwise", {-3}, 1},
        {"two loops clockwise", {6}, -2},
        {"a loop out and back", {-3, 3}, 0},
        {"two thirds of a loop anticlockwise", {-2}, 0},
        {"a loop and two thirds anticlockwise", {-5}, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TearDown();
        SetUp();
        Montee();
        float t = 100;
        for (int n : c.tiers)
            Boucles(std::abs(n), n < 0 ? -1 : 1, t);
        ASSERT_EQ(Feuille.Statut(), "");
        const auto v = Verifier(1);
        EXPECT_EQ(v->Vrilles(0), c.vrilles);
        // Where the count last changed: the arc that closed a loop, or the one that undid it.
        const bool change = c.vrilles != 0 || c.tiers.size() > 1;
        EXPECT_EQ(dynamic_cast<TArc*>(v->EltVrilles(0)) != nullptr, change);
    }
}

// The tricks on the spot as the demonstration flies them, followed by a climb nose up again. An
// Axel turns its kite one way all through, the left one from nose up over to the right, flat
// nose away, then nose low round to nose left, the right one the mirror way, so that with the
// climb each makes a whole turn about the lines, clockwise as the pilot sees it for the left
// one. A flat 540 high in the window is a whole flat turn, which the pilot below sees as a turn
// about the lines. Left and right tricks are mirror images, and turn the lines opposite ways.
TEST_F(Verification, TricksOnTheSpot) {
    struct Cas {
        const char* nom;
        bool axel;
        bool gauche;
        int vrilles;
    };
    const Cas cas[] = {
        {"Axel left", true, true, -1},
        {"Axel right", true, false, 1},
        {"flat 540 left", false, true, -1},
        {"flat 540 right", false, false, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TearDown();
        SetUp();
        Montee();
        if (c.axel)
            Ajoute<TAxel>(0, {0, 30})->Set(0, ContrainteTemps, 300, c.gauche, 100);
        else
            Ajoute<T540>(0, {0, 30})->Set(0, ContrainteTemps, 300, c.gauche, 100);
        Ajoute<TSegment>(0, {0, 60})->Set(0, ContrainteTemps, 400, 0.4f);
        ASSERT_EQ(Feuille.Statut(), "");
        EXPECT_EQ(Verifier(1)->Vrilles(0), c.vrilles);
    }
}

// Kite 0 crosses the centre (0, 50) from left to right between 0 and 200, there at 100; kite 1
// flies straight from its start to its end.
TEST_F(Verification, CloseApproachesAreTheMomentsBothKitesAreNear) {
    struct Cas {
        const char* nom;
        TPoint depart;
        TPoint fin;
        float tFin;
        float distance;
        int nb;
        float temps; // of the nearest moment, when there is one approach to look at
    };
    const Cas cas[] = {
        {"crossing at the centre together", {0, 0}, {0, 100}, 200, 10, 1, 100},
        {"through the centre 2 s later", {0, -100}, {0, 100}, 400, 10, 0, 0},
        {"crossing together, no distance asked for", {0, 0}, {0, 100}, 200, 0, 0, 0},
        {"side by side a little nearer than asked", {-50, 59}, {50, 59}, 200, 10, 1, 0},
        {"side by side a little farther than asked", {-50, 61}, {50, 61}, 200, 10, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TearDown();
        SetUp();
        Ajoute<TPt>(0, {-50, 50})->Set(0, ContrainteTemps, 0);
        Ajoute<TSegment>(0, {50, 50})->Set(0, ContrainteTemps, 200, 0.5f);
        Ajoute<TPt>(1, c.depart)->Set(0, ContrainteTemps, 0);
        Ajoute<TSegment>(1, c.fin)->Set(0, ContrainteTemps, c.tFin, 0.5f);
        ASSERT_EQ(Feuille.Statut(), "");
        const auto v = Verifier(2, c.distance);
        ASSERT_EQ(v->Rapprochements().size(), static_cast<std::size_t>(c.nb));
        if (c.nb == 0)
            continue;
        const TRapprochement& r = v->Rapprochements()[0];
        EXPECT_EQ(r.CV1, 0);
        EXPECT_EQ(r.CV2, 1);
        EXPECT_LT(r.Distance, c.distance);
        if (c.temps > 0) {
            EXPECT_NEAR(r.Temps, c.temps, 0.5);
            EXPECT_LT(r.Distance, 0.5);
            EXPECT_EQ(r.pElt, TabLElt[0].Dernier());
        }
    }
}

// Kites of fewer than two elements are in no count; the check leaves the demonstration's scene
// and builders as they were.
TEST_F(Verification, ShortRoutines) {
    Montee();
    Ajoute<TPt>(1, {0, 30});
    {
        const auto v = Verifier(3);
        EXPECT_TRUE(v->APiste(0));
        EXPECT_FALSE(v->APiste(1));
        EXPECT_FALSE(v->APiste(2));
        EXPECT_EQ(v->Vrilles(0), 0);
        EXPECT_TRUE(v->Rapprochements().empty());
        EXPECT_FLOAT_EQ(v->TempsFin, 100);
    }
    EXPECT_EQ(_lpD3DRMF3World, nullptr);
    EXPECT_EQ(TConstructeurCV::DeLaDemo(&TabLElt[0]), nullptr);

    ReinitialiseRoutine();
    const auto vide = Verifier(2);
    EXPECT_FALSE(vide->APiste(0));
    EXPECT_TRUE(vide->Rapprochements().empty());
}

// With a demonstration open, the check flies its own copy of the tracks: the scene's keys and
// builders stay as the demonstration made them, and elements emit into the scene again afterwards.
class VerificationScene : public EmissionFixture {};

TEST_F(VerificationScene, TheDemonstrationsSceneIsNotTouched) {
    ASSERT_TRUE(Construire(1, 300));
    Ouvre();
    auto* depart = new TPt({0, 10}, &Feuille, nullptr, &TabLElt[0]);
    depart->Set(0, ContrainteTemps, 0);
    TabLElt[0].Append(depart);
    auto* montee = new TSegment({0, 30}, &Feuille, nullptr, &TabLElt[0]);
    montee->Set(0, ContrainteTemps, 100, 0.4f);
    TabLElt[0].Append(montee);
    depart->DirectX();
    IDirect3DRMFrame3* monde = _lpD3DRMF3World;
    const auto positions = Positions();
    const auto orientations = Orientations();

    TVerification v(TabLElt, 1, 10);
    while (v.Etape()) {
    }
    EXPECT_EQ(_lpD3DRMF3World, monde);
    EXPECT_EQ(Positions(), positions);
    EXPECT_EQ(Orientations(), orientations);
    EXPECT_EQ(TConstructeurCV::DeLaDemo(&TabLElt[0]), &Globals.pDemo->TabCV[0]);
    montee->DirectX();
    EXPECT_EQ(Positions().size(), positions.size() + 1);
    EXPECT_EQ(Feuille.Statut(), "");
}

} // namespace
