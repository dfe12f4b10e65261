#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "elements/T540.h"
#include "elements/TArc.h"
#include "elements/TAxel.h"
#include "elements/TPose.h"
#include "elements/TPt.h"
#include "elements/TRot.h"
#include "elements/TSegment.h"
#include "elements/TStop.h"
#include "tests/elements/EltFixture.h"

namespace {

// The kinds performed in place, on sheet 1 of the element tests: logical (x, y) at device
// (4 (x + 100), 4 (100 - y)).
class SurPlace : public EltFixture {
protected:
    // Building an element with a list does not insert it; Append does. Elements built without
    // Place, such as copies, keep their own point because they have no predecessor.
    template <class T, class... Args> T* Place(int cv, TPoint p, Args... args) {
        auto* e = new T(p, &feuille, nullptr, &TabLElt[cv], args...);
        TabLElt[cv].Append(e);
        return e;
    }
    // A start point, then a segment ending at fin.
    TSegment* Trajet(int cv, TPoint fin, float t = 0.0f) {
        // The start point carries the time t; the segment is returned since it is the predecessor
        // that the tests move.
        Place<TPt>(cv, TPoint(0, 0))->Sett2Param(t);
        return Place<TSegment>(cv, fin);
    }
    // One of each kind at the end of kite cv's list, in the order Axel, 540, rotation, stop, landing.
    TElt* PlaceKind(int kind, int cv, TPoint p = TPoint(0, 0)) {
        // The numbers must stay in step with Noms, and the landing must stay last: loops that stop
        // at 4 leave it out, and OnlyTheLandingTakesASpeed picks it out as kind 4.
        switch (kind) {
        case 0:
            return Place<TAxel>(cv, p);
        case 1:
            return Place<T540>(cv, p);
        case 2:
            return Place<TRot>(cv, p, 0.0f);
        case 3:
            return Place<TStop>(cv, p);
        default:
            return Place<TPose>(cv, p);
        }
    }
    static constexpr int NbKinds = 5;
    static constexpr const char* Noms[NbKinds] = {"Axel", "540", "Rot", "Stop", "Pose"};
};

TEST_F(SurPlace, ConstructorsSetTheKindsDefaults) {
    const TPoint p(10, 20);
    TListeCV* cv = &TabLElt[0];
    struct Cas {
        std::unique_ptr<TElt> elt;
        int contrainte;
        float duree;
        bool calculV;
        TPointf point;
    };
    Cas cas[] = {
        {std::make_unique<TAxel>(p, &feuille, nullptr, cv), 5, 110, true, {10, 20}},
        {std::make_unique<TAxel>(p, &feuille, nullptr, cv, true), 5, 110, true, {10, 20}},
        {std::make_unique<T540>(p, &feuille, nullptr, cv), 5, 110, true, {10, 20}},
        {std::make_unique<T540>(p, &feuille, nullptr, cv, true), 5, 110, true, {10, 20}},
        {std::make_unique<TRot>(p, &feuille, nullptr, cv, 30.0f), 5, 100, true, {10, 20}},
        {std::make_unique<TRot>(p, &feuille, nullptr, cv, 30.0f, true), 5, 100, true, {10, 20}},
        {std::make_unique<TStop>(p, &feuille, nullptr, cv), 5, 100, false, {10, 20}},
        {std::make_unique<TStop>(p, &feuille, nullptr, cv, true), 5, 100, false, {10, 20}},
        // The editor's landing is placed on the ground; the copies' keeps its point.
        {std::make_unique<TPose>(p, &feuille, nullptr, cv), 3, 100, false, {10, 2}},
        {std::make_unique<TPose>(p, &feuille, nullptr, cv, true), 3, 100, false, {10, 20}},
    };
    // Braced initializers run in order and each constructor takes the next number, so the cases
    // are numbered 0 to 9 although none is inserted in the list.
    int num = 0;
    for (Cas& c : cas) {
        TElt& e = *c.elt;
        SCOPED_TRACE(typeid(e).name());
        EXPECT_EQ(e.Num, num++);
        EXPECT_EQ(e.Contrainte, c.contrainte);
        EXPECT_EQ(e.Duree, c.duree);
        EXPECT_EQ(e.GetDureeConstante(), c.duree);
        EXPECT_EQ(e.IsCalculV(), c.calculV);
        EXPECT_TRUE(e.SurPlace);
        EXPECT_EQ(e.Getp2Param(), c.point);
        EXPECT_EQ(e.t.GetParam(), 0.0f);
        EXPECT_FLOAT_EQ(e.GetV(), 0.4f);
        EXPECT_EQ(e.CalculLongueur(), 0.0f);
    }
    // One sample of each kind that has a field of its own: the left side is the default for an
    // Axel and a 540, type 1 for a landing, and a rotation keeps the angle it was given.
    EXPECT_TRUE(static_cast<TAxel&>(*cas[0].elt).Gauche);
    EXPECT_TRUE(static_cast<T540&>(*cas[3].elt).Gauche);
    EXPECT_EQ(static_cast<TRot&>(*cas[5].elt).AngleRevo, 30.0f);
    EXPECT_EQ(static_cast<TPose&>(*cas[9].elt).TypePose, 1);
}

TEST_F(SurPlace, TheManoeuvreFollowsAndMovesThePredecessorsEndPoint) {
    // The landing is left out because it does not take the y of its predecessor. Each kind uses
    // its own kite list, so the paths do not follow one another.
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(Noms[kind]);
        TSegment* seg = Trajet(kind, TPoint(30, 40));
        TElt* e = PlaceKind(kind, kind, TPoint(0, 0));
        // Placed at (0, 0), the element still answers the segment's end; after this read its
        // stored point agrees as well.
        EXPECT_EQ(e->Getp2(), TPointf(30, 40));
        EXPECT_EQ(e->Getp2Param(), TPointf(30, 40));
        seg->Setpp2(TPointf(35, 45));
        EXPECT_EQ(e->Getp2(), TPointf(35, 45));
        // The drag writes both points at once: neither is refreshed by a Getp2 before the two
        // checks.
        e->Setp2Poignee(TPointf(50, 50));
        EXPECT_EQ(seg->Getp2Param(), TPointf(50, 50));
        EXPECT_EQ(e->Getp2Param(), TPointf(50, 50));
        // Dragged with a range, it follows its predecessor rather than moving itself.
        e->Translate(5, 5, true);
        EXPECT_EQ(e->Getp2(), TPointf(50, 50));
    }
}

