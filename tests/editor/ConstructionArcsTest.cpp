#include <QImage>
#include <QTest>
#include <cmath>

#include "SaisieFixture.h"
#include "elements/TArc.h"
#include "elements/TArcRevo.h"
#include "elements/TPt.h"
#include "elements/TSegRevo.h"
#include "elements/TSegment.h"

namespace {

constexpr float Pi = 3.14159265f;

class ConstructionArcs : public SaisieFixture {
protected:
    static TArc* ArcEn(int k, int i) { return dynamic_cast<TArc*>(Elt(k, i)); }

    // The default beeps: the arcs' refusals, not the selection's simple beeps.
    static int Bips() {
        int n = 0;
        for (const auto& r : TInteractionSeam::Records())
            n += r.kind == "Beep" && r.type == MB_OK;
        return n;
    }

    // Kite 0: a start point at (0, 10), a segment up to (0, 30), then an arc drawn with the mouse
    // from there to the handle point, in the arc tool taking over from the next segment.
    TArc* SegmentPuisArc(TPoint poignee) {
        Commande(CM_SEGMENT);
        Clic(0, 10);
        Bouge(0, 30);
        Clic(0, 30);
        Bouge(5, 40);
        Commande(CM_ARC);
        Bouge(poignee.x, poignee.y);
        Clic(poignee.x, poignee.y);
        Echap();
        return ArcEn(0, 2);
    }

    static ::testing::AssertionResult Pres(TPointf p, TPointf attendu) {
        if (std::hypot(p.x - attendu.x, p.y - attendu.y) < 1e-3f)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "(" << p.x << ", " << p.y << ")";
    }
};

TEST_F(ConstructionArcs, AnArcDrawnAfterASegmentFollowsTheMouseThroughItsHandle) {
    Commande(CM_SEGMENT);
    Clic(0, 10);
    Bouge(0, 30);
    Clic(0, 30);
    Bouge(5, 40);
    // The arc tool takes over from the segment following the mouse, from the same point.
    Commande(CM_ARC);
    EXPECT_EQ(Statut(), "- Arc -");
    ASSERT_EQ(TabLElt[0].nbNoeud(), 2);
    EXPECT_EQ(TFenDessin::Etape, 2);

    // Straight ahead there is no circle: the new arc beeps and stands as the line to the mouse.
    TInteractionSeam::ClearRecords();
    Bouge(0, 50);
    TArc* a = ArcEn(0, 2);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(TFenDessin::pEltCourant, a);
    EXPECT_EQ(Bips(), 1);
    EXPECT_EQ(a->Getp2Param(), TPointf(0, 50));
    EXPECT_EQ(a->GetVDir(), TVect(0, 20));

    // Off the tangent line the handle makes the circle: a half turn to (20, 30).
    Bouge(20, 30);
    EXPECT_EQ(a->TypeArc, ArcRayonAngle);
    EXPECT_EQ(a->EtatArc, 1);
    EXPECT_FLOAT_EQ(a->Rayon, 10);
    EXPECT_FLOAT_EQ(a->Angle, Pi);
    EXPECT_FALSE(a->Sens);
    EXPECT_TRUE(Pres(a->Centre, {10, 30}));
    EXPECT_EQ(a->Getp2Param(), TPointf(20, 30));
    // The time follows at the speed of the routine, 0.4.
    EXPECT_NEAR(a->Gett2Param(), (20 + 10 * Pi) / 0.4f, 0.01f);
    Clic(20, 30);
    Echap();
    ASSERT_EQ(TabLElt[0].nbNoeud(), 3);
    EXPECT_EQ(TabLElt[0].GetPt(2), a);
    EXPECT_TRUE(Pres(a->Getp2Param(), {20, 30}));
}

TEST_F(ConstructionArcs, DraggingTheHandleInEachMode) {
    TArc* a = SegmentPuisArc({20, 30});
    ASSERT_NE(a, nullptr);
    struct Cas {
        const char* nom;
        int mode;
        TPoint de;
        TPoint vers;
        float rayon;
        float angle;
        TPointf fin;
        int bips;
    };
    const Cas cas[] = {
        {"circle through the handle", ArcRayonAngle, {20, 30}, {10, 40}, 10, Pi / 2, {10, 40}, 0},
        {"radius, the angle kept", ArcRayon, {10, 40}, {40, 30}, 20, Pi / 2, {20, 50}, 0},
        {"angle, the radius kept", ArcAngle, {20, 50}, {60, 30}, 20, Pi, {40, 30}, 0},
        {"onto the tangent line", ArcRayonAngle, {40, 30}, {0, 60}, 20, Pi, {40, 30}, 1},
        {"back off it", ArcRayonAngle, {40, 30}, {-10, 40}, 10, -Pi / 2, {-10, 40}, 0},
    };
    for (const Cas& c : cas) {
        a->TypeArc = c.mode;
        TInteractionSeam::ClearRecords();
        Glisse(c.de.x, c.de.y, c.vers.x, c.vers.y);
        EXPECT_EQ(TFenDessin::pEltCourant, a) << c.nom;
        EXPECT_NEAR(a->Rayon, c.rayon, 1e-3f) << c.nom;
        EXPECT_NEAR(a->Angle, c.angle, 1e-5f) << c.nom;
        EXPECT_TRUE(Pres(a->Getp2Param(), c.fin)) << c.nom;
        EXPECT_EQ(Bips(), c.bips) << c.nom;
        EXPECT_EQ(a->EtatArc, 1) << c.nom;
        // The time is brought up to date on release.
        EXPECT_NEAR(a->Gett2Param(), (20 + c.rayon * std::fabs(c.angle)) / 0.4f, 0.01f) << c.nom;
    }
}

TEST_F(ConstructionArcs, AChainOfSegmentsArcsAndARevoArc) {
    Commande(CM_SEGMENT);
    Clic(-50, 10);
    Bouge(-50, 30);
    Clic(-50, 30);
    Bouge(-45, 40);
    Commande(CM_ARC);
    Bouge(-30, 30);
    Clic(-30, 30);
    Bouge(-25, 20);
    Commande(CM_SEGMENT);
    Bouge(-30, 10);
    Clic(-30, 10);
    Bouge(-25, 5);
    Commande(CM_ARCREVO);
    EXPECT_EQ(Statut(), "- Arc Révo-");
    Bouge(-10, 10);
    Clic(-10, 10);
    Echap();

    ASSERT_EQ(TabLElt[0].nbNoeud(), 5);
    EXPECT_NE(dynamic_cast<TPt*>(Elt(0, 0)), nullptr);
    EXPECT_EQ(typeid(*Elt(0, 1)), typeid(TSegment));
    EXPECT_EQ(typeid(*Elt(0, 2)), typeid(TArc));
    EXPECT_EQ(typeid(*Elt(0, 3)), typeid(TSegment));
    ASSERT_EQ(typeid(*Elt(0, 4)), typeid(TArcRevo));
    // A half turn clockwise, the way down, a half turn counter-clockwise: up again.
    const TPointf bouts[] = {{-50, 10}, {-50, 30}, {-30, 30}, {-30, 10}, {-10, 10}};
    const TVect sorties[] = {{0, 1}, {0, 20}, {0, -10}, {0, -20}, {0, 10}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Pres(Bout(0, i), bouts[i])) << i;
        EXPECT_EQ(Elt(0, i)->GetVDir(), sorties[i]) << i;
        EXPECT_EQ(Elt(0, i)->pFen, Feuille(1)) << i;
    }
    EXPECT_FLOAT_EQ(ArcEn(0, 2)->Angle, Pi);
    EXPECT_FLOAT_EQ(ArcEn(0, 4)->Angle, -Pi);
    EXPECT_TRUE(ArcEn(0, 4)->Sens);
    // The Révo kite keeps the heading of the element it follows: a segment has none.
    EXPECT_EQ(static_cast<TArcRevo*>(Elt(0, 4))->AngleRevo, 0.0f);
    EXPECT_NEAR(Elt(0, 4)->Gett2Param(), (40 + 20 * Pi) / 0.4f, 0.05f);

