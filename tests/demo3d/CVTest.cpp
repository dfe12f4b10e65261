/*
 * Flies kites through the element calls of CV and checks what each call records: position keys,
 * orientation keys, the current time and place, and the status message. A test sets a starting
 * point, adds elements in order of time, then reads the two key tracks or plays the scene back at
 * an instant and compares the pose. Elements chain, as each starts from the time, place and
 * heading the one before it left. Tests that loop over cases rebuild the fixture between them so
 * that the keys of one case do not reach the next.
 */
#include <gmock/gmock.h>

#include <functional>

#include "tests/demo3d/CVFixture.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::FloatNear;
using ::testing::Pointwise;

namespace {

// Facing and nose directions of a kite in its usual attitude. EstOrientation takes the facing
// first and the nose second, so (N, U) is a kite facing along z with its nose up.
const QVector3D N{0, 0, 1};
const QVector3D U{0, 1, 0};

class CVTest : public CVFixture {
protected:
    // Bound to the array element, so it still names the first kite after a test calls TearDown and
    // SetUp itself. Playback tests reach the second kite through Kites[1].
    CV& cv = Kites[0];
};

// For times that come from a division, such as 50/11, which an exact comparison could miss by a
// rounding error.
MATCHER(TempsProche, "") {
    return std::fabs(std::get<0>(arg) - std::get<1>(arg)) < 1e-3f;
}

TEST_F(CVTest, SegmentTurnsWithinItsDelayEvenWhenShorterThanIt) {
    cv.Point(0, 0, 0, 10);
    // The move is (30, 40), 50 long, hence the heading (0.6, 0.8). The last argument is the delay
    // for the turn, which gives the orientation key at 0 + 10.
    cv.Segment(1, 100, 30, 50, 10);
    EXPECT_THAT(Temps(Positions()), ElementsAre(0, 100));
    EXPECT_TRUE(EstVecteur(Positions().at(0), {0, 10, 0}));
    EXPECT_TRUE(EstVecteur(Positions().at(100), {30, 50, 0}));
    EXPECT_THAT(Temps(Orientations()), ElementsAre(10, 100));
    for (const auto& [t, q] : Orientations())
        EXPECT_TRUE(EstOrientation(q, N, {0.6f, 0.8f, 0})) << t;
    EXPECT_EQ(cv.tCourant, 100);
    EXPECT_TRUE(EstVecteur(Q(cv.VecteurY), {0.6f, 0.8f, 0}));

    // Its turn ends after its own end; the position track is not touched.
    cv.Segment(2, 105, 30, 60, 10);
    // The turn's key falls at 100 + 10 = 110, after the element's end at 105. Positions stop at
    // 105, so the two tracks may end at different times.
    EXPECT_THAT(Temps(Positions()), ElementsAre(0, 100, 105));
    EXPECT_THAT(Temps(Orientations()), ElementsAre(10, 100, 105, 110));
    EXPECT_TRUE(EstOrientation(Orientations().at(110), N, U));
    EXPECT_EQ(Statut(), "");
}

TEST_F(CVTest, SecondElementWithTheSameEndTimeIsRefusedAndTheNextGoesOnFromTheFirst) {
    cv.Point(0, 0, 0, 10);
    cv.Segment(1, 100, 30, 50, 10);
    // Ends at 100, where the kite already is in time: the duration is 0 and nothing may be
    // recorded.
    cv.Segment(2, 100, 60, 50, 10);
    EXPECT_EQ(Statut(), "Fonction Segment N°2 : durée <= 0!!!");
    EXPECT_EQ(Positions().size(), 2u);
    EXPECT_EQ(Orientations().size(), 2u);

    // Goes from (30, 50), where the first segment ended, straight up. Had the refused segment
    // moved the kite to (60, 50), the heading would be (-0.6, 0.8) and the check at 110 would
    // fail.
    cv.Segment(3, 200, 30, 90, 10);
    EXPECT_THAT(Temps(Positions()), ElementsAre(0, 100, 200));
    EXPECT_TRUE(EstVecteur(Positions().at(200), {30, 90, 0}));
    EXPECT_THAT(Temps(Orientations()), ElementsAre(10, 100, 110, 200));
    EXPECT_TRUE(EstOrientation(Orientations().at(110), N, U));
}

TEST_F(CVTest, ZeroLengthMovesAreRefused) {
    struct Cas {
        std::function<void(CV&)> appel;
        const char* message;
    };
    const Cas cas[] = {
        {[](CV& c) { c.Segment(3, 100, 20, 30, 10); }, "Fonction Segment N°3: longueur nulle!!!"},
        {[](CV& c) { c.Derapage(3, 100, 20, 30); }, "Fonction Dérapage N°3: longueur nulle!!!"},
        {[](CV& c) { c.SegRevo(3, 100, 20, 30, 90); }, "Fonction SegRevo N°3: longueur nulle!!!"},
    };
    // The target of each call is this very point. One start serves all the cases, since a refusal
    // must leave the keys and the current time as they were.
    cv.Point(0, 0, 20, 30);
    for (const Cas& c : cas) {
        c.appel(cv);
        EXPECT_EQ(Statut(), c.message);
        EXPECT_EQ(Positions().size(), 1u);
        EXPECT_TRUE(Orientations().empty());
        EXPECT_EQ(cv.tCourant, 0);
    }
}

TEST_F(CVTest, SkidSlidesNoseUp) {
    cv.Point(0, 0, 0, 10);
    // Leaves the nose pointing right, so the nose-up key at 120, 20 units into the skid, can only
    // come from the skid.
    cv.Segment(1, 100, 50, 10, 10);
    cv.Derapage(2, 200, 50, 60);
    EXPECT_THAT(Temps(Orientations()), ElementsAre(10, 100, 120, 200));
    EXPECT_TRUE(EstOrientation(Orientations().at(120), N, U));
    EXPECT_TRUE(EstOrientation(Orientations().at(200), N, U));
    EXPECT_TRUE(EstVecteur(Positions().at(200), {50, 60, 0}));
    EXPECT_TRUE(EstVecteur(Q(cv.VecteurY), U));
}

// Without keys on the way a full turn would be lost in playback: its end has the same orientation
// as its start. Each whole quarter turn therefore gets a key, evenly spaced: 450 is five quarters,
// so over 100 units a key comes every 20. A turn of 2 degrees needs just its end key.
TEST_F(CVTest, RotationRecordsAKeyPerQuarterTurnThenItsFinalKey) {
    struct Cas {
        float cible;
        std::vector<float> temps;
        std::vector<float> caps;
    };
    const Cas cas[] = {
        {360, {25, 50, 75, 100}, {90, 180, 270, 360}},
        {-180, {50, 100}, {-90, -180}},
        {450, {20, 40, 60, 80, 100}, {90, 180, 270, 360, 450}},
        {2, {100}, {2}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cible);
        // The framework has already called SetUp and will call TearDown at the end, so calling
        // them in this order keeps them paired and starts the case with empty tracks.
        TearDown();
        SetUp();
        cv.Point(0, 0, 20, 30);
        cv.Rot(1, 100, c.cible);
        // ASSERT rather than EXPECT, because the loop below dereferences the key it looks up at
        // each expected time.
        ASSERT_THAT(Temps(Orientations()), Pointwise(TempsProche(), c.temps));
        for (size_t i = 0; i < c.temps.size(); ++i)
            EXPECT_TRUE(EstOrientation(*Cle(Orientations(), c.temps[i]), N, Cap(c.caps[i]))) << c.caps[i];
        EXPECT_THAT(Temps(Positions()), ElementsAre(0, 100));
        EXPECT_TRUE(EstVecteur(Positions().at(100), {20, 30, 0}));
        EXPECT_TRUE(EstVecteur(Q(cv.VecteurY), Cap(c.cible)));
    }
}

// From a half turn, 180 and -180 being one heading, the turn starts from the one on its target's side.
TEST_F(CVTest, RotationFromAHalfTurnStartsOnTheSideOfItsTarget) {
    struct Cas {
        float depart;
        float cible;
        std::vector<float> temps; // orientation keys after the first rotation's end at 100
        std::vector<float> caps;
    };
    // From 180 to -90 the turn starts from -180 and covers one quarter, so one key. From 180 to
    // 540 it covers four, keyed every 25 units, and from 180 to 0 two, passing through 90. From
    // 180 to -180 nothing is left to turn, and only the end key is written.
    const Cas cas[] = {
        {180, -180, {200}, {-180}},
        {-180, -180, {200}, {-180}},
        {180, 180, {200}, {180}},
        {-180, 180, {200}, {180}},
        {180, -90, {200}, {-90}},
        {-180, 90, {200}, {90}},
        {180, 540, {125, 150, 175, 200}, {270, 360, 450, 540}},
        {-180, -540, {125, 150, 175, 200}, {-270, -360, -450, -540}},
        {180, 0, {150, 200}, {90, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.depart << " to " << c.cible);
        TearDown();
        SetUp();
        cv.Point(0, 0, 20, 30);
        cv.Rot(1, 100, c.depart);
        cv.Rot(2, 200, c.cible);
        // Keeps only the second rotation's keys; the half unit above 100 drops the first one's end
        // key even if it is slightly off.
        std::vector<float> apres;
        for (float t : Temps(Orientations()))
            if (t > 100.5f)
                apres.push_back(t);
        ASSERT_THAT(apres, Pointwise(TempsProche(), c.temps));
        for (size_t i = 0; i < c.temps.size(); ++i)
            EXPECT_TRUE(EstOrientation(*Cle(Orientations(), c.temps[i]), N, Cap(c.caps[i]))) << c.caps[i];
    }
}

TEST_F(CVTest, RevoKitesHoldTheirHeadingAlongTheirPath) {
    cv.Point(0, 0, 10, 0);
    // Half a turn while flying straight: the quarter-turn key falls midway at 50, as in a rotation
    // on the spot.
    cv.SegRevo(1, 100, 10, 50, 180);
    EXPECT_THAT(Temps(Orientations()), ElementsAre(50, 100));
    EXPECT_TRUE(EstOrientation(Orientations().at(50), N, Cap(90)));
    EXPECT_TRUE(EstOrientation(Orientations().at(100), N, Cap(180)));

    // Half a circle around (10, 30) without turning with it, then one quarter turn back.
    cv.ArcRevo(2, 200, 10, 30, 10, 10, true, 90);
    // Two keys from the start and the straight line, plus ten for 100 units of arc at 10 a step.
    // The heading goes from 180 back to 90, one quarter, so the orientation track gains only its
    // end key.
    EXPECT_EQ(Positions().size(), 12u);
    EXPECT_TRUE(EstVecteur(Positions().at(150), {-10, 30, 0}));
    EXPECT_TRUE(EstVecteur(Positions().at(200), {10, 10, 0}));
    EXPECT_THAT(Temps(Orientations()), ElementsAre(50, 100, 200));
    EXPECT_TRUE(EstOrientation(Orientations().at(200), N, Cap(90)));
    EXPECT_EQ(cv.tCourant, 200);
}

// The difference between the two angles is 0, which must be read as a whole turn and not as no
// movement. Ten steps make 36 degrees each, so the key at 20 is at 72 degrees. True turns
// anticlockwise, and sy flips the y values for the other way round.
TEST_F(CVTest, ArcFromAndToTheSamePolarAngleIsAFullCircle) {
    const float c72 = 10 * std::cos(72 * Deg);
    const float s72 = 10 * std::sin(72 * Deg);
    for (bool sens : {true, false}) {
        SCOPED_TRACE(sens);
        TearDown();
        SetUp();
        const float sy = sens ? 1.0f : -1.0f;
        cv.Point(0, 0, 10, 0);
        cv.Arc(1, 100, 0, 0, 10, 0, sens);
        EXPECT_THAT(Temps(Positions()), ElementsAre(0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100));
        EXPECT_THAT(Temps(Orientations()), ElementsAre(10, 20, 30, 40, 50, 60, 70, 80, 90, 100));
        EXPECT_TRUE(EstVecteur(Positions().at(20), {c72, sy * s72, 0}));
        EXPECT_TRUE(EstVecteur(Positions().at(50), {-10, 0, 0}));
        EXPECT_TRUE(EstVecteur(Positions().at(100), {10, 0, 0}));
        // The nose follows the tangent: halfway round, at (-10, 0), an anticlockwise kite is
        // heading down.
        EXPECT_TRUE(EstOrientation(Orientations().at(50), N, {0, -sy, 0}));
        EXPECT_TRUE(EstOrientation(Orientations().at(100), N, {0, sy, 0}));
        EXPECT_NEAR(cv.x, 10, 1e-3);
        EXPECT_NEAR(cv.y, 0, 1e-3);
    }
}

TEST_F(CVTest, ArcKeysEveryTenUnitsEndAtItsEndEvenWhenShort) {
    cv.Point(0, 0, 10, 0);
    cv.Arc(1, 95, 0, 0, 0, 10, true);
    // The steps of 10 stop at 90 and a last key is put on the end itself at 95, so the final
    // stretch is shorter.
    EXPECT_THAT(Temps(Positions()), ElementsAre(0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95));
    EXPECT_TRUE(EstVecteur(Positions().at(95), {0, 10, 0}));
    // Only 5 units long, less than one step, so it writes a single key at its end.
    cv.Arc(2, 100, 0, 0, -10, 0, true);
    EXPECT_THAT(Temps(Positions()), ElementsAre(0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95, 100));
    EXPECT_TRUE(EstVecteur(Positions().at(100), {-10, 0, 0}));
    EXPECT_TRUE(EstOrientation(Orientations().at(100), N, {0, -1, 0}));
}

// However long an arc lasts, it writes a bounded number of keys: 10 units a step up to 10 000
// steps, longer steps beyond.
TEST_F(CVTest, ArcStepsAreBoundedWhateverItsDuration) {
    struct Cas {
        float duree;
        std::size_t nbCles;
        float pas;
    };
    // 1e5 makes exactly 10 000 steps of 10, plus the starting point's key. Ten units more would
    // need another step, so the step grows to 100 010 / 10 000 = 10.001.
    const Cas cas[] = {{1e5f, 10001, 10}, {1e5f + 10, 10001, 10.001f}, {999999999.0f, 10001, 1e5f}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.duree);
        TearDown();
        SetUp();
        cv.Point(0, 0, 10, 0);
        cv.Arc(1, c.duree, 0, 0, 0, 10, true);
        ASSERT_EQ(Positions().size(), c.nbCles);
        // One fewer than the positions, because the starting point writes no orientation.
        EXPECT_EQ(Orientations().size(), c.nbCles - 1);
        EXPECT_NEAR(std::next(Positions().begin())->first, c.pas, c.pas * 1e-4f);
        EXPECT_FLOAT_EQ(Positions().rbegin()->first, c.duree);
        EXPECT_TRUE(EstVecteur(Positions().rbegin()->second, {0, 10, 0}, 1e-2f));
        EXPECT_EQ(Statut(), "");
    }
}

// A kite's arcs and turns write at most NbPasMax steps: past them its arcs are flown in a few
// steps and its turns go straight to their end, which the builder says once.
TEST_F(CVTest, AKiteSpendsABoundedBudgetOfStepsThenFliesSimplified) {
    cv.Point(0, 0, 10, 0);
    // Long enough for an arc to use exactly the most steps one arc may have, so that nbArcs of
    // them spend the kite's budget to the last step.
    const float duree = 10.0f * CV::NbPasArcMax;
    const int nbArcs = static_cast<int>(CV::NbPasMax / CV::NbPasArcMax);
    for (int i = 1; i <= nbArcs; ++i)
        cv.Arc(i, duree * static_cast<float>(i), 0, 0, 10, 0, true);
    ASSERT_EQ(Positions().size(), static_cast<std::size_t>(CV::NbPasMax) + 1);
    EXPECT_EQ(Statut(), "");
    float t = duree * static_cast<float>(nbArcs);
    // Both of these arcs come after the budget is spent: they get NbPasArcSimplifie keys each and
    // must still end where asked.
    for (int i = nbArcs + 1; i <= nbArcs + 2; ++i) {
        const std::size_t avant = Positions().size();
        t += duree;
        cv.Arc(i, t, 0, 0, 10, 0, true);
        EXPECT_EQ(Positions().size() - avant, static_cast<std::size_t>(CV::NbPasArcSimplifie));
        EXPECT_TRUE(EstVecteur(Positions().rbegin()->second, {10, 0, 0}, 1e-2f));
    }
    // Element 21 is the first one simplified. Arc 22 is simplified as well, yet the message still
    // names 21, as it is given once.
    EXPECT_EQ(Statut(), "Elément N°21 : trajectoire trop longue pour la démonstration, arcs et rotations "
                        "simplifiés à partir d'ici");
    const std::size_t avant = Orientations().size();
    cv.Rot(nbArcs + 3, t + 100, 360);
    // A full turn otherwise writes four keys; here just the end one.
    EXPECT_EQ(Orientations().size() - avant, 1u);
    EXPECT_TRUE(EstOrientation(Orientations().rbegin()->second, N, Cap(360)));
}

TEST_F(CVTest, AxelSpendsSpareTimeNoseUpOrIsCompressed) {
    struct Cas {
        bool gauche;
        float t;
        std::vector<float> temps;
        QVector3D penche, redresse, nez;
    };
    // The figure itself takes 110 units, with keys at 10, 20, 30, 40, 80 and 110. Given 50, the
    // times shrink by 50/110, so the first is at 50/11.
    const float s = 50.0f / 11;
    // Given 200, the 90 spare units go between the first and second keys, nose up: 20 becomes 110
    // and the later keys move by 90 as well, the last to 200.
    const Cas cas[] = {
        {true, 200, {10, 110, 120, 130, 170, 200}, {0.24f, 0, 0.97f}, N, {-1, 0, 0}},
        {false, 50, {s, 2 * s, 3 * s, 4 * s, 8 * s, 50}, {-0.24f, 0, 0.97f}, {0.1f, 0, 0.99f}, {1, 0, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.t);
        TearDown();
        SetUp();
        cv.Point(0, 0, 20, 30);
        if (c.gauche)
            cv.AxelG(1, c.t, 110);
        else
            cv.AxelD(1, c.t, 110);
        ASSERT_THAT(Temps(Orientations()), Pointwise(TempsProche(), c.temps));
        // Facing and nose for each key in turn. The fifth has the two swapped, the kite tumbled
        // over, and the last leaves it facing N with the nose to the side of the figure: left for
        // AxelG, right for AxelD.
        const QVector3D attendus[][2] = {{N, U}, {N, U}, {c.penche, U}, {c.redresse, U}, {U, N}, {N, c.nez}};
        for (size_t i = 0; i < c.temps.size(); ++i)
            EXPECT_TRUE(EstOrientation(*Cle(Orientations(), c.temps[i]), attendus[i][0], attendus[i][1]))
                << i;
        EXPECT_THAT(Temps(Positions()), ElementsAre(0, c.t));
        EXPECT_TRUE(EstVecteur(Positions().at(c.t), {20, 30, 0}));
        EXPECT_EQ(cv.tCourant, c.t);
        EXPECT_TRUE(EstVecteur(Q(cv.VecteurY), c.nez));
    }
}

TEST_F(CVTest, Flat540TumblesOverTheWholeElement) {
    for (bool gauche : {true, false}) {
        SCOPED_TRACE(gauche);
        TearDown();
        SetUp();
        // Side of the figure, the sign of x in the expected vectors: one table serves both as
        // mirror images.
        const float c = gauche ? -1.0f : 1.0f;
        cv.Point(0, 0, 20, 30);
        gauche ? cv.Flat540G(1, 90) : cv.Flat540D(1, 90);
        ASSERT_THAT(Temps(Orientations()), Pointwise(TempsProche(), std::vector<float>{20, 30, 60, 70, 90}));
        // The first four keys face up, the kite lying flat, while the nose swings from one side to
        // the other and then to z. The last stands the kite up again with its nose to the figure's
        // side.
        const QVector3D attendus[][2] = {
            {U, {0.5f * c, 0, 1}}, {U, {c, 0, 0}}, {U, {-c, 0, 0}}, {U, N}, {N, {c, 0, 0}}};
        int i = 0;
        for (const auto& [t, q] : Orientations()) {
            EXPECT_TRUE(EstOrientation(q, attendus[i][0], attendus[i][1])) << t;
            ++i;
        }
        // Compared with a tolerance, as the time is allowed a small rounding error here.
        EXPECT_NEAR(cv.tCourant, 90, 1e-4);
        EXPECT_TRUE(EstVecteur(Positions().rbegin()->second, {20, 30, 0}));
    }
}

TEST_F(CVTest, LandingsSinkToTheirHeightWithOrWithoutTheAttitudeKey) {
    struct Cas {
        std::function<void(CV&)> appel;
        std::vector<float> positions;
        std::vector<float> hauteurs;
        std::vector<float> orientations;
        QVector3D attitude;
    };
    // The two times are the touch-down and the end of the element. Pose2 holds its height for 20
    // units while it turns nose up, and is down at 2.7 one unit after the given 100. The side
    // landings sink at once to 5, are down at the given time with the nose tilted to their side,
    // and stay there until the end.
    const Cas cas[] = {
        {[](CV& c) { c.Pose2(1, 100, 150); }, {0, 20, 101, 150}, {40, 40, 2.7f, 2.7f}, {20, 101, 150}, U},
        {[](CV& c) { c.PoseGauche(1, 20, 50); }, {0, 20, 50}, {40, 5, 5}, {20, 50}, {-1, 0.5f, 0}},
        {[](CV& c) { c.PoseDroite(1, 10, 50); }, {0, 10, 50}, {40, 5, 5}, {10, 50}, {1, 0.5f, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.positions[1]);
        TearDown();
        SetUp();
        cv.Point(0, 0, 30, 40);
        c.appel(cv);
        EXPECT_EQ(Statut(), "");
        ASSERT_THAT(Temps(Positions()), ElementsAreArray(c.positions));
        size_t i = 0;
        for (const auto& [t, p] : Positions()) {
            EXPECT_TRUE(EstVecteur(p, {30, c.hauteurs[i], 0})) << t;
            ++i;
        }
        EXPECT_THAT(Temps(Orientations()), ElementsAreArray(c.orientations));
        for (const auto& [t, q] : Orientations())
            EXPECT_TRUE(EstOrientation(q, N, c.attitude)) << t;
        EXPECT_EQ(cv.y, c.hauteurs.back());
        EXPECT_EQ(cv.tCourant, c.positions.back());
    }
}

TEST_F(CVTest, AfterA540TheKiteTurnsFromNoseRightAndAfterAnAxelItLandsFromNoseLeft) {
    cv.Point(0, 0, 0, 10);
    cv.Flat540D(1, 90);
    cv.Segment(2, 190, 0, 60, 10);
    // The 540 ends nose right, and the segment needs 10 units to turn up. Halfway, at 95, the nose
    // is at 45 degrees, headings being counted from nose up and positive to the right.
    EXPECT_TRUE(EstOrientation(*Cle(Orientations(), 90), N, {1, 0, 0}));
    EXPECT_TRUE(EstOrientation(Orientations().at(100), N, U));
    D3DVECTOR pos, dir, nez;
    Pose(95, &pos, &dir, &nez);
    EXPECT_TRUE(EstVecteur(Q(nez), Cap(45)));

    // From 190 to 300 is exactly the 110 units asked for, so nothing is stretched or compressed.
    // It ends nose left, and the landing takes 20 units to turn up: at 310 the nose is at -45.
    cv.AxelG(3, 300, 110);
    cv.Pose2(4, 350, 400);
    EXPECT_TRUE(EstOrientation(Orientations().at(300), N, {-1, 0, 0}));
    EXPECT_TRUE(EstOrientation(Orientations().at(320), N, U));
    Pose(310, &pos, &dir, &nez);
    EXPECT_TRUE(EstVecteur(Q(nez), Cap(-45)));
    Pose(400, &pos);
    EXPECT_TRUE(EstVecteur(Q(pos), {0, 2.7f, 0}));
}

// The sign of the number chooses the wording: a positive one is an element, a negative one an
// element inside the figure of that number. Messages are compared character by character, spacing
// included, so rewording one in the builder means changing it here.
TEST_F(CVTest, RefusalsNameTheElementOrItsFigure) {
    struct Cas {
        std::function<void(CV&, int)> appel;
        const char* simple;
        const char* figure;
    };
    // The kite stands at (0, 0) at time 100.
    const Cas cas[] = {
        {[](CV& c, int n) { c.Va(n, 100, 1, 2, 3, 0, 0, 1, 0, 1, 0); },
         "Fonction Aller A N°4 : durée <= 0!!!", "Fonction Aller A fe la figure N°7 : durée <= 0!!!"},
        {[](CV& c, int n) { c.Segment(n, 90, 1, 2, 10); }, "Fonction Segment N°4 : durée <= 0!!!",
         "Fonction Segment de la FigureN°7 : durée <= 0!!!"},
        {[](CV& c, int n) { c.Segment(n, 200, 0, 0, 10); }, "Fonction Segment N°4: longueur nulle!!!",
         "Fonction Segment N°-7: longueur nulle!!!"},
        {[](CV& c, int n) { c.SegRevo(n, 100, 1, 2, 0); }, "Fonction SegRevo N°4 : durée <= 0!!!",
         "Fonction SegRevo de la FigureN°7 : durée <= 0!!!"},
        {[](CV& c, int n) { c.SegRevo(n, 200, 0, 0, 0); }, "Fonction SegRevo N°4: longueur nulle!!!",
         "Fonction SegRevo N°-7: longueur nulle!!!"},
        {[](CV& c, int n) { c.AxelG(n, 100, 110); }, "Fonction AxelG N°4: Pb Durée Axel!!!",
         "Fonction AxelG de la Figure N°7: Pb Durée Axel!!!"},
        {[](CV& c, int n) { c.AxelD(n, 100, 110); }, "Fonction AxelD N°4: Pb Temps Axel Droite!!!",
         "Fonction AxelD de la Figure N°7: Pb Temps Axel Droite!!!"},
        {[](CV& c, int n) { c.Rot(n, 100, 90); }, "Fonction Rotation N°4 : durée  <= 0!!!",
         "Fonction Rotation de la Figureb N°7 : durée  <= 0!!!"},
        {[](CV& c, int n) { c.Stop(n, 100); }, "Fonction Stop N°4 : durée  <= 0!!!",
         "Fonction Stop de la Figureb N°7 : durée  <= 0!!!"},
        {[](CV& c, int n) { c.Flat540D(n, 100); }, "Fonction 540D N°4: Pb Temps 540 Droite!!!",
         "Fonction 540D de la Figure  N°7: Pb Temps 540 Droite!!!"},
        {[](CV& c, int n) { c.Flat540G(n, 100); }, "Fonction 540 N°4: Pb Temps 540 Gauche!!!",
         "Fonction 540 de la Figure N°7: Pb Temps 540 Gauche!!!"},
        {[](CV& c, int n) { c.Arc(n, 100, 5, 0, 10, 0, true); }, "Fonction Arc N°4 : durée <= 0!!!",
         "Fonction Arc de la Figure N°7 : durée <= 0!!!"},
        {[](CV& c, int n) { c.Arc(n, 200, 0, 0, 10, 0, true); }, "Fonction Arc N°4 : rayon nul!!!",
         "Fonction Arc N°-7 : rayon nul!!!"},
        {[](CV& c, int n) { c.Arc(n, 200, 5, 0, 5, 0, false); }, "Fonction Arc N°4 : rayon nul!!!",
         "Fonction Arc N°-7 : rayon nul!!!"},
        {[](CV& c, int n) { c.ArcRevo(n, 100, 5, 0, 10, 0, true, 0); },
         "Fonction ArcRevo N°4 : durée <= 0!!!", "Fonction ArcREvo de la Figure N°7 : durée <= 0!!!"},
        {[](CV& c, int n) { c.ArcRevo(n, 200, 0, 0, 10, 0, true, 0); }, "Fonction ArcRevo N°4 : rayon nul!!!",
         "Fonction ArcRevo N°-7 : rayon nul!!!"},
        {[](CV& c, int n) { c.Pose2(n, 99, 200); }, "Fonction Posé2 N°4 : durée trop faible!!!",
         "Fonction Posé2 de la Figure N°7 : durée trop faible!!!"},
        {[](CV& c, int n) { c.PoseGauche(n, 100, 100); }, "Fonction Posé Gauche N°4 : durée trop faible!!!",
         "Fonction Posé Gauche de la Figure N°7 : durée trop faible!!!"},
        {[](CV& c, int n) { c.PoseDroite(n, 50, 200); }, "Fonction Posé Droite N°4 : durée trop faible!!!",
         "Fonction Posé Droite de la Figure N°7 : durée trop faible!!!"},
        {[](CV& c, int n) { c.Derapage(n, 100, 1, 2); }, "Fonction Dérapage N°4 : durée <= 0!!!",
         "Fonction Dérapage de la Figure N°7 : durée <= 0!!!"},
        {[](CV& c, int n) { c.Derapage(n, 200, 0, 0); }, "Fonction Dérapage N°4: longueur nulle!!!",
         "Fonction Dérapage de la Figure N°7: longueur nulle!!!"},
    };
    cv.Point(0, 100, 0, 0);
    for (const Cas& c : cas) {
        // No reset between cases: a refusal must leave the kite untouched, and the checks after
        // the loop confirm it for the whole series.
        c.appel(cv, 4);
        EXPECT_EQ(Statut(), std::string(c.simple));
        c.appel(cv, -7);
        EXPECT_EQ(Statut(), std::string(c.figure));
    }
    EXPECT_THAT(Temps(Positions()), ElementsAre(100));
    EXPECT_TRUE(Orientations().empty());
    EXPECT_EQ(cv.tCourant, 100);
    EXPECT_EQ(cv.x, 0);
}

TEST_F(CVTest, EndlessTimesAndTurnsRecordNothing) {
    cv.Point(0, 0, 10, 0);
    // An infinite end time cannot be divided into steps, so it is refused with the same message as
    // a duration that is not positive.
    cv.Arc(1, INFINITY, 0, 0, -10, 0, true);
    EXPECT_EQ(Statut(), "Fonction Arc N°1 : durée <= 0!!!");
    // An infinite or NaN angle has no usable count of quarter turns. Each rotation is still
    // accepted and leaves just its end key, at 100 and at 200.
    cv.Rot(2, 100, INFINITY);
    cv.Rot(3, 200, NAN);
    EXPECT_THAT(Temps(Orientations()), ElementsAre(100, 200));
}

TEST_F(CVTest, PlaybackInterpolatesPositionsAndHoldsOutsideTheKeys) {
    cv.Point(0, 0, 0, 10);
    cv.Segment(1, 100, 30, 50, 10);
    D3DVECTOR pos;
    // Halfway in time is halfway along the line: (0, 10) to (30, 50) gives (15, 30). Before the
    // first key and after the last, the nearest key's position holds.
    Pose(50, &pos);
    EXPECT_TRUE(EstVecteur(Q(pos), {15, 30, 0}));
    Pose(-20, &pos);
    EXPECT_TRUE(EstVecteur(Q(pos), {0, 10, 0}));
    Pose(500, &pos);
    EXPECT_TRUE(EstVecteur(Q(pos), {30, 50, 0}));
}

TEST_F(CVTest, PlaybackTurnsHalfWayBetweenQuarterTurnKeys) {
    cv.Point(0, 0, 20, 30);
    cv.Rot(1, 100, 360);
    D3DVECTOR pos, dir, nez;
    // Keys come every 25 units. 37.5 is midway between 90 and 180, so 135; 87.5 is midway between
    // 270 and 360, so 315, the same heading as -45.
    Pose(37.5f, &pos, &dir, &nez);
    EXPECT_TRUE(EstVecteur(Q(nez), Cap(135)));
    EXPECT_TRUE(EstVecteur(Q(dir), N));
    Pose(87.5f, &pos, &dir, &nez);
    EXPECT_TRUE(EstVecteur(Q(nez), Cap(-45)));
}

// A left figure and its right counterpart, flown from mirror-image points at the same height
// between two climbs, are played as mirror images of each other (x to -x) all the way through.
TEST_F(CVTest, PlaybackFliesLeftAndRightFiguresAsMirrorImages) {
    struct Cas {
        const char* nom;
        std::function<void(CV&, float cote)> figure; // cote -1 for the left one, +1 for the right one
        float ecart; // the right kite's largest distance to the mirror image, in axis vector length
    };
    // The limit of 0.11 for the Axels is just above the lean of the right one's fourth key: (0.1,
    // 0, 0.99) is about 0.1005 from the upright (0, 0, 1) of the left one.
    const Cas cas[] = {
        // The right Axel alone is still leaning a tenth when its tumble begins.
        {"Axel", [](CV& c, float cote) { cote < 0 ? c.AxelG(2, 300, 110) : c.AxelD(2, 300, 110); }, 0.11f},
        {"compressed Axel", [](CV& c, float cote) { cote < 0 ? c.AxelG(2, 150, 110) : c.AxelD(2, 150, 110); },
         0.11f},
        {"flat 540", [](CV& c, float cote) { cote < 0 ? c.Flat540G(2, 300) : c.Flat540D(2, 300); }, 1e-3f},
        {"quarter rotation", [](CV& c, float cote) { c.Rot(2, 300, 90 * cote); }, 1e-3f},
        {"half rotation", [](CV& c, float cote) { c.Rot(2, 300, 180 * cote); }, 1e-3f},
        {"rotation and a quarter", [](CV& c, float cote) { c.Rot(2, 300, 450 * cote); }, 1e-3f},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TearDown();
        SetUp();
        for (int k = 0; k < 2; ++k) {
            const float cote = k == 0 ? -1.0f : 1.0f;
            // The first kite flies the left figure at x = -20 and the second the right one at x =
            // 20. The climbs before and after also bring the turns into and out of the figure
            // under the comparison.
            Kites[k].Point(0, 0, 20 * cote, 10);
            Kites[k].Segment(1, 100, 20 * cote, 30, 10);
            c.figure(Kites[k], cote);
            Kites[k].Segment(3, 400, 20 * cote, 60, 10);
        }
        // A figure refused on both sides would leave two idle kites that mirror each other
        // perfectly, so the test stops here if anything was refused.
        ASSERT_EQ(Statut(), "");
        float pire = 0, tPire = 0;
        // Steps of 0.5 are exact in floating point, so the loop does reach 400.
        for (float t = 100; t <= 400; t += 0.5f) {
            D3DVECTOR pos[2], dir[2], nez[2];
            for (int k = 0; k < 2; ++k)
                Pose(t, &pos[k], &dir[k], &nez[k], k);
            const auto miroir = [](const D3DVECTOR& v) { return QVector3D(-v.x, v.y, v.z); };
            EXPECT_TRUE(EstVecteur(Q(pos[1]), miroir(pos[0]))) << t;
            // Takes the worse of the facing and nose distances. Only the largest over the flight
            // is kept, with its time, so a case that fails reports once instead of at each
            // instant.
            const float ecart =
                std::max((Q(dir[1]) - miroir(dir[0])).length(), (Q(nez[1]) - miroir(nez[0])).length());
            if (ecart > pire) {
                pire = ecart;
                tPire = t;
            }
        }
        EXPECT_LT(pire, c.ecart) << "at " << tPire;
    }
}

TEST_F(CVTest, PlaybackKeepsPositionAndOrientationTracksApart) {
    cv.Point(0, 0, 0, 10);
    cv.Segment(1, 100, 100, 10, 10);
    cv.Derapage(2, 200, 100, 60);
    Kites[1].Point(0, 0, -50, 50);
    D3DVECTOR pos, dir, nez;
    // The two tracks have different keys around 110. The position is a tenth of the way from 100
    // to 200, so y is 10 + 5 = 15, while the nose is halfway through its turn from 100 to 120, at
    // 45 degrees.
    Pose(110, &pos, &dir, &nez);
    EXPECT_TRUE(EstVecteur(Q(pos), {100, 15, 0}));
    EXPECT_TRUE(EstVecteur(Q(nez), Cap(45)));
    // The second kite has a single key and holds it, unaffected by the first one's movement.
    Pose(110, &pos, nullptr, nullptr, 1);
    EXPECT_TRUE(EstVecteur(Q(pos), {-50, 50, 0}));
}

} // namespace