TEST_F(SurPlace, AChainOfManoeuvresEndsOnThePathBeforeIt) {
    TSegment* seg = Trajet(0, TPoint(30, 40));
    TAxel* axel = Place<TAxel>(0, TPoint(30, 40));
    TStop* stop = Place<TStop>(0, TPoint(30, 40));
    // The segment moves while the Axel's stored point is still the old one: reading the stop does
    // not bring the segment back.
    seg->Setpp2(TPointf(-10, 60));
    EXPECT_EQ(stop->Getp2(), TPointf(-10, 60));
    EXPECT_EQ(seg->Getp2Param(), TPointf(-10, 60));
    // Reading the stop went through the Axel, which brought the Axel's stored point up to date on
    // the way.
    EXPECT_EQ(axel->Getp2Param(), TPointf(-10, 60));
    // Dragging the last one moves the whole chain's point.
    stop->Setp2Poignee(TPointf(5, 5));
    EXPECT_EQ(seg->Getp2Param(), TPointf(5, 5));
    EXPECT_EQ(axel->Getp2Param(), TPointf(5, 5));
    // A landing after the chain comes down from it.
    TPose* pose = Place<TPose>(0, TPoint(0, 0));
    // The x comes from the chain and the y is the ground's 2.7, so the descent from y 5 measures
    // 2.3.
    EXPECT_EQ(pose->Getp2(), TPointf(5, 2.7f));
    EXPECT_FLOAT_EQ(pose->CalculLongueur(), 2.3f);
}

