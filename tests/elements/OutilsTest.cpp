/*
 * Checks the plane geometry helpers against tables of hand-computed cases: point to segment
 * distance, four ways of building an arc from a tangent, the rectangle of a circle and the
 * wrapping of degrees. Each loop presets the out-parameters to marker values, makes one call, then
 * compares the return code and the outputs, so a failing case also shows which outputs were left
 * alone. The arc cases have y pointing up. The beeps that CalculArc4 makes are read from the
 * shared records of TInteractionSeam.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "elements/Outils.h"
#include "platform/win/Interaction.h"
#include "platform/win/WinConst.h"

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Tolerance = 1e-4f;
// Out-parameters start here so that a test sees which ones a call wrote.
const TPointf Temoin(-777.0f, -777.0f);

// Compares with an absolute tolerance; quoi names the output in the failure message, as the
// failing line is the same for every caller.
void ExpectPres(const TPointf& attendu, const TPointf& obtenu, const char* quoi) {
    EXPECT_NEAR(attendu.x, obtenu.x, Tolerance) << quoi;
    EXPECT_NEAR(attendu.y, obtenu.y, Tolerance) << quoi;
}

struct TCasDistPtSeg {
    TPoint m, a, b;
    int distance;
    TPoint pied;
};

TEST(Outils, DistPtSeg) {
    // A distance of -1 means that a and b coincide or that the foot falls outside the segment.
    // Other distances are truncated: (0, 10) is 7.07 away from the diagonal through (5, 5), which
    // gives 7.
    const TCasDistPtSeg cas[] = {
        {{0, 0}, {5, 5}, {5, 5}, -1, {}},
        {{30, 25}, {10, 20}, {50, 20}, 5, {30, 20}},
        {{30, 20}, {10, 20}, {50, 20}, 0, {30, 20}},
        {{30, 15}, {50, 20}, {10, 20}, 5, {30, 20}},
        // Beyond an end, however close to it.
        {{51, 21}, {10, 20}, {50, 20}, -1, {}},
        {{9, 20}, {10, 20}, {50, 20}, -1, {}},
        // A foot on an end point is inside.
        {{50, 30}, {10, 20}, {50, 20}, 10, {50, 20}},
        {{13, 30}, {10, 10}, {10, 50}, 3, {10, 30}},
        {{0, 10}, {0, 0}, {10, 10}, 7, {5, 5}},
        // The foot (2.4, 1.2) is truncated.
        {{0, 6}, {0, 0}, {10, 5}, 5, {2, 1}},
    };
    for (const TCasDistPtSeg& c : cas) {
        TPoint h(-1, -1);
        SCOPED_TRACE(testing::Message() << "m (" << c.m.x << ", " << c.m.y << ") a (" << c.a.x << ", " << c.a.y
                                        << ") b (" << c.b.x << ", " << c.b.y << ")");
        EXPECT_EQ(c.distance, DistPtSeg(c.m, c.a, c.b, h));
        // On -1 the foot is not compared, so the empty pied of those rows states nothing about h.
        if (c.distance >= 0) {
            EXPECT_EQ(c.pied, h);
        }
    }
}

struct TCasArc1 {
    TVect v;
    TPointf p1, p2;
    int code;
    TPointf centre;
    bool sens;
};

TEST(Outils, CalculArc1) {
    // The centre lies on the normal to v at p1, equally far from p1 and p2: in the first row (0,
    // 10) is 10 from both. sens is true when the centre is on the left of v, a counterclockwise
    // arc. Code -2 covers a null v and a p2 on the tangent line, -1 equal points; neither writes
    // the centre.
    const TCasArc1 cas[] = {
        {{1, 0}, {0, 0}, {10, 10}, 1, {0, 10}, true},
        {{1, 0}, {5, 5}, {0, 0}, 1, {5, 0}, false},
        // Only the direction of v matters.
        {{0, 3}, {0, 0}, {20, 0}, 1, {10, 0}, false},
        {{-1, -1}, {0, 0}, {-10, 0}, 1, {-5, 5}, false},
        {{1, 0}, {0, 0}, {10, 0}, -2, Temoin, false},
        {{0, 0}, {0, 0}, {10, 10}, -2, Temoin, false},
        {{1, 0}, {3, 4}, {3, 4}, -1, Temoin, false},
    };
    for (const TCasArc1& c : cas) {
        SCOPED_TRACE(testing::Message() << "v (" << c.v.x << ", " << c.v.y << ") p2 (" << c.p2.x << ", " << c.p2.y
                                        << ")");
        TPointf centre = Temoin;
        bool sens = false;
        EXPECT_EQ(c.code, CalculArc1(c.v, c.p1, c.p2, &centre, &sens));
        ExpectPres(c.centre, centre, "centre");
        EXPECT_EQ(c.sens, sens);
    }
}

struct TCasArc2 {
    TVect v;
    TPointf p1;
    float r, angle;
    int code;
    TPointf centre, p2;
    bool sens;
};

TEST(Outils, CalculArc2) {
    // A positive angle turns clockwise: heading up from (0, 0) with radius 10, the centre is (10,
    // 0) and a quarter turn ends at (10, 10). A null angle returns -3 but still writes p2, equal
    // to p1, and sens; a null v or a radius that is not positive returns -1 and writes nothing.
    const TCasArc2 cas[] = {
        {{0, 1}, {0, 0}, 10, Pi / 2, 1, {10, 0}, {10, 10}, false},
        {{0, 1}, {0, 0}, 10, -Pi / 2, 1, {-10, 0}, {-10, 10}, true},
        {{1, 0}, {5, 5}, 5, Pi, 1, {5, 0}, {5, -5}, false},
        {{0, 1}, {0, 0}, 10, 0, -3, Temoin, {0, 0}, true},
        {{0, 1}, {0, 0}, 0, Pi / 2, -1, Temoin, Temoin, false},
        {{0, 1}, {0, 0}, -10, Pi / 2, -1, Temoin, Temoin, false},
        {{0, 0}, {0, 0}, 10, Pi / 2, -1, Temoin, Temoin, false},
    };
    for (const TCasArc2& c : cas) {
        SCOPED_TRACE(testing::Message() << "v (" << c.v.x << ", " << c.v.y << ") r " << c.r << " angle "
                                        << c.angle);
        TPointf centre = Temoin, p2 = Temoin;
        bool sens = false;
        EXPECT_EQ(c.code, CalculArc2(c.v, c.p1, c.r, c.angle, &centre, &p2, &sens));
        ExpectPres(c.centre, centre, "centre");
        ExpectPres(c.p2, p2, "p2");
        EXPECT_EQ(c.sens, sens);
    }
}

struct TCasArc3 {
    TVect v;
    TPointf p1, q;
    float r;
    int code;
    float angle;
    TPointf centre, p2;
    bool sens;
};

TEST(Outils, CalculArc3) {
    // Here the angle is an output, negative when q is on the left. Two failures still write
    // something: -4, with q on the ray from the centre through p1, gives angle 0 and p2 equal to
    // p1; -1 with q on the centre itself gives only the centre.
    const TCasArc3 cas[] = {
        {{0, 1}, {0, 0}, {20, 0}, 10, 1, Pi, {10, 0}, {20, 0}, false},
        {{0, 1}, {0, 0}, {-20, 0}, 10, 1, -Pi, {-10, 0}, {-20, 0}, true},
        // q on the tangent line counts as on the left.
        {{0, 1}, {0, 0}, {0, 20}, 10, 1, -1.1071487f, {-10, 0}, {-5.527864f, 8.944272f}, true},
        // The end point is on the circle, on the ray through q.
        {{0, 1}, {0, 0}, {10, 30}, 10, 1, 1.5707964f, {10, 0}, {10, 10}, false},
        {{1, 0}, {0, 0}, {0, 5}, 10, -4, 0, {0, 10}, {0, 0}, true},
        {{0, 1}, {0, 0}, {10, 0}, 10, -1, -777, {10, 0}, Temoin, false},
        {{0, 1}, {0, 0}, {20, 0}, 0, -1, -777, Temoin, Temoin, false},
        {{0, 0}, {0, 0}, {20, 0}, 10, -1, -777, Temoin, Temoin, false},
    };
    for (const TCasArc3& c : cas) {
        SCOPED_TRACE(testing::Message() << "v (" << c.v.x << ", " << c.v.y << ") q (" << c.q.x << ", " << c.q.y
                                        << ") r " << c.r);
        float angle = -777;
        TPointf centre = Temoin, p2 = Temoin;
        bool sens = false;
        EXPECT_EQ(c.code, CalculArc3(c.v, c.p1, c.q, c.r, &angle, &centre, &p2, &sens));
        EXPECT_NEAR(c.angle, angle, Tolerance);
        ExpectPres(c.centre, centre, "centre");
        ExpectPres(c.p2, p2, "p2");
        EXPECT_EQ(c.sens, sens);
    }
}

struct TCasArc4 {
    TVect v;
    TPointf p1, q;
    float angle;
    int code;
    float r;
    TPointf centre, p2;
    bool sens;
    int bips;
};

TEST(Outils, CalculArc4) {
    // The angle is given and the radius is found. In the first row a quarter turn clockwise has
    // its chord along (1, 1); the point of that line nearest to q (20, 0) is (10, 10), hence
    // radius 10. All three failures return -1, but a null angle is refused without a beep.
    const TCasArc4 cas[] = {
        {{0, 1}, {0, 0}, {20, 0}, Pi / 2, 1, 10, {10, 0}, {10, 10}, false, 0},
        {{0, 1}, {0, 0}, {-20, 0}, -Pi / 2, 1, 10, {-10, 0}, {-10, 10}, true, 0},
        {{0, 1}, {0, 0}, {20, 0}, Pi, 1, 10, {10, 0}, {20, 0}, false, 0},
        {{0, 1}, {0, 0}, {0, 20}, Pi / 2, -1, -777, Temoin, Temoin, false, 1},
        {{0, 0}, {0, 0}, {20, 0}, Pi / 2, -1, -777, Temoin, Temoin, false, 1},
        {{0, 1}, {0, 0}, {20, 0}, 0, -1, -777, Temoin, Temoin, false, 0},
    };
    for (const TCasArc4& c : cas) {
        SCOPED_TRACE(testing::Message() << "v (" << c.v.x << ", " << c.v.y << ") q (" << c.q.x << ", " << c.q.y
                                        << ") angle " << c.angle);
        // The records outlive a case, so each row must start from an empty list for its beep count
        // to hold.
        TInteractionSeam::ClearRecords();
        float r = -777;
        TPointf centre = Temoin, p2 = Temoin;
        bool sens = false;
        EXPECT_EQ(c.code, CalculArc4(c.v, c.p1, c.q, &c.angle, &r, &centre, &p2, &sens));
        EXPECT_NEAR(c.r, r, Tolerance);
        ExpectPres(c.centre, centre, "centre");
        ExpectPres(c.p2, p2, "p2");
        EXPECT_EQ(c.sens, sens);
        // Must be an ASSERT: it ends the test before back() is called on an empty list of records.
        ASSERT_EQ(c.bips, TInteractionSeam::CountBeeps());
        if (c.bips) {
            EXPECT_EQ("Beep", TInteractionSeam::Records().back().kind);
            EXPECT_EQ(MB_OK, TInteractionSeam::Records().back().type);
        }
    }
}

struct TCasRect {
    TPoint c, p;
    TRect attendu;
};

TEST(Outils, GetRectCercleInscrit) {
    // The right and bottom edges are exclusive, one past the truncated coordinate. For (-10, -10)
    // and (-9, -9) the radius is 1.41: the left edge -11.41 gives -11, the right one -8.59 gives
    // -8, plus 1 is -7.
    const TCasRect cas[] = {
        {{100, 100}, {103, 104}, {95, 95, 106, 106}},
        {{100, 100}, {100, 100}, {100, 100, 101, 101}},
        {{0, 0}, {1, 1}, {-1, -1, 2, 2}},
        // Truncation toward zero on the negative side.
        {{-10, -10}, {-9, -9}, {-11, -11, -7, -7}},
    };
    for (const TCasRect& c : cas) {
        SCOPED_TRACE(testing::Message() << "c (" << c.c.x << ", " << c.c.y << ") p (" << c.p.x << ", " << c.p.y
                                        << ")");
        EXPECT_EQ(c.attendu, GetRectCercleInscrit(c.c, c.p));
    }
    // Counts on no record being left from an earlier test; CalculArc4 clears before each row and
    // its last row makes no beep.
    EXPECT_TRUE(TInteractionSeam::Records().empty());
}

TEST(Outils, AngleModulo2Pi) {
    // Results run from -179 to 180, so -180 becomes 180. The fraction is dropped before wrapping:
    // 359.9 becomes 359, then -1, and 1000.7 becomes 1000, then -80 after three turns.
    const std::pair<float, int> cas[] = {
        {0, 0},     {180, 180}, {-180, 180}, {181, -179}, {359.9f, -1},  {540, 180},   {-190, 170},
        {-0.5f, 0}, {720, 0},   {-179.9f, -179}, {-181, 179}, {-359.9f, 1}, {1000.7f, -80},
    };
    for (const auto& [a, attendu] : cas)
        EXPECT_EQ(attendu, AngleModulo2Pi(a)) << "a = " << a;
}

} // namespace
