/*
 * Checks the position and orientation keys that routine elements write into the kites' tracks, and
 * the refusal texts they leave on the sheet. A test appends elements kite by kite, calls Emettre
 * for a number of kites, then reads back key times and values. An element starts where the one
 * before it ends, so a kite's list opens with a TPt. The scene has to be built for keys to appear.
 */
#include <gmock/gmock.h>

#include "demo3d/Globals.h"
#include "elements/TDerapage.h"
#include "elements/TPt.h"
#include "elements/TSegRevo.h"
#include "elements/TSegment.h"
#include "model/Routine.h"
#include "tests/demo3d/CVFixture.h"
#include "tests/demo3d/EmissionFixture.h"

using ::testing::ElementsAre;

namespace {

// Elements of a routine on sheet 1 emitting into a scene built as the demonstration builds it.
class Emission : public EmissionFixture {
protected:
    void Scene(int nbCV) {
        ASSERT_TRUE(Construire(nbCV, 1000));
        Ouvre();
    }
    // The end time is set before the element joins kite cv's list; extra arguments, such as
    // TSegRevo's 90.0f, go to the constructor after the list.
    template <typename Kind, typename... Extra> Kind* Ajoute(int cv, TPoint p, float t, Extra... extra) {
        auto* e = new Kind(p, &Feuille, nullptr, &TabLElt[cv], extra...);
        e->Sett2Param(t);
        TabLElt[cv].Append(e);
        return e;
    }
    std::string Statut() const { return Feuille.Statut(); }
};

TEST_F(Emission, EachKindEmitsIntoItsOwnKitesTrack) {
    EXIGER_OPENGL();
    Scene(2);
    Ajoute<TPt>(0, {0, 10}, 0);
    Ajoute<TSegment>(0, {30, 50}, 100);
    Ajoute<TSegRevo>(0, {30, 90}, 200, 90.0f);
    Ajoute<TDerapage>(0, {60, 90}, 300);
    Ajoute<TPt>(1, {-50, 50}, 0);
    Ajoute<TSegment>(1, {-50, 80}, 50);
    Emettre(2);

    EXPECT_EQ(Statut(), "");
    EXPECT_THAT(Temps(Positions(0)), ElementsAre(0, 100, 200, 300));
    EXPECT_TRUE(EstVecteur(Positions(0).at(0), {0, 10, 0}));
    EXPECT_TRUE(EstVecteur(Positions(0).at(100), {30, 50, 0}));
    EXPECT_TRUE(EstVecteur(Positions(0).at(200), {30, 90, 0}));
    EXPECT_TRUE(EstVecteur(Positions(0).at(300), {60, 90, 0}));
    // The segment's turn 10 after its start; the skid's nose-up 20 after its own.
    EXPECT_THAT(Temps(Orientations(0)), ElementsAre(10, 100, 200, 220, 300));
    // From (0, 10) to (30, 50) is a move of (30, 40), length 50, hence the direction (0.6, 0.8).
    EXPECT_TRUE(EstOrientation(Orientations(0).at(10), {0, 0, 1}, {0.6f, 0.8f, 0}));
    EXPECT_TRUE(EstOrientation(Orientations(0).at(200), {0, 0, 1}, Cap(90)));
    EXPECT_TRUE(EstOrientation(Orientations(0).at(300), {0, 0, 1}, {0, 1, 0}));

    EXPECT_THAT(Temps(Positions(1)), ElementsAre(0, 50));
    EXPECT_TRUE(EstVecteur(Positions(1).at(50), {-50, 80, 0}));
    EXPECT_THAT(Temps(Orientations(1)), ElementsAre(10, 50));
}

TEST_F(Emission, ASynchronisedSegmentEmitsWithItsParentsEndTime) {
    EXIGER_OPENGL();
    Scene(2);
    Ajoute<TPt>(0, {0, 10}, 0);
    TSegment* pere = Ajoute<TSegment>(0, {30, 50}, 100);
    Ajoute<TPt>(1, {-50, 50}, 0);
    TSegment* fils = Ajoute<TSegment>(1, {-50, 80}, 0);
    ASSERT_TRUE(fils->Sett2(pere, 1));
    // The key must land at the parent's 100, not at this 70.
    fils->t.SetParam(70);
    Emettre(2);
    EXPECT_THAT(Temps(Positions(1)), ElementsAre(0, 100));
}

TEST_F(Emission, RefusalsNameTheElement) {
    EXIGER_OPENGL();
    Scene(1);
    Ajoute<TPt>(0, {0, 10}, 0);
    Ajoute<TSegment>(0, {0, 10}, 100);
    Emettre(1);
    EXPECT_EQ(Statut(), "Fonction Segment N°1: longueur nulle!!!");
    // The segment before ends at 100, so a skid ending at 0 would last -100.
    Ajoute<TDerapage>(0, {20, 10}, 0)->DirectX();
    EXPECT_EQ(Statut(), "Fonction Dérapage N°2 : durée <= 0!!!");
    EXPECT_EQ(Positions(0).size(), 1u);
}

TEST_F(Emission, NothingIsEmittedWithoutAScene) {
    Ajoute<TPt>(0, {0, 10}, 0);
    Ajoute<TSegment>(0, {30, 50}, 100);
    Emettre(1);
    EXPECT_EQ(Statut(), "");
    // The part above needs no OpenGL, so the test returns here instead of being skipped.
    if (!OpenGL())
        return;
    Scene(1);
    // The tracks exist now; the cleared flag alone must keep the elements from writing to them.
    Globals.bInitialized = 0;
    Emettre(1);
    EXPECT_TRUE(Positions(0).empty());
    EXPECT_TRUE(Orientations(0).empty());

    // A kite the scene was not built for has no track to emit into.
    Globals.bInitialized = 1;
    Ajoute<TPt>(1, {0, 10}, 0);
    Ajoute<TSegment>(1, {30, 50}, 100);
    Emettre(2);
    EXPECT_EQ(Positions(0).size(), 2u);
    EXPECT_EQ(Statut(), "");
}

} // namespace