// The element after a manoeuvre starts where the path before it ends now, though nothing read
// the manoeuvre since that path moved; a range read whole (as copies are) then transformed
// element by element in list order, as a paste or a figure's re-anchoring does, still moves each
// point once.
TEST_F(SurPlace, TheNextElementStartsWhereThePathNowEnds) {
    for (int kind = 0; kind < NbKinds; ++kind) {
        SCOPED_TRACE(Noms[kind]);
        ReinitialiseRoutine();
        TSegment* seg = Trajet(0, TPoint(30, 40));
        TElt* e = PlaceKind(kind, 0, TPoint(30, 40));
        e->Getp2();
        TSegment* apres = Place<TSegment>(0, TPoint(60, 40));
        const float bas = kind == 4 ? 2.7f : 0.0f;
        seg->Setpp2(TPointf(20, 80));
        const TPointf depart(20, kind == 4 ? bas : 80);
        EXPECT_EQ(e->Getp2Param(), depart);
        EXPECT_FLOAT_EQ(apres->CalculLongueur(), std::hypot(40.0f, 40.0f - depart.y));
        EXPECT_EQ(apres->GetVDir(), TVect(40, static_cast<int>(40 - depart.y)));

        e->Getp2();
        for (TElt* x : {static_cast<TElt*>(seg), e, static_cast<TElt*>(apres)})
            x->Transforme(TPointf(0, 0), TPointf(5, -10), 552);
        EXPECT_EQ(seg->Getp2Param(), TPointf(25, 70));
        EXPECT_EQ(e->Getp2(), TPointf(25, kind == 4 ? bas : 70));
        EXPECT_EQ(apres->Getp2Param(), TPointf(65, 30));
    }
}

TEST_F(SurPlace, ExitDirections) {
    auto* axel = Place<TAxel>(1, TPoint(0, 0));
    EXPECT_EQ(axel->GetVDir(), TVect(-1, 0));
    axel->Gauche = false;
    EXPECT_EQ(axel->GetVDir(), TVect(1, 0));
    auto* f540 = Place<T540>(1, TPoint(0, 0));
    EXPECT_EQ(f540->GetVDir(), TVect(-1, 0));
    f540->Gauche = false;
    EXPECT_EQ(f540->GetVDir(), TVect(1, 0));

    // A rotation keeps the direction it turns in; a stop and a landing leave straight up.
    Trajet(0, TPoint(30, 40));
    // Gives the path a last direction of (40, 40) minus (30, 40), that is (10, 0), not normalized.
    // The rotation placed next must return it as it is, whatever its own angle.
    Place<TSegment>(0, TPoint(40, 40));
    EXPECT_EQ(Place<TRot>(0, TPoint(0, 0), 90.0f)->GetVDir(), TVect(10, 0));
    EXPECT_EQ(Place<TStop>(0, TPoint(0, 0))->GetVDir(), TVect(0, 1));
    // The same kind now follows the stop and so answers straight up: the direction comes from the
    // element just before, not from the last segment.
    EXPECT_EQ(Place<TRot>(0, TPoint(0, 0), 90.0f)->GetVDir(), TVect(0, 1));
    EXPECT_EQ(Place<TPose>(0, TPoint(0, 0))->GetVDir(), TVect(0, 1));
    // Kite 2 is empty, so the rotation has no predecessor to take a direction from and answers the
    // default vector.
    EXPECT_EQ(Place<TRot>(2, TPoint(0, 0), 90.0f)->GetVDir(), TVect());
}

