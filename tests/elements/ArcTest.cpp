/*
 * Checks arcs that leave the end of the element before them along its direction and whose shape is
 * a radius and a signed angle. End point, centre, side of the turn and length derive from these,
 * so an arc has to stand in its kite list, after its predecessor, before Set or a handle move can
 * work it out. Getp2Param gives the stored end, while Getp2 works the arc out again from its
 * current start. The tests act through a file read, a handle, a drag, a mirror or a copy, then
 * compare fields, bar texts, clicks, repaint rectangles or pixels.
 */
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "elements/TArc.h"
#include "elements/TArcRevo.h"
#include "elements/TPt.h"
#include "elements/TSegRevo.h"
#include "elements/TSegment.h"
#include "platform/win/Interaction.h"
#include "platform/win/TDC.h"
#include "tests/elements/EltFixture.h"

namespace {

constexpr float Pi = 3.14159265f;

::testing::AssertionResult Pres(TPointf p, TPointf attendu, float tolerance = 1e-3f) {
    // A point exactly at the tolerance fails, and so does one with a NaN coordinate, as the
    // comparison is then false.
    if (std::hypot(p.x - attendu.x, p.y - attendu.y) < tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << p.x << ", " << p.y << ") instead of (" << attendu.x << ", " << attendu.y << ")";
}

float Distance(TPointf a, TPointf b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Kite 0 leaves the origin heading up: a start point at (0, -10) and a segment to the origin,
// direction (0, 10). Sheet 1 shows the logical point (x, y) at device (4 (x + 100), 4 (100 - y)).
class Arcs : public EltFixture {
protected:
    void SetUp() override {
        EltFixture::SetUp();
        feuille.SetEchelle(dc);
    }

    template <class T, class... Args> T* Place(int cv, TPoint p, Args... args) {
        auto* e = new T(p, &feuille, nullptr, &TabLElt[cv], args...);
        TabLElt[cv].Append(e);
        return e;
    }
    TSegment* Montee(int cv = 0) {
        Place<TPt>(cv, {0, -10});
        return Place<TSegment>(cv, {0, 0});
    }
    // An arc after the rise, read as from a file.
    TArc* Arc(float rayon, float angle, TPoint fin = {0, 0}) {
        // The arc is appended before Set, which needs the element before it to find the tangent;
        // Set replaces fin by the end it computes.
        auto* a = Place<TArc>(0, fin);
        a->Set(0, ContrainteVConstante, 0.0f, 0.4f, rayon, angle);
        return a;
    }

    // Whether the arc's own fields agree: centre at the radius from start and end, the turn
    // named by both the side and the sign of the angle, the length of the swept radius.
    static ::testing::AssertionResult Coherent(TArc& a) {
        // The arc needs a predecessor, whose end is its start. The stored points are read, since
        // Getp2 would work the arc out again and hide a field left behind.
        const TPointf debut = a.GetEltPrecedent()->Getp2Param();
        if (a.EtatArc != 1)
            return ::testing::AssertionFailure() << "EtatArc " << a.EtatArc;
        // Floats keep about 7 digits.
        const float tolerance = 1e-5f * std::max(1.0f, a.Rayon);
        if (std::fabs(Distance(a.Centre, debut) - a.Rayon) > tolerance ||
            std::fabs(Distance(a.Centre, a.Getp2Param()) - a.Rayon) > tolerance)
            return ::testing::AssertionFailure() << "centre off the circle";
        // A positive angle turns right and goes with Sens false, a negative one turns left with
        // Sens true; when the two sides of this test are equal, they disagree.
        if ((a.Angle > 0) == a.Sens)
            return ::testing::AssertionFailure() << "angle " << a.Angle << " with Sens " << a.Sens;
        if (std::fabs(a.CalculLongueur() - std::fabs(a.Rayon * a.Angle)) > tolerance)
            return ::testing::AssertionFailure() << "length " << a.CalculLongueur();
        return ::testing::AssertionSuccess();
    }
};

// Heading up from the origin, a quarter turn right of radius 10 has its centre at (10, 0) and ends
// at (10, 10), heading right. The exit direction is the tangent with the radius for length: (0,
// -10) after a half turn, (5, 0) for radius 5.
TEST_F(Arcs, RadiusAndAngleMakeTheEndPointCentreAndExit) {
    struct Cas {
        float rayon;
        float angle;
        TPointf fin;
        TPointf centre;
        bool sens;
        TVect sortie;
    };
    const Cas cas[] = {
        {10, Pi / 2, {10, 10}, {10, 0}, false, {10, 0}},
        {10, -Pi / 2, {-10, 10}, {-10, 0}, true, {-10, 0}},
        {10, Pi, {20, 0}, {10, 0}, false, {0, -10}},
        {5, -3 * Pi / 2, {-5, -5}, {-5, 0}, true, {5, 0}},
    };
    Montee();
    for (const Cas& c : cas) {
        TArc* a = Arc(c.rayon, c.angle, {50, 50});
        EXPECT_TRUE(Pres(a->Getp2Param(), c.fin)) << c.angle;
        EXPECT_TRUE(Pres(a->Centre, c.centre)) << c.angle;
        EXPECT_EQ(a->Sens, c.sens) << c.angle;
        EXPECT_EQ(a->GetVDir(), c.sortie) << c.angle;
        EXPECT_NEAR(a->CalculLongueur(), c.rayon * std::fabs(c.angle), 1e-3f);
        EXPECT_TRUE(Coherent(*a)) << c.angle;
        // Removed so that the next arc starts from the segment again and not from this arc.
        a->Supprime();
    }
}

// Modes 1 and 2 fit the circle tangent at the start that passes through the handle: for (10, 10)
// the centre (r, 0) gives r = (100 + 100) / 20 = 10. Mode 3 takes that radius and keeps the angle,
// so (20, 0) gives 400 / 40 = 10 and still 90 degrees. Mode 4 keeps the radius and turns up to the
// ray from the centre to the handle: seen from (10, 0), (30, 0) lies half a turn on, 180 degrees.
TEST_F(Arcs, TheHandleRefitsTheArcAsItsModeSays) {
    struct Cas {
        const char* nom;
        int mode;
        float rayon; // 0: a new arc, as the arc tool makes it
        float angle;
        TPointf poignee;
        float rayonAttendu;
        float angleAttendu;
        TPointf fin;
        int etat;
        int bips;
        const char* texteRayon;
        const char* texteAngle;
    };
    // On the tangent line no circle fits: there is one beep, and the arc keeps its shape or, if it
    // is new, takes the handle as its end with EtatArc -2. In mode 4 a handle on the start's
    // radius would make no turn, and the angle stays as it was, without a beep.
    const Cas cas[] = {
        {"circle through the handle", 2, 0, 0, {10, 10}, 10, Pi / 2, {10, 10}, 1, 0, "10", "90"},
        {"counter-clockwise", 2, 0, 0, {-10, 10}, 10, -Pi / 2, {-10, 10}, 1, 0, "10", "-90"},
        {"half turn", 2, 0, 0, {20, 0}, 10, Pi, {20, 0}, 1, 0, "10", "180"},
        {"mode 1 is mode 2", 1, 0, 0, {10, 10}, 10, Pi / 2, {10, 10}, 1, 0, "10", "90"},
        {"on the tangent line ahead", 2, 10, Pi / 2, {0, 20}, 10, Pi / 2, {10, 10}, 1, 1, "10", "90"},
        {"on the tangent line behind", 2, 10, -Pi / 2, {0, -20}, 10, -Pi / 2, {-10, 10}, 1, 1, "10", "-90"},
        {"on its start", 2, 10, Pi / 2, {0, 0}, 10, Pi / 2, {10, 10}, 1, 1, "10", "90"},
        {"a new arc on the tangent line", 2, 0, 0, {0, 20}, 0, 0, {0, 20}, -2, 1, "0", "0"},
        {"radius through the handle", 3, 5, Pi / 2, {20, 0}, 10, Pi / 2, {10, 10}, 1, 0, "10", "90"},
        {"radius, handle across the tangent", 3, 5, Pi / 2, {-20, 0}, 10, Pi / 2, {10, 10}, 1, 0, "10", "90"},
        {"radius, handle on the tangent line", 3, 5, Pi / 2, {0, 20}, 5, Pi / 2, {5, 5}, 1, 1, "5", "90"},
        {"angle to the handle's ray", 4, 10, Pi / 2, {30, 0}, 10, Pi, {20, 0}, 1, 0, "10", "180"},
        {"angle, counter-clockwise", 4, 10, Pi / 2, {-30, 0}, 10, -Pi, {-20, 0}, 1, 0, "10", "-180"},
        {"angle, handle on the start's radius",
         4,
         10,
         Pi / 2,
         {-5, 0},
         10,
         Pi / 2,
         {10, 10},
         1,
         0,
         "10",
         "90"},
    };
    Montee();
    for (const Cas& c : cas) {
        TArc* a = c.rayon > 0 ? Arc(c.rayon, c.angle) : Place<TArc>(0, {0, 0});
        a->TypeArc = c.mode;
        a->pBD = new TBDEssai;
        // Cleared here so that the beeps counted below come from the handle alone.
        TInteractionSeam::ClearRecords();

        a->Setp2Poignee(c.poignee);

        EXPECT_EQ(a->EtatArc, c.etat) << c.nom;
        EXPECT_NEAR(a->Rayon, c.rayonAttendu, 1e-3f) << c.nom;
        EXPECT_NEAR(a->Angle, c.angleAttendu, 1e-5f) << c.nom;
        EXPECT_TRUE(Pres(a->Getp2Param(), c.fin)) << c.nom;
        EXPECT_EQ(TInteractionSeam::CountBeeps(), c.bips) << c.nom;
        auto* bd = static_cast<TBDEssai*>(a->pBD);
        EXPECT_EQ(bd->Champs[509], c.texteRayon) << c.nom;
        EXPECT_EQ(bd->Champs[510], c.texteAngle) << c.nom;
        // The expected text is made from the arc's own end, not from c.fin: a computed 9.99999
        // would be cut to 9.
        EXPECT_EQ(bd->X, std::to_string(static_cast<int>(a->Getp2Param().x))) << c.nom;
        if (c.etat == 1) {
            EXPECT_TRUE(Coherent(*a)) << c.nom;
            // What is painted next is what the handle left.
            EXPECT_TRUE(Pres(a->Getp2(), c.fin)) << c.nom;
        }
        a->Supprime();
    }
}

// An arc with no shape of its own is drawn as the line from its start to its end point, and is
// that line for the elements after it, the mouse, the repainting and the timing.
TEST_F(Arcs, AnArcWithoutAShapeStandsAsTheLineToItsEnd) {
    struct Cas {
        const char* nom;
        TPointf depart; // end of the segment before
        float rayon;
        float angle;
        TPointf fin;
    };
    const Cas cas[] = {
        {"new arc, handle on the tangent line", {0, 0}, 0, 0, {0, 20}},
        {"no radius", {0, 0}, 0, Pi / 2, {30, 20}},
        {"no incoming direction", {0.5f, -9.7f}, 10, Pi / 2, {30, 20}},
        {"zero angle", {0, 0}, 10, 0, {0, 0}},
    };
    for (const Cas& c : cas) {
        TabLElt[0].Vide();
        Place<TPt>(0, {0, -10});
        // The constructor takes whole units, so a start such as (0.5, -9.7) is set afterwards.
        // From (0, -10) it gives (0.5, 0.3), which cut to integers is a null direction.
        Place<TSegment>(0, {0, 0})->Setp2Param(c.depart);
        auto* a = Place<TArc>(0, {0, 0});
        // A new arc gets its end from the handle. The others get their point first and then Set,
        // which finds no arc to compute and leaves the point there.
        if (c.rayon == 0 && c.angle == 0) {
            a->Setp2Poignee(c.fin);
        } else {
            a->Setp2Param(c.fin);
            a->Set(0, ContrainteVConstante, 0.0f, 0.4f, c.rayon, c.angle);
        }
        a->Centre = TPointf(40, 40); // wherever an earlier computation left it
        ASSERT_TRUE(Pres(a->Getp2Param(), c.fin)) << c.nom;
        ASSERT_FALSE(a->EtatArc == 1 && a->Angle != 0) << c.nom;

        const TPointf d(c.fin.x - c.depart.x, c.fin.y - c.depart.y);
        // With start and end the same, the arc passes on the segment's direction (0, 10).
        // Otherwise the line's own is cut to integers: (29.5, 29.7) gives (29, 29).
        const TVect attendue =
            d == TPointf() ? TVect(0, 10) : TVect(static_cast<int>(d.x), static_cast<int>(d.y));
        EXPECT_EQ(a->GetVDir(), attendue) << c.nom;
        EXPECT_FLOAT_EQ(a->CalculLongueur(), std::hypot(d.x, d.y)) << c.nom;
        const TPoint s = feuille.LPtoDP(c.depart);
        const TPoint e = feuille.LPtoDP(c.fin);
        EXPECT_EQ(a->GetRectEcran(dc), TRect(std::min(s.x, e.x) - 7, std::min(s.y, e.y) - 7,
                                             std::max(s.x, e.x) + 7, std::max(s.y, e.y) + 7))
            << c.nom;
        if (!(d == TPointf()))
            EXPECT_TRUE(a->Clic(dc, 1, TPoint((s.x + e.x) / 2, (s.y + e.y) / 2))) << c.nom;
        // Not the stale circle around (40, 40) through the start.
        const TPoint c40 = feuille.LPtoDP(TPointf(40, 40));
        // At 4 pixels to a unit, a start at (0, 0) makes this 56.57 units, 226 pixels, and the
        // click is made that far right of the centre.
        const int r = static_cast<int>(Distance(TPointf(40, 40), c.depart) * 4);
        EXPECT_FALSE(a->Clic(dc, 1, TPoint(c40.x + r, c40.y))) << c.nom;
    }
}

// One mirror reverses the turn, so 90 degrees becomes -90 in modes 553 and 554; mode 555 has two,
// which cancel, and the angle keeps its sign. The radius is a length and stays 10.
TEST_F(Arcs, MirrorImagesTurnTheOtherWay) {
    struct Cas {
        int mode;
        TPointf n;
        TPointf fin;
        float angle;
    };
    const Cas cas[] = {
        {551, {0, 0}, {10, 10}, Pi / 2},   {552, {5, 5}, {15, 15}, Pi / 2},
        {553, {0, 0}, {10, -10}, -Pi / 2}, {554, {0, 0}, {-10, 10}, -Pi / 2},
        {555, {0, 0}, {-10, -10}, Pi / 2},
    };
    for (const Cas& c : cas) {
        TabLElt[0].Vide();
        Montee();
        TArc* a = Arc(10, Pi / 2);
        // A pasted trajectory is transformed element by element, from its start.
        for (TElt* e = static_cast<TElt*>(TabLElt[0].Init2()); e; e = e->GetEltSuivant())
            e->Transforme(TPointf(0, 0), c.n, c.mode);
        EXPECT_TRUE(Pres(a->Getp2Param(), c.fin)) << c.mode;
        EXPECT_FLOAT_EQ(a->Angle, c.angle) << c.mode;
        EXPECT_FLOAT_EQ(a->Rayon, 10) << c.mode;
        EXPECT_TRUE(Coherent(*a)) << c.mode;
    }
}

// Radius and angle stay, and the end follows the start: moved from (0, 0) to (5, -2), it takes the
// end from (10, 10) to (15, 8). In the last case the segment from (0, -10) to (10, 0) heads at 45
// degrees, so the centre is near (17.07, -7.07) and the end at (24.14, 0).
TEST_F(Arcs, AnArcFollowsTheElementBeforeIt) {
    struct Cas {
        const char* nom;
        void (*bouge)(TSegment& s, TArc& a);
        TPointf fin;
        TVect sortie;
    };
    const Cas cas[] = {
        {"segment dragged with its start",
         [](TSegment& s, TArc&) { s.Translate(5, -2, true); },
         {15, 8},
         {10, 0}},
        {"range of segment and arc dragged",
         [](TSegment& s, TArc& a) {
             // The segment has already moved the arc's start, hence false for the arc; true would
             // move that point twice.
             s.Translate(5, -2, true);
             a.Translate(5, -2, false);
         },
         {15, 8},
         {10, 0}},
        {"arc dragged alone drags its start",
         [](TSegment&, TArc& a) { a.Translate(0, 5, true); },
         {10, 15},
         {10, 0}},
        {"segment end turned",
         [](TSegment& s, TArc&) { s.Setp2Poignee(TPointf(10, 0)); },
         {24.1421f, 0},
         {7, -7}},
    };
    for (const Cas& c : cas) {
        TabLElt[0].Vide();
        TSegment* s = Montee();
        TArc* a = Arc(10, Pi / 2);
        c.bouge(*s, *a);
        // Painting reads the arc again from its start.
        EXPECT_TRUE(Pres(a->Getp2(), c.fin)) << c.nom;
        // Read after Getp2 has worked the arc out from its new start. The exit (7.07, -7.07) of
        // the last case is cut to (7, -7).
        EXPECT_EQ(a->GetVDir(), c.sortie) << c.nom;
        EXPECT_FLOAT_EQ(a->Rayon, 10) << c.nom;
        EXPECT_FLOAT_EQ(a->Angle, Pi / 2) << c.nom;
    }
}

// The distance from the centre decides, 35 to 45 pixels here, whatever part is drawn: (440, 445)
// is picked though the quarter drawn lies above the centre.
TEST_F(Arcs, TheWholeCircleAnswersTheMouse) {
    Montee();
    TArc* a = Arc(10, Pi / 2); // centre (10, 0): device (440, 400), 40 pixels round
    struct Cas {
        TPoint p;
        int feuille;
        bool touche;
    };
    const Cas cas[] = {
        {{485, 400}, 1, true},  // 5 pixels outside, where no arc is drawn
        {{486, 400}, 1, false}, // 6 outside
        {{475, 400}, 1, true},  // 5 inside
        {{474, 400}, 1, false}, // 6 inside
        {{440, 445}, 1, true},  // below the centre
        {{400, 400}, 1, true},  // the start
        {{485, 400}, 2, false}, // another sheet
    };
    for (const Cas& c : cas)
        EXPECT_EQ(a->Clic(dc, c.feuille, c.p), c.touche) << c.p.x << "," << c.p.y << " sheet " << c.feuille;
}

TEST_F(Arcs, RepaintingTakesTheNeighboursOnTheSidesAsked) {
    TSegment* avant = Montee();
    TArc* a = Arc(10, Pi / 2);
    TSegment* apres = Place<TSegment>(0, {20, 10});
    // The square of the circle of centre (440, 400) through (400, 400), 7 pixels wider.
    EXPECT_EQ(a->GetRectEcran(dc), TRect(393, 353, 488, 448));
    const TRect ra = a->GetRectEcran(dc), rav = avant->GetRectEcran(dc), rap = apres->GetRectEcran(dc);
    struct Cas {
        TElt* e;
        bool voisins;
        int sens;
        std::vector<TRect> rects;
    };
    // The order is checked too: the element itself, then the one after, then the one before. sens
    // chooses them, 0 before, 1 after, 2 both, 3 none.
    const Cas cas[] = {
        {a, false, 1, {ra, rap}},
        {a, true, 1, {ra, rap}},
        // The element before, unchanged, does not repaint the arc again.
        {a, false, 0, {ra, rav}},
        {a, true, 2, {ra, rap, rav}},
        {a, false, 3, {ra}},
        // The element before, unchanged, leaves the arc as it is.
        {avant, false, 0, {rav}},
    };
    for (const Cas& c : cas) {
        feuille.Invalides.clear();
        c.e->Invalid(dc, c.voisins, c.sens);
        EXPECT_EQ(feuille.Invalides, c.rects) << c.voisins << " " << c.sens;
    }
    // Once the element before moved, the arc is repainted with it, on its new circle, and so is
    // the element after the arc, which starts at the arc's new end.
    avant->Setpp2(TPointf(0, 5));
    // Cleared after the move, so that the three rectangles come from Invalid alone.
    feuille.Invalides.clear();
    avant->Invalid(dc, false, 0);
    ASSERT_EQ(feuille.Invalides.size(), 3u);
    EXPECT_EQ(feuille.Invalides[0], avant->GetRectEcran(dc));
    EXPECT_EQ(feuille.Invalides[1], a->GetRectEcran(dc));
    EXPECT_NE(feuille.Invalides[1], ra);
    EXPECT_EQ(feuille.Invalides[2], apres->GetRectEcran(dc));
    // A copy outside the kite list is no part of the sheet.
    std::unique_ptr<TElt> copie(a->Copie(&TabLElt[0], false));
    feuille.Invalides.clear();
    copie->Invalid(dc, true, 2);
    EXPECT_TRUE(feuille.Invalides.empty());
}

TEST_F(Arcs, CopiesKeepTheShapeAndFindTheirEndAgain) {
    for (bool revo : {false, true}) {
        for (bool memeNum : {false, true}) {
            ReinitialiseRoutine();
            Montee();
            TArc* a = revo ? Place<TArcRevo>(0, {0, 0}, 33.0f) : Place<TArc>(0, {0, 0});
            // Set is called through TArc, without the extra angle of a TArcRevo, so that angle
            // stays at the 33 given to the constructor, and the copy has to bring it over.
            a->Set(0, ContrainteTemps, 150.0f, 0.25f, 10.7f, -Pi / 3);
            a->TypeArc = ArcAngle;
            const int nb = TElt::NbElt;

            // The copies of the whole trajectory go into kite 1, as a paste puts them.
            TElt* copies[3];
            int i = 0;
            for (TElt* e = static_cast<TElt*>(TabLElt[0].Init2()); e; e = e->GetEltSuivant())
                copies[i++] = e->Copie(&TabLElt[1], memeNum);
            EXPECT_EQ(TElt::NbElt, memeNum ? nb : nb + 3);
            auto* c = dynamic_cast<TArc*>(copies[2]);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(dynamic_cast<TArcRevo*>(c) != nullptr, revo);
            EXPECT_EQ(c->Num == a->Num, memeNum);
            EXPECT_EQ(c->TypeArc, ArcAngle);
            EXPECT_EQ(c->Rayon, a->Rayon);
            EXPECT_EQ(c->Angle, a->Angle);
            EXPECT_EQ(c->Centre, a->Centre);
            EXPECT_EQ(c->Sens, a->Sens);
            EXPECT_EQ(c->RectCercle, a->RectCercle);
            EXPECT_EQ(c->EtatArc, 1);
            // Its length before it is read in its place is its source's, for the timing of a paste.
            EXPECT_FLOAT_EQ(c->CalculLongueur(), a->CalculLongueur());
            EXPECT_EQ(c->Contrainte, ContrainteTemps);
            EXPECT_EQ(c->Gett2Param(), 150.0f);
            EXPECT_EQ(c->pListeCV, &TabLElt[1]);
            // Until it is worked out in its own list, the copy has its end cut to integers: for
            // radius 10.7 and -60 degrees, (-5.35, 9.27) becomes (-5, 9).
            const TPointf fin = a->Getp2Param();
            EXPECT_EQ(c->Getp2Param(), TPointf(std::trunc(fin.x), std::trunc(fin.y)));
            if (revo)
                EXPECT_EQ(static_cast<TArcRevo*>(c)->AngleRevo, 33.0f);
            // Appended in flight order, so that the arc's copy finds the segment's copy before it
            // and Getp2 can give the exact end again.
            for (TElt* e : copies)
                TabLElt[1].Append(e);
            EXPECT_TRUE(Pres(c->Getp2(), fin));
            EXPECT_TRUE(Coherent(*c));
        }
    }
}

// The radius shows 5 significant digits, 12.34567 as 12.346 and 123456 as 1.2346e+05. The angle
// shows rounded whole degrees: -45.6 gives -46, and -0.3 gives 0 without a minus sign.
TEST_F(Arcs, ValuesReadFromAFileShowInTheBar) {
    struct Cas {
        float rayon;
        float angleDegres;
        const char* texteRayon;
        const char* texteAngle;
    };
    const Cas cas[] = {
        {10, 90, "10", "90"},
        {12.34567f, 45.4f, "12.346", "45"},
        {123456, -45.6f, "1.2346e+05", "-46"},
        {3, -0.3f, "3", "0"},
        {7.5f, 0.4f, "7.5", "0"},
        {7.5f, 180, "7.5", "180"},
        {7.5f, -359.6f, "7.5", "-360"},
    };
    Montee();
    for (const Cas& c : cas) {
        auto* a = Place<TArcRevo>(0, {50, 50}, 0.0f);
        // The bar is attached before Set, so Set has to fill its fields.
        a->pBD = new TBDEssai;
        a->Set(0, ContrainteVConstante, 120.0f, 0.3f, c.rayon, c.angleDegres * Pi / 180, 45.0f);
        auto* bd = static_cast<TBDEssai*>(a->pBD);
        EXPECT_EQ(bd->Champs[509], c.texteRayon) << c.rayon;
        EXPECT_EQ(bd->Champs[510], c.texteAngle) << c.angleDegres;
        EXPECT_EQ(bd->MisesAJourContrainte, 1);
        EXPECT_EQ(bd->T, "120");
        EXPECT_EQ(a->AngleRevo, 45.0f);
        EXPECT_EQ(a->GetV(), 0.3f);
        // The end point comes from radius and angle, not from the line's point.
        EXPECT_TRUE(Coherent(*a)) << c.angleDegres;
        EXPECT_EQ(bd->X, std::to_string(static_cast<int>(a->Getp2Param().x)));
        a->Supprime();
    }
}

// AngleRevo keeps the value given, whole turns included, while GetAngle brings it between -180 and
// 180 and to whole degrees: 190 - 360 = -170, and -370.25 + 360 = -10.25, shown as -10.
TEST_F(Arcs, RevoOrientationsAreSetWithTheirBarFields) {
    struct Cas {
        float angle;
        const char* texte;
        const char* reduit;
    };
    const Cas cas[] = {
        {190, "190", "-170"}, {12.5f, "12.5", "12"}, {-370.25f, "-370.25", "-10"}, {180, "180", "180"}};
    Montee();
    auto* seg = Place<TSegRevo>(0, {0, 20}, 0.0f);
    auto* arc = Place<TArcRevo>(0, {0, 0}, 0.0f);
    for (const Cas& c : cas) {
        // In this first round no bar has been attached yet, and SetAngleRevo has to do without
        // one.
        seg->SetAngleRevo(c.angle);
        arc->SetAngleRevo(c.angle);
        EXPECT_EQ(seg->AngleRevo, c.angle);
        EXPECT_EQ(arc->AngleRevo, c.angle);
        EXPECT_EQ(seg->GetAngle(), std::stof(c.reduit));
        EXPECT_EQ(arc->GetAngle(), std::stof(c.reduit));
    }
    seg->pBD = new TBDEssai;
    arc->pBD = new TBDEssai;
    for (const Cas& c : cas) {
        seg->SetAngleRevo(c.angle);
        arc->SetAngleRevo(c.angle);
        auto* bs = static_cast<TBDEssai*>(seg->pBD);
        auto* ba = static_cast<TBDEssai*>(arc->pBD);
        // Both kinds show the reduced angle in field 521, but the value itself goes to 510 for the
        // segment and to 522 for the arc.
        EXPECT_EQ(bs->Champs[510], c.texte);
        EXPECT_EQ(bs->Champs[521], c.reduit);
        EXPECT_EQ(ba->Champs[522], c.texte);
        EXPECT_EQ(ba->Champs[521], c.reduit);
        // The arc's own angle field is not the orientation's.
        EXPECT_EQ(ba->Champs.count(510), 0u);
    }
}

// On paper the paths of the kites are moved apart, right and down by twice the kite's index, and
// drawn wider; the bar is left as it is.
TEST_F(Arcs, OnPaperTheArcOfEachKiteIsMovedApart) {
    // Kite 0 is not moved at all, kite 3 by 2 * 3 = 6 pixels.
    for (int cv : {0, 3}) {
        ReinitialiseRoutine();
        Place<TPt>(cv, {0, -10});
        Place<TSegment>(cv, {0, 0});
        auto* a = Place<TArc>(cv, {0, 0});
        a->Set(0, ContrainteVConstante, 0, 0.4f, 10, Pi / 2);
        a->pBD = new TBDEssai;
        auto* bd = static_cast<TBDEssai*>(a->pBD);
        bd->Champs.clear();
        const QRgb encre = qRgb(a->GetCouleur().Red(), a->GetCouleur().Green(), a->GetCouleur().Blue());
        auto boite = [&](bool impression) {
            TFeuilleEssai::bImpression = impression;
            // Larger than the 800 by 400 pixels of the sheet's scale, since the arc reaches down
            // to row 400 and goes 6 pixels lower for kite 3.
            QImage image(880, 480, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                // The inner block ends the painter before the pixels are read.
                QPainter painter(&image);
                TDC pdc(painter, TSize(880, 480));
                feuille.SetEchelle(pdc);
                a->Paint(pdc, 1, false);
            }
            TFeuilleEssai::bImpression = false;
            // The box starts inside out, so the first inked pixel sets all four sides; right and
            // bottom are one past the last pixel. Pixels of a blended colour do not count.
            TRect b(880, 480, -1, -1);
            for (int y = 0; y < 480; ++y)
                for (int x = 0; x < 880; ++x)
                    if (image.pixel(x, y) == encre)
                        b = TRect(std::min(b.left, x), std::min(b.top, y), std::max(b.right, x + 1),
                                  std::max(b.bottom, y + 1));
            return b;
        };
        // The quarter from device (400, 400) to (440, 360).
        const TRect ecran = boite(false);
        EXPECT_NEAR(ecran.left, 400, 1) << cv;
        EXPECT_NEAR(ecran.top, 360, 1) << cv;
        EXPECT_NEAR(ecran.right, 440, 1) << cv;
        EXPECT_NEAR(ecran.bottom, 400, 1) << cv;
        bd->Champs.clear();
        const TRect papier = boite(true);
        EXPECT_TRUE(bd->Champs.empty()) << cv;
        // Wider by the pen, centred 2 cv further right and down.
        EXPECT_GT(papier.Width(), ecran.Width()) << cv;
        // Middles are compared rather than edges, as the wider pen pushes the edges out on both
        // sides.
        EXPECT_NEAR((papier.left + papier.right) / 2.0 - (ecran.left + ecran.right) / 2.0, 2 * cv, 1.0) << cv;
        EXPECT_NEAR((papier.top + papier.bottom) / 2.0 - (ecran.top + ecran.bottom) / 2.0, 2 * cv, 1.0) << cv;
        a->CloseBD();
    }
}

} // namespace