    // After a Révo segment the Révo arc takes its heading.
    AjouteCV();
    Commande(CM_SEGMENTREVO);
    Clic(50, 10);
    Bouge(50, 30);
    Clic(50, 30);
    static_cast<TSegRevo*>(Elt(1, 1))->SetAngleRevo(270);
    Bouge(55, 40);
    Commande(CM_ARCREVO);
    Bouge(70, 30);
    Clic(70, 30);
    Echap();
    ASSERT_EQ(TabLElt[1].nbNoeud(), 3);
    ASSERT_EQ(typeid(*Elt(1, 2)), typeid(TArcRevo));
    EXPECT_EQ(static_cast<TArcRevo*>(Elt(1, 2))->AngleRevo, -90.0f);

    // The sheet shows each arc on the side it turns to (away from the axes and the grid dots).
    QApplication::processEvents();
    const QImage image = Ecran()->grab().toImage();
    const TColor noir = TabLElt[0].Couleur;
    TClientDC dc(*Active());
    Active()->SetEchelle(dc);
    auto encre = [&](float x, float y) {
        const TPoint p = Active()->LPtoDP(TPointf(x, y));
        int n = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                n += image.pixel(p.x + dx, p.y + dy) == qRgb(noir.Red(), noir.Green(), noir.Blue());
        return n;
    };
    const float d = 10 / std::sqrt(2.0f);
    // The first half turn passes above its centre (-40, 30), the Révo arc below its own (-20, 10).
    EXPECT_GT(encre(-40 - d, 30 + d), 0);
    EXPECT_GT(encre(-40 + d, 30 + d), 0);
    EXPECT_EQ(encre(-40 - d, 30 - d), 0);
    EXPECT_EQ(encre(-40 + d, 30 - d), 0);
    EXPECT_GT(encre(-20 - d, 10 - d), 0);
    EXPECT_GT(encre(-20 + d, 10 - d), 0);
    EXPECT_EQ(encre(-20 - d, 10 + d), 0);
    EXPECT_EQ(encre(-20 + d, 10 + d), 0);
}

} // namespace