TEST_F(SurPlace, AnArcAfterAnAxelLeavesHorizontallyTowardItsSide) {
    struct Cas {
        bool gauche;
        TPointf centre;
        TPointf fin;
    } const cas[] = {
        // A quarter turn clockwise: from heading left up to the left, from heading right down.
        {true, {30, 50}, {20, 50}},
        {false, {30, 30}, {40, 30}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.gauche);
        // Both cases build on kite 0; without this the second path would be appended to the first.
        ReinitialiseRoutine();
        Trajet(0, TPoint(30, 40));
        // Inserted, as the editor does, on the point where the segment ends.
        Place<TAxel>(0, TPoint(30, 40))->Gauche = c.gauche;
        auto* arc = Place<TArc>(0, TPoint(0, 0));
        // The last two values are the radius, 10, and the angle, a positive quarter turn, which is
        // clockwise. Leaving (30, 40) toward the left, the centre is 10 above at (30, 50) and the
        // arc ends at (20, 50).
        arc->Set(0, ContrainteVConstante, 0, 0.4f, 10, 3.14159265f / 2);
        const TPointf fin = arc->Getp2();
        EXPECT_NEAR(arc->Centre.x, c.centre.x, 1e-3);
        EXPECT_NEAR(arc->Centre.y, c.centre.y, 1e-3);
        EXPECT_NEAR(fin.x, c.fin.x, 1e-3);
        EXPECT_NEAR(fin.y, c.fin.y, 1e-3);
    }
}

TEST_F(SurPlace, OnlyTheRotationHasAnAngle) {
    Trajet(0, TPoint(0, 0));
    auto* rot = Place<TRot>(0, TPoint(0, 0), 270.0f);
    // GetAngle brings the angle into the range above -180 up to 180, so 270 reads as -90 and -180
    // as 180, while AngleRevo keeps the value it was given.
    EXPECT_EQ(rot->GetAngle(), -90.0f);
    EXPECT_EQ(rot->AngleRevo, 270.0f);
    rot->AngleRevo = -180.0f;
    EXPECT_EQ(rot->GetAngle(), 180.0f);
    for (int kind : {0, 1, 3, 4})
        EXPECT_EQ(PlaceKind(kind, 0)->GetAngle(), 0.0f) << Noms[kind];
}

TEST_F(SurPlace, OnlyTheLandingTakesASpeed) {
    for (int kind = 0; kind < NbKinds; ++kind) {
        SCOPED_TRACE(Noms[kind]);
        Trajet(kind, TPoint(0, 50));
        TElt* e = PlaceKind(kind, kind);
        // The bar is attached directly, because the test sheet's CreeBD answers null.
        e->pBD = new TBDEssai;
        e->SetV(0.9f);
        const bool stocke = kind == 4;
        EXPECT_FLOAT_EQ(e->GetV(), stocke ? 0.9f : 0.4f);
        // The text is the float nearest to 0.9 written with ten significant digits; for the other
        // kinds the bar must not be written at all.
        EXPECT_EQ(static_cast<TBDEssai*>(e->pBD)->V, stocke ? "0.8999999762" : "");
    }
}

TEST_F(SurPlace, PasteModesSwapTheSidesThatTheyMirror) {
    const TPointf o(10, 20);
    const TPointf n(-5, 50);
    struct Cas {
        // The point lies (3, 4) from o. Mode 551 leaves it in place; 552 adds the offset to n,
        // giving (-2, 54); 553 reverses its y, 554 its x and 555 both. An Axel or 540 changes side
        // whenever x is reversed, a landing only when x alone is.
        int mode;
        TPointf point;
        bool axelGauche;    // a left Axel or 540 after the transformation
        int typePoseGauche; // a landing on the left tip after it
    } const cas[] = {
        {551, {13, 24}, true, 2},  {552, {-2, 54}, true, 2},  {553, {-2, 46}, true, 2},
        {554, {-8, 54}, false, 3}, {555, {-8, 46}, false, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mode);
        ReinitialiseRoutine();
        Place<TPt>(0, TPoint(13, 24));
        auto* axel = Place<TAxel>(0, TPoint(13, 24));
        auto* f540 = Place<T540>(0, TPoint(13, 24));
        auto* rot = Place<TRot>(0, TPoint(13, 24), 75.0f);
        auto* stop = Place<TStop>(0, TPoint(13, 24));
        auto* pose = Place<TPose>(0, TPoint(13, 24), true);
        pose->TypePose = 2;
        // A second path holds a landing of the default type 1, which no mode may change.
        Place<TPt>(1, TPoint(13, 40));
        auto* deux = Place<TPose>(1, TPoint(13, 40), true);
        axel->pBD = new TBDEssai;
        pose->pBD = new TBDEssai;
        for (TElt* e : {static_cast<TElt*>(axel), static_cast<TElt*>(f540), static_cast<TElt*>(rot),
                        static_cast<TElt*>(stop), static_cast<TElt*>(pose), static_cast<TElt*>(deux)})
            e->Transforme(o, n, c.mode);
        EXPECT_EQ(axel->Gauche, c.axelGauche);
        EXPECT_EQ(f540->Gauche, c.axelGauche);
        EXPECT_EQ(rot->AngleRevo, 75.0f);
        EXPECT_EQ(pose->TypePose, c.typePoseGauche);
        EXPECT_EQ(deux->TypePose, 1);
        // The point moves as every kind's does, the landing's staying on the ground.
        for (TElt* e : {static_cast<TElt*>(axel), static_cast<TElt*>(f540), static_cast<TElt*>(rot),
                        static_cast<TElt*>(stop)})
            EXPECT_EQ(e->Getp2Param(), c.point) << typeid(*e).name();
        EXPECT_EQ(pose->Getp2Param(), TPointf(c.point.x, 2.7f));
        auto& bdAxel = *static_cast<TBDEssai*>(axel->pBD);
        auto& bdPose = *static_cast<TBDEssai*>(pose->pBD);
        if (c.axelGauche) {
            // Uses count rather than the index operator, which would add an empty entry for a
            // field that was never written.
            EXPECT_EQ(bdAxel.Champs.count(508), 0u);
        } else {
            EXPECT_EQ(bdAxel.Champs[508], "Droite");
            EXPECT_EQ(bdAxel.Champs[509], "110");
        }
        EXPECT_EQ(bdPose.Champs.count(512), c.mode == 554 ? 1u : 0u);
        if (c.mode == 554)
            EXPECT_EQ(bdPose.Champs[512], "p. droite");
        axel->CloseBD();
        pose->CloseBD();
    }
}

TEST_F(SurPlace, TheLandingComesDownToTheGroundBelowItsPredecessor) {
    TSegment* seg = Trajet(0, TPoint(20, 60));
    auto* pose = Place<TPose>(0, TPoint(0, 0));
    EXPECT_EQ(pose->Getp2(), TPointf(20, 2.7f));
    // The descent is vertical: 60 minus 2.7. The fixed duration of 100 comes on top of it and does
    // not depend on the height.
    EXPECT_FLOAT_EQ(pose->CalculLongueur(), 57.3f);
    EXPECT_EQ(pose->GetDureeConstante(), 100.0f);

    // Dragged, only the x of the predecessor's end point follows.
    pose->Setp2Poignee(TPointf(30, 45));
    EXPECT_EQ(pose->Getp2Param(), TPointf(30, 2.7f));
    // The segment takes the dragged x but keeps its own y of 60, so dragging a landing cannot
    // lower the path before it.
    EXPECT_EQ(seg->Getp2Param(), TPointf(30, 60));

    // First of a dragged range it moves sideways with its predecessor; further in, not at all.
    pose->Translate(4, 9, true);
    EXPECT_EQ(pose->Getp2Param(), TPointf(34, 2.7f));
    EXPECT_EQ(seg->Getp2Param(), TPointf(34, 60));
    pose->Translate(4, 9, false);
    EXPECT_EQ(pose->Getp2Param(), TPointf(34, 2.7f));
    EXPECT_EQ(seg->Getp2Param(), TPointf(34, 60));

    // On its own landing point it has no length.
    seg->Setpp2(TPointf(34, 2.7f));
    EXPECT_EQ(pose->CalculLongueur(), 0.0f);
}

TEST_F(SurPlace, AConstantSpeedLandingFliesItsDescentThenStaysOnTheGround) {
    // Read from a file, the landing stands at y 2 until its predecessor gives its point.
    TPt* depart = Place<TPt>(0, TPoint(20, 60));
    depart->Sett2Param(1000);
    auto* pose = Place<TPose>(0, TPoint(20, 2));
    // At the default speed of 0.4 the descent lasts 57.3 / 0.4 = 143.25, and the landing then
    // stays 100 on the ground: it ends at 1243.25.
    EXPECT_FLOAT_EQ(pose->Gett2(), 1000 + 57.3f / 0.4f + 100);
    // A fixed time after it gives the run its speed.
    auto* stop = Place<TStop>(0, TPoint(0, 0));
    stop->Contrainte = ContrainteTemps;
    stop->Sett2Param(1500);
    // Of the 500 between the two fixed times, the durations of the landing and the stop take 100
    // each, leaving 300. The speed comes from the length cut to 57, so it is 0.19 and the descent
    // of 57.3 lasts about 301.58, ending near 1401.58.
    EXPECT_FLOAT_EQ(pose->Gett2(), 1000 + 57.3f / (57 / 300.0f) + 100);
    // An Axel after it ends its fixed duration later.
    auto* axel = new TAxel(TPoint(0, 0), &feuille, nullptr, &TabLElt[0]);
    TabLElt[0].Insere(axel, stop);
    // Compared with the landing's time read afresh, not with the figure above: the Axel's 110 now
    // shares the time before 1500.
    EXPECT_FLOAT_EQ(axel->Gett2(), pose->Gett2() + 110);
}

TEST_F(SurPlace, InvalidationReachesOneElementFurtherOnEachSideAskedFor) {
    // Index 2 is the Axel's place in the list and stays null, so the loops below must skip it.
    TEltEssai* e[5] = {};
    e[0] = Depart(0);
    e[1] = Ajoute(0, TPoint(10, 10), ContrainteTemps);
    auto* axel = Place<TAxel>(0, TPoint(0, 0));
    e[3] = Ajoute(0, TPoint(20, 10), ContrainteTemps);
    e[4] = Ajoute(0, TPoint(30, 10), ContrainteTemps);
    // sens picks the side: 0 before, 1 after, 2 both, 3 neither. On a chosen side two elements are
    // reached, and voisins makes no difference in these rows.
    struct Cas {
        bool voisins;
        int sens;
        int invalides[5];
    } const cas[] = {
        {false, 2, {1, 1, 0, 1, 1}}, {true, 2, {1, 1, 0, 1, 1}}, {true, 1, {0, 0, 0, 1, 1}},
        {false, 0, {1, 1, 0, 0, 0}}, {true, 3, {0, 0, 0, 0, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.voisins << " " << c.sens);
        for (TEltEssai* x : {e[0], e[1], e[3], e[4]})
            x->Invalidations = 0;
        feuille.Invalides.clear();
        axel->Invalid(dc, c.voisins, c.sens);
        for (int i : {0, 1, 3, 4})
            EXPECT_EQ(e[i]->Invalidations, c.invalides[i]) << "element " << i;
        ASSERT_FALSE(feuille.Invalides.empty());
        // (10, 10) lies at device (440, 360).
        EXPECT_EQ(feuille.Invalides[0], TRect(429, 353, 451, 367));
    }
    // Out of its kite list, nothing.
    feuille.Invalides.clear();
    // The copy is built for the list but not inserted in it, and the test owns it.
    std::unique_ptr<TElt> copie(axel->Copie(&TabLElt[0], false));
    copie->Invalid(dc, true, 2);
    EXPECT_TRUE(feuille.Invalides.empty());
}

TEST_F(SurPlace, ScreenRectanglesAndHitTests) {
    // (30, 40) lies at device (520, 240).
    for (int kind = 0; kind < 4; ++kind) {
        Trajet(kind, TPoint(30, 40));
        PlaceKind(kind, kind);
    }
    const TRect attendus[] = {
        {509, 233, 531, 247}, {509, 233, 531, 247}, {509, 229, 531, 251}, {511, 231, 529, 249}};
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(Noms[kind]);
        // Index 2 because Trajet put the start point and the segment at 0 and 1.
        TElt* e = static_cast<TElt*>(TabLElt[kind].GetPt(2));
        EXPECT_EQ(e->GetRectEcran(dc), attendus[kind]);
        // Without a path of its own, the element is hit only through its end point, by Clicp2.
        EXPECT_FALSE(e->Clic(dc, 1, TPoint(520, 240)));
        EXPECT_TRUE(e->Clicp2(dc, 1, TPoint(520, 240)));
    }

    // The landing from (30, 40) down to device (520, 389), its foot on the ground at (520, 400).
    Trajet(4, TPoint(30, 40));
    auto* pose = Place<TPose>(4, TPoint(0, 0));
    // The sheet's y 2.7 falls at 4 x 97.3 = 389.2, cut to 389, but the rectangle goes on to the
    // ground line at 400. It has a margin of 13 on each side and 1 at the top and bottom.
    EXPECT_EQ(pose->GetRectEcran(dc), TRect(507, 239, 533, 401));
    struct Cas {
        TPoint p;
        int feuille;
        bool touche;
    } const cas[] = {
        {{520, 300}, 1, true}, {{525, 300}, 1, true},  {{526, 300}, 1, false}, {{520, 239}, 1, false},
        {{520, 389}, 1, true}, {{520, 395}, 1, false}, {{520, 300}, 2, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(pose->Clic(dc, c.feuille, c.p), c.touche) << c.p.x << "," << c.p.y;

    // A short descent, or one climbing from below the ground, still holds the triangle standing
    // on the ground.
    TElt* seg = pose->GetEltPrecedent();
    seg->Setpp2(TPointf(30, 3));
    EXPECT_EQ(pose->GetRectEcran(dc), TRect(507, 373, 533, 401));
    seg->Setpp2(TPointf(30, -5));
    // The path now ends at device y 4 x 105 = 420, below the ground line, so the bottom moves to
    // 421 while the triangle still sets the top.
    EXPECT_EQ(pose->GetRectEcran(dc), TRect(507, 373, 533, 421));
}

TEST_F(SurPlace, SetStoresTheValuesAndRefreshesAnOpenBar) {
    Trajet(0, TPoint(0, 50));
    auto* axel = Place<TAxel>(0, TPoint(0, 0));
    auto* f540 = Place<T540>(0, TPoint(0, 0));
    auto* rot = Place<TRot>(0, TPoint(0, 0), 0.0f);
    auto* stop = Place<TStop>(0, TPoint(0, 0));
    auto* pose = Place<TPose>(0, TPoint(0, 0));
    for (TElt* e : {static_cast<TElt*>(axel), static_cast<TElt*>(f540), static_cast<TElt*>(rot),
                    static_cast<TElt*>(stop), static_cast<TElt*>(pose)})
        e->pBD = new TBDEssai;
    // The first argument, 99, must not become the element's number; the loop at the end checks
    // that.
    axel->Set(99, 2, 150.0f, false, 120.5f);
    f540->Set(99, 5, 250.0f, true, 90.0f);
    rot->Set(99, 2, 300.0f, 80.0f, 370.5f);
    stop->Set(99, 5, 400.0f, 50.0f);
    pose->Set(99, 2, 500.0f, 60.25f, 3);

    EXPECT_EQ(axel->Contrainte, 2);
    EXPECT_EQ(axel->Gett2Param(), 150.0f);
    EXPECT_FALSE(axel->Gauche);
    EXPECT_EQ(axel->Duree, 120.5f);
    EXPECT_TRUE(f540->Gauche);
    EXPECT_EQ(f540->Contrainte, 5);
    EXPECT_EQ(rot->Duree, 80.0f);
    EXPECT_EQ(rot->AngleRevo, 370.5f);
    EXPECT_EQ(stop->Duree, 50.0f);
    EXPECT_EQ(pose->Duree, 60.25f);
    EXPECT_EQ(pose->TypePose, 3);

    // The whole map is compared, so a field written by mistake fails too. Durations are cut to
    // whole numbers except the landing's 60.25. The rotation shows its angle twice: 370.5 as 370,
    // and wrapped to 10.
    struct Attendu {
        TElt* e;
        std::map<int, std::string> champs;
    } const attendus[] = {
        {axel, {{508, "Droite"}, {509, "120"}}},         {f540, {{508, "Gauche"}, {509, "90"}}},
        {rot, {{509, "80"}, {510, "370"}, {521, "10"}}}, {stop, {{509, "50"}}},
        {pose, {{509, "60.25"}, {512, "p. droite"}}},
    };
    // Numbers 0 and 1 went to the start point and the segment.
    int num = 2;
    for (const Attendu& a : attendus) {
        auto* bd = static_cast<TBDEssai*>(a.e->pBD);
        EXPECT_EQ(bd->Champs, a.champs) << a.e->Num;
        // One Set must refresh the constraint exactly once.
        EXPECT_EQ(bd->MisesAJourContrainte, 1) << a.e->Num;
        EXPECT_EQ(bd->T, std::to_string(static_cast<int>(a.e->Gett2Param())));
        EXPECT_EQ(a.e->Num, num++); // the number passed is ignored
    }
}

TEST_F(SurPlace, CopiesKeepKindTimingAndOwnFieldsAtTruncatedEnds) {
    TPt* depart = Place<TPt>(0, TPoint(0, 0));
    auto* axel = Place<TAxel>(0, TPoint(0, 0));
    // The values set here differ from the constructors' defaults, left side and landing type 1, so
    // a copy that forgot them would be noticed.
    axel->Gauche = false;
    auto* f540 = Place<T540>(0, TPoint(0, 0));
    f540->Gauche = false;
    auto* rot = Place<TRot>(0, TPoint(0, 0), 190.0f);
    auto* stop = Place<TStop>(0, TPoint(0, 0));
    auto* pose = Place<TPose>(0, TPoint(0, 0));
    pose->TypePose = 2;
    TElt* sources[] = {axel, f540, rot, stop, pose};
    for (TElt* s : sources) {
        s->Contrainte = 2;
        s->Sett2Param(123.5f);
        s->Duree = 42.5f;
    }
    pose->SetV(0.9f);
    // The start moves after the elements last read their point: copies take the point they
    // stand on now.
    depart->Setp2Param(TPointf(10.7f, -3.2f));
    for (TElt* s : sources) {
        SCOPED_TRACE(typeid(*s).name());
        // The copies' points are truncated toward zero: (10.7, -3.2) gives (10, -3), and the
        // landing's y of 2.7 gives 2.
        const TPointf point = s == pose ? TPointf(10, 2) : TPointf(10, -3);
        std::unique_ptr<TElt> copie(s->Copie(&TabLElt[1], true));
        EXPECT_EQ(typeid(*copie), typeid(*s));
        EXPECT_EQ(copie->Getp2Param(), point);
        EXPECT_EQ(copie->Num, s->Num);
        EXPECT_EQ(copie->Contrainte, 2);
        EXPECT_EQ(copie->Gett2Param(), 123.5f);
        EXPECT_EQ(copie->GetV(), s->GetV());
        EXPECT_EQ(copie->Duree, 42.5f);
        EXPECT_TRUE(copie->SurPlace);
        EXPECT_EQ(copie->pListeCV, &TabLElt[1]);
        // pListeCV already names the list the copy is meant for, but GetpListe stays null until
        // the copy is inserted.
        EXPECT_EQ(copie->GetpListe(), nullptr);
        // Not inserted, it keeps its own point.
        EXPECT_EQ(copie->Getp2(), point);
    }
    // The same fields must be copied when the number is not kept. The stop is left out here, as it
    // has no field of its own to compare.
    std::unique_ptr<TElt> c0(axel->Copie(&TabLElt[1], false));
    std::unique_ptr<TElt> c1(f540->Copie(&TabLElt[1], false));
    std::unique_ptr<TElt> c2(rot->Copie(&TabLElt[1], false));
    std::unique_ptr<TElt> c4(pose->Copie(&TabLElt[1], false));
    EXPECT_FALSE(static_cast<TAxel&>(*c0).Gauche);
    EXPECT_FALSE(static_cast<T540&>(*c1).Gauche);
    EXPECT_EQ(static_cast<TRot&>(*c2).AngleRevo, 190.0f);
    EXPECT_EQ(static_cast<TPose&>(*c4).TypePose, 2);
    EXPECT_FLOAT_EQ(c4->GetV(), 0.9f);
}

} // namespace
