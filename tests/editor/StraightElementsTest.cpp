/*
 * Checks start points, segments, skids and Révo segments on a drawing sheet: their values,
 * geometry, picking, moves, copies and the pixels they paint on screen and on paper. Ajoute and
 * Trait build chains in the kite lists of TabLElt, where an element starts at the end of the one
 * appended before it, so the order of calls shapes the geometry. Hit tests and screen rectangles
 * go through the fixture's dc, while painting goes to a QImage whose pixels At, Count and Bounds
 * read back. TFenDessin::pEltCourant and TFenDessin::Imp are static and steer the painting, so a
 * test sets them before it paints.
 */
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "editor/TFenDessin.h"
#include "editor/TImpression.h"
#include "elements/TDerapage.h"
#include "elements/TPt.h"
#include "elements/TSegRevo.h"
#include "elements/TSegment.h"
#include "model/Routine.h"
#include "tests/editor/FeuilleFixture.h"
#include "support/WinPrinters.h"
#include "tests/elements/CouchesPeinture.h"
#include "tests/elements/EltsEssai.h"

namespace {


// Expected values are mostly device pixels, with 4 pixels to a logical unit. Points given to
// Logique must be multiples of 4, or the integer division moves them.
class StraightElements : public FeuilleFixture {
protected:
    // dc needs the sheet's mapping before a test hands it to Clic or GetRectEcran, hence the base
    // set-up first and the scale after it.
    void SetUp() override {
        FeuilleFixture::SetUp();
        feuille.SetEchelle(dc);
    }

    // The logical point shown at a device point (multiples of 4).
    static TPoint Logique(int dx, int dy) { return TPoint(dx / 4 - 112, 102 - dy / 4); }

    // Builds the element for kite cv and appends it to that kite's list, so its predecessor is
    // whatever was appended there last. Extra arguments, such as the Révo angle, go to the end of
    // the constructor call.
    template <class T, class... Args> T* Ajoute(int cv, TPoint p, Args... args) {
        auto* e = new T(p, &feuille, nullptr, &TabLElt[cv], args...);
        TabLElt[cv].Append(e);
        return e;
    }
    // A start point and a segment, a skid or a Révo segment between two device points.
    template <class T, class... Args> T* Trait(int cv, TPoint ds, TPoint de, Args... args) {
        // The start point has to go in first: it becomes the predecessor, and its end is where the
        // trait begins.
        Ajoute<TPt>(cv, Logique(ds.x, ds.y));
        return Ajoute<T>(cv, Logique(de.x, de.y), args...);
    }

    // The elements painted on a white image as the sheet paints them: after SetEchelle.
    QImage Peint(std::initializer_list<std::pair<TElt*, bool>> elements) {
        QImage image(W, H, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The inner scope ends the painter before the image is returned and its pixels are
            // read.
            QPainter painter(&image);
            TDC pdc(painter, TSize(W, H));
            feuille.SetEchelle(pdc);
            for (auto [e, enSelection] : elements) {
                // The 1 is the sheet number: an element attached to another sheet paints nothing
                // here.
                e->Paint(pdc, 1, enSelection);
                // Every kind leaves the sheet mapping as it found it.
                EXPECT_EQ(pdc.GetMapMode(), MM_ANISOTROPIC);
                EXPECT_EQ(pdc.GetWindowOrg(), feuille.OrigineFenetre);
            }
        }
        return image;
    }

    // Rebuilds the colour from its three channels so that it compares directly with a kite's
    // Couleur; the alpha byte is left out.
    static TColor At(const QImage& image, int x, int y) {
        const QRgb rgb = image.pixel(x, y);
        return TColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
    }
    // Counts exact matches only, so a blended shade would not be counted. The right and bottom
    // edges of the zone are excluded: TRect(100, 200, 301, 201) is one row of 201 pixels.
    static int Count(const QImage& image, const TColor& c, const TRect& zone) {
        int n = 0;
        for (int y = zone.top; y < zone.bottom; ++y)
            for (int x = zone.left; x < zone.right; ++x)
                n += At(image, x, y) == c;
        return n;
    }
    // The smallest rectangle holding every pixel of colour c, right and bottom excluded. The box
    // starts inverted so that the first match sets all four sides: a lone pixel at (5, 7) gives
    // (5, 7, 6, 8). With no match the inverted box (W, H, -1, -1) comes back.
    static TRect Bounds(const QImage& image, const TColor& c) {
        TRect box(W, H, -1, -1);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (At(image, x, y) == c)
                    box = TRect(std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                                std::max(box.bottom, y + 1));
        return box;
    }

    // Used for hit tests and screen rectangles; Peint makes its own device context over the image.
    TDC dc{TSize(W, H)};
};

// The braces build the elements from left to right, so Num must equal the index. It counts up at
// construction, since none of these elements is appended to the list.
TEST_F(StraightElements, ConstructorsSetTheKindsDefaults) {
    TPoint p(10, 20);
    TListeCV* cv = &TabLElt[0];
    std::unique_ptr<TElt> elts[] = {
        std::make_unique<TPt>(p, &feuille, nullptr, cv),
        std::make_unique<TPt>(p, &feuille, nullptr, cv, true),
        std::make_unique<TSegment>(p, &feuille, nullptr, cv),
        std::make_unique<TSegment>(p, &feuille, nullptr, cv, true),
        std::make_unique<TSegRevo>(p, &feuille, nullptr, cv, 30.0f),
        std::make_unique<TSegRevo>(p, &feuille, nullptr, cv, 30.0f, true),
        std::make_unique<TDerapage>(p, &feuille, nullptr, cv),
        std::make_unique<TDerapage>(p, &feuille, nullptr, cv, true),
    };
    // Same order as elts, where each kind comes in a pair, without and with the trailing true:
    // start points begin at 2, the other kinds at 3, and the flag changes neither.
    const int contraintes[] = {2, 2, 3, 3, 3, 3, 3, 3};
    for (int i = 0; i < 8; ++i) {
        TElt& e = *elts[i];
        EXPECT_EQ(e.Num, i);
        EXPECT_EQ(e.Contrainte, contraintes[i]) << i;
        EXPECT_EQ(e.Getp2Param(), TPointf(10, 20));
        EXPECT_EQ(e.t.GetParam(), 0.0f);
        EXPECT_FLOAT_EQ(e.GetV(), 0.4f);
        EXPECT_EQ(e.GetDureeConstante(), 0.0f);
        // Opening a bar is harmless until the pane builds them.
        e.OpenBD();
        EXPECT_EQ(e.pBD, nullptr);
    }
    // Element 5 is the Révo segment built with the trailing flag, which must not disturb the angle
    // given before it.
    EXPECT_EQ(static_cast<TSegRevo&>(*elts[5]).AngleRevo, 30.0f);
}

// Each element gets a TBDEssai as its bar, which records what Set pushes to it. Set must both
// store the values and refresh the bar.
TEST_F(StraightElements, SetStoresTheValuesAndRefreshesAnOpenBar) {
    auto* pt = Ajoute<TPt>(0, TPoint(0, 0));
    auto* seg = Ajoute<TSegment>(0, TPoint(10, 0));
    auto* revo = Ajoute<TSegRevo>(0, TPoint(20, 0), 0.0f);
    auto* der = Ajoute<TDerapage>(0, TPoint(30, 0));
    for (TElt* e :
         {static_cast<TElt*>(pt), static_cast<TElt*>(seg), static_cast<TElt*>(revo), static_cast<TElt*>(der)})
        e->pBD = new TBDEssai;

    pt->Set(99, 2, 150.0f);
    seg->Set(99, 2, 250.5f, 0.7f);
    // 370 is stored as given: wrapping belongs to GetAngle and not to Set.
    revo->Set(99, 3, 300.0f, 0.25f, 370.0f);
    der->Set(99, 2, 400.0f, 0.5f);

    EXPECT_EQ(pt->Gett2Param(), 150.0f);
    EXPECT_EQ(seg->Contrainte, 2);
    EXPECT_EQ(seg->Gett2Param(), 250.5f);
    EXPECT_EQ(seg->GetV(), 0.7f);
    EXPECT_EQ(revo->Contrainte, 3);
    EXPECT_EQ(revo->GetV(), 0.25f);
    EXPECT_EQ(revo->AngleRevo, 370.0f);
    EXPECT_EQ(der->GetV(), 0.5f);
    int num = 0;
    for (TElt* e : {static_cast<TElt*>(pt), static_cast<TElt*>(seg), static_cast<TElt*>(revo),
                    static_cast<TElt*>(der)}) {
        auto* bd = static_cast<TBDEssai*>(e->pBD);
        // Exactly one refresh per Set: a second one would fail here as surely as a missing one.
        EXPECT_EQ(bd->MisesAJourContrainte, 1) << e->Num;
        // The bar shows the time without its fraction: the segment's 250.5 reads "250".
        EXPECT_EQ(bd->T, std::to_string(static_cast<int>(e->Gett2Param())));
        EXPECT_EQ(e->Num, num++); // the number passed is ignored
    }
    EXPECT_FALSE(static_cast<TBDEssai*>(seg->pBD)->V.empty());
    // The four-value Set of a segment stays reachable on a Révo segment and leaves the angle.
    revo->Set(0, 2, 320.0f, 0.3f);
    EXPECT_EQ(revo->AngleRevo, 370.0f);
}

// Each kind sits in its own list behind a start point at the origin, so length and direction
// depend on its own end alone.
TEST_F(StraightElements, LengthAndExitDirection) {
    auto* pt = Ajoute<TPt>(0, TPoint(0, 0));
    EXPECT_EQ(pt->CalculLongueur(), 0.0f);
    EXPECT_EQ(pt->GetVDir(), TVect(0, 1));
    Ajoute<TPt>(1, TPoint(0, 0));
    Ajoute<TPt>(2, TPoint(0, 0));
    TElt* elts[] = {Ajoute<TSegment>(0, TPoint(0, 0)), Ajoute<TDerapage>(1, TPoint(0, 0)),
                    Ajoute<TSegRevo>(2, TPoint(0, 0), 90.0f)};

    struct Case {
        TPointf fin;
        float longueur;
        TVect direction;
    };
    // Length keeps the fractions, while direction is cut toward zero: an end at (10.7, -3.9) gives
    // (10, -3). The third case is therefore (0, 0) although its length is not zero; the fallback
    // to the predecessor is for an end exactly on its start.
    const Case cases[] = {
        {{10.7f, -3.9f}, std::hypot(10.7f, -3.9f), {10, -3}},
        {{-3.0f, 4.0f}, 5.0f, {-3, 4}},
        {{0.5f, -0.3f}, std::hypot(0.5f, 0.3f), {0, 0}}, // shorter than a unit: no direction
        {{0.0f, 0.0f}, 0.0f, {0, 1}},                    // on its start: the start point's heading
    };
    for (TElt* e : elts) {
        for (const Case& c : cases) {
            e->Setp2Param(c.fin);
            EXPECT_FLOAT_EQ(e->CalculLongueur(), c.longueur) << e->Num << " to " << c.fin.x << "," << c.fin.y;
            EXPECT_EQ(e->GetVDir(), c.direction) << e->Num << " to " << c.fin.x << "," << c.fin.y;
        }
    }
    // Elements on their start hand the direction back along the chain.
    elts[0]->Setp2Param(TPointf(10, 20));
    // Both new elements end where the segment ends, so they have no length. The Révo segment asks
    // the skid, which asks the segment, whose run from the origin gives (10, 20).
    auto* der = Ajoute<TDerapage>(0, TPoint(10, 20));
    auto* revo = Ajoute<TSegRevo>(0, TPoint(10, 20), 0.0f);
    EXPECT_EQ(der->GetVDir(), TVect(10, 20));
    EXPECT_EQ(revo->GetVDir(), TVect(10, 20));
}

// GetAngle brings the angle back to within half a turn and leaves AngleRevo as it was: 190 reads
// as 190 - 360 = -170.
TEST_F(StraightElements, AngleOfARevoSegmentIsWrapped) {
    auto* revo = Ajoute<TSegRevo>(0, TPoint(0, 0), 190.0f);
    auto* seg = Ajoute<TSegment>(0, TPoint(0, 0));
    EXPECT_EQ(revo->GetAngle(), -170.0f);
    EXPECT_EQ(revo->AngleRevo, 190.0f);
    revo->AngleRevo = -540.5f;
    // Two turns added to -540.5 make 179.5, yet 180 is expected: the result is a whole number of
    // degrees, and a half turn reads 180 rather than -180.
    EXPECT_EQ(revo->GetAngle(), 180.0f);
    EXPECT_EQ(seg->GetAngle(), 0.0f);
}

// The line is hit up to 5 pixels on either side, limit included, and between its two ends, also
// included: (150, 105) touches and (150, 106) does not, (200, 100) touches and (201, 100) does
// not.
TEST_F(StraightElements, StraightHitTest) {
    auto* seg = Trait<TSegment>(0, TPoint(100, 100), TPoint(200, 100));
    auto* der = Trait<TDerapage>(1, TPoint(100, 100), TPoint(200, 100));
    auto* revo = Trait<TSegRevo>(2, TPoint(100, 100), TPoint(200, 100), 0.0f);
    struct Case {
        TPoint p;
        bool touche;
    };
    const Case cases[] = {
        {{150, 105}, true},  {{150, 95}, true},  {{150, 106}, false}, {{150, 94}, false},
        {{201, 100}, false}, {{100, 103}, true}, {{200, 100}, true},  {{99, 100}, false},
    };
    for (TElt* e : {static_cast<TElt*>(seg), static_cast<TElt*>(der), static_cast<TElt*>(revo)}) {
        for (const Case& c : cases)
            EXPECT_EQ(e->Clic(dc, 1, c.p), c.touche) << e->Num << " at " << c.p.x << "," << c.p.y;
        // A point right on the line is still refused when the sheet number passed is not the
        // element's own.
        EXPECT_FALSE(e->Clic(dc, 2, TPoint(150, 100)));
    }
    // A start point is picked by its end point only.
    TElt* pt = seg->GetEltPrecedent();
    EXPECT_FALSE(pt->Clic(dc, 1, TPoint(100, 100)));
    EXPECT_TRUE(pt->Clicp2(dc, 1, TPoint(100, 100)));
    // Two coinciding ends make no line to hit.
    seg->Setp2Param(pt->Getp2Param());
    // The clicked point lies on both ends, so a refusal can come only from the zero length.
    EXPECT_FALSE(seg->Clic(dc, 1, TPoint(100, 100)));
}

// The margins depend on the kind. A segment adds 7 pixels left, above and right and 9 below, so
// 100..200 becomes 93..207 and the bottom 109. A skid adds 10 at the sides, 7 above and 8 below,
// and a start point 5 all round. The Révo segment is drawn from right to left to show that the
// ends are put in order.
TEST_F(StraightElements, ScreenRectanglesWithTheirMargins) {
    auto* seg = Trait<TSegment>(0, TPoint(100, 100), TPoint(200, 100));
    auto* der = Trait<TDerapage>(1, TPoint(100, 100), TPoint(200, 100));
    auto* revo = Trait<TSegRevo>(2, TPoint(200, 100), TPoint(100, 100), 0.0f);
    EXPECT_EQ(seg->GetRectEcran(dc), TRect(93, 93, 207, 109));
    EXPECT_EQ(der->GetRectEcran(dc), TRect(90, 93, 210, 108));
    EXPECT_EQ(revo->GetRectEcran(dc), TRect(93, 93, 207, 109));
    EXPECT_EQ(seg->GetEltPrecedent()->GetRectEcran(dc), TRect(95, 95, 105, 105));

    // Ends in any order, and a line running up.
    seg->Setp2Param(TPointf(Logique(60, 40)));
    EXPECT_EQ(seg->GetRectEcran(dc), TRect(53, 33, 107, 109));
    // Without a predecessor the logical origin stands in for the start: device (448, 408).
    std::unique_ptr<TElt> seul(seg->Copie(&TabLElt[0], false));
    // The usual segment margins apply around that origin: 448 + 7 = 455 and 408 + 9 = 417.
    EXPECT_EQ(seul->GetRectEcran(dc), TRect(53, 33, 455, 417));
}

TEST_F(StraightElements, DraggedRangeMovesRigidlyWithItsFirstStart) {
    auto* pt = Ajoute<TPt>(0, TPoint(0, 0));
    TElt* range[] = {Ajoute<TSegment>(0, TPoint(10, 0)), Ajoute<TDerapage>(0, TPoint(20, 10)),
                     Ajoute<TSegRevo>(0, TPoint(30, 0), 45.0f)};
    bool avecDebut = true;
    for (TElt* e : range) {
        // Only the first call takes the start along. Each later element begins at an end the
        // previous call has already moved, so passing true again would shift that end twice.
        e->Translate(5, -2, avecDebut);
        avecDebut = false;
    }
    EXPECT_EQ(pt->Getp2Param(), TPointf(5, -2));
    EXPECT_EQ(range[0]->Getp2Param(), TPointf(15, -2));
    EXPECT_EQ(range[1]->Getp2Param(), TPointf(25, 8));
    EXPECT_EQ(range[2]->Getp2Param(), TPointf(35, -2));

    // A lone element inside a trajectory takes its start along; a start point never moves itself.
    range[2]->Translate(1, 1, true);
    EXPECT_EQ(range[1]->Getp2Param(), TPointf(26, 9));
    EXPECT_EQ(range[2]->Getp2Param(), TPointf(36, -1));
    pt->Translate(7, 7, true);
    EXPECT_EQ(pt->Getp2Param(), TPointf(5, -2));

    // The move shows in an open bar.
    range[0]->pBD = new TBDEssai;
    // The end stood at (15, -2), so the bar must show 15 - 15 = 0 and -2 + 3 = 1.
    range[0]->Translate(-15, 3, false);
    EXPECT_EQ(static_cast<TBDEssai*>(range[0]->pBD)->X, "0");
    EXPECT_EQ(static_cast<TBDEssai*>(range[0]->pBD)->Y, "1");
}

// Copies through the base class must keep the real kind, the timing and the number, but they
// belong to the list given and not to the source's.
TEST_F(StraightElements, CopiesKeepKindTimingAndAngleAtTruncatedEnds) {
    TElt* sources[] = {Ajoute<TPt>(0, TPoint(0, 0)), Ajoute<TSegment>(0, TPoint(0, 0)),
                       Ajoute<TDerapage>(0, TPoint(0, 0)), Ajoute<TSegRevo>(0, TPoint(0, 0), 190.0f)};
    for (TElt* s : sources) {
        // Fractions of both signs show that the cut goes toward zero: 10.7 becomes 10 and -3.2
        // becomes -3, where rounding down would give -4.
        s->Setp2Param(TPointf(10.7f, -3.2f));
        s->Contrainte = 2;
        s->Sett2Param(123.5f);
        s->SetV(0.9f);
    }
    TListeCV& autre = TabLElt[1];
    for (TElt* s : sources) {
        std::unique_ptr<TElt> copie(s->Copie(&autre, true));
        EXPECT_EQ(typeid(*copie), typeid(*s));
        EXPECT_EQ(copie->Getp2Param(), TPointf(10, -3));
        EXPECT_EQ(copie->Num, s->Num);
        EXPECT_EQ(copie->Contrainte, 2);
        EXPECT_EQ(copie->Gett2Param(), 123.5f);
        EXPECT_EQ(copie->GetV(), 0.9f);
        EXPECT_EQ(copie->pListeCV, &autre);
        EXPECT_EQ(copie->pFen, &feuille);
        EXPECT_EQ(copie->GetpListe(), nullptr);
        // Not inserted: a copy has no predecessor and paints no path.
        EXPECT_EQ(copie->CalculLongueur(), 0.0f);
    }
    // Copie leaves the target list empty: the caller holds the copy and must insert or delete it,
    // here through unique_ptr.
    EXPECT_EQ(autre.nbNoeud(), 0);
    std::unique_ptr<TElt> copie(sources[3]->Copie(&autre, false));
    EXPECT_EQ(static_cast<TSegRevo&>(*copie).AngleRevo, 190.0f);
    EXPECT_EQ(copie->GetAngle(), -170.0f);
}

// The end goes from (12, 30) to (2, 30), while the angle is not part of the geometry being
// transformed and stays at 75.
TEST_F(StraightElements, TransformMovesTheEndAndKeepsTheAngle) {
    auto* revo = Ajoute<TSegRevo>(0, TPoint(12, 30), 75.0f);
    revo->Transforme(TPointf(10, 10), TPointf(0, 50), 553);
    EXPECT_EQ(revo->Getp2Param(), TPointf(2, 30));
    EXPECT_EQ(revo->AngleRevo, 75.0f);
}

// A segment or a skid with no predecessor has no start to draw from, so the whole image must stay
// white even when the element is selected.
TEST_F(StraightElements, FirstOfItsListPaintsNothingButAStartPointPaintsItsSquare) {
    auto* seg = Ajoute<TSegment>(1, Logique(100, 100));
    auto* der = Ajoute<TDerapage>(2, Logique(100, 100));
    EXPECT_EQ(Count(Peint({{seg, false}, {der, true}}), TColor::White, TRect(0, 0, W, H)), W * H);

    auto* pt = Ajoute<TPt>(3, Logique(100, 100));
    const TColor vert = TabLElt[3].Couleur;
    QImage image = Peint({{pt, false}});
    EXPECT_EQ(Bounds(image, vert), TRect(97, 97, 103, 103));
    EXPECT_EQ(At(image, 100, 100), TColor::White);
    // In a selected range it stays white; filled only as the current element, without a handle.
    EXPECT_EQ(At(Peint({{pt, true}}), 100, 100), TColor::White);
    TFenDessin::pEltCourant = pt;
    image = Peint({{pt, false}});
    EXPECT_EQ(Bounds(image, vert), TRect(97, 97, 103, 103));
    // 6 by 6 pixels, all in the kite colour: the square is full and not just outlined.
    EXPECT_EQ(Count(image, vert, TRect(97, 97, 103, 103)), 36);
    // Nothing on another sheet.
    TFenDessin feuille2(nullptr, nullptr, 2);
    pt->SetpFen(&feuille2);
    EXPECT_EQ(Count(Peint({{pt, false}}), vert, TRect(0, 0, W, H)), 0);
}

// The path is solid for an ordinary element and dotted when it is current or selected.
TEST_F(StraightElements, PathPenIsDottedForTheCurrentElementAndTheSelection) {
    auto* seg = Trait<TSegment>(1, TPoint(100, 200), TPoint(300, 200));
    const TColor rouge = TabLElt[1].Couleur;
    const TRect ligne(100, 200, 301, 201);
    EXPECT_EQ(Count(Peint({{seg, false}}), rouge, ligne), 200); // the last pixel is left out
    for (bool courant : {false, true}) {
        TFenDessin::pEltCourant = courant ? seg : nullptr;
        // The selection flag is the opposite of courant, so each pass tests one cause alone. The
        // zone leaves out both ends, away from the handle, and holds 180 pixels; ink between 45
        // and 135 of them proves gaps without fixing the dot pattern.
        const int encre = Count(Peint({{seg, !courant}}), rouge, TRect(110, 200, 290, 201));
        EXPECT_GT(encre, 180 / 4) << courant;
        EXPECT_LT(encre, 180 * 3 / 4) << courant;
    }
}

// The marks sit at the middle of the path: (200, 200) for the Révo segment and (200, 300) for the
// skid.
TEST_F(StraightElements, RevoSilhouetteOnlyWhenCurrentSkidTriangleAlways) {
    auto* revo = Trait<TSegRevo>(1, TPoint(100, 200), TPoint(300, 200), 0.0f);
    auto* der = Trait<TDerapage>(2, TPoint(100, 300), TPoint(300, 300));
    const TColor rouge = TabLElt[1].Couleur;
    const TColor bleu = TabLElt[2].Couleur;

    // Silhouette around (200, 200): wings at y 199..205, a notch at (200, 201).
    QImage image = Peint({{revo, true}, {der, false}});
    // Row 200 is skipped because the path itself runs there. The Révo segment is selected but not
    // current, so no silhouette may show above or below it.
    EXPECT_EQ(Count(image, rouge, TRect(190, 190, 211, 200)) + Count(image, rouge, TRect(190, 201, 211, 211)),
              0);
    // Triangle around (200, 300): outlined, white inside.
    EXPECT_EQ(At(image, 200, 303), TColor::White);
    EXPECT_EQ(At(image, 200, 305), bleu);
    EXPECT_EQ(At(image, 190, 305), bleu);
    EXPECT_EQ(At(image, 200, 295), bleu);
    EXPECT_EQ(Bounds(image, bleu).top, 295);

    // Selection fills the triangle, and so does being the current element without selection,
    // checked next.
    EXPECT_EQ(At(Peint({{der, true}}), 200, 303), bleu);
    TFenDessin::pEltCourant = der;
    EXPECT_EQ(At(Peint({{der, false}}), 200, 303), bleu);

    TFenDessin::pEltCourant = revo;
    image = Peint({{revo, false}});
    EXPECT_EQ(At(image, 197, 202), rouge);
    EXPECT_EQ(At(image, 203, 202), rouge);
    EXPECT_EQ(At(image, 200, 204), TColor::White); // the notch between the wings
    EXPECT_EQ(At(image, 193, 199), rouge);
    EXPECT_EQ(At(image, 207, 199), rouge);
    EXPECT_EQ(At(image, 200, 198), TColor::White);
}

TEST_F(StraightElements, HandleLabelAndSheetChangeAfterThePath) {
    TFenDessin feuille2(nullptr, nullptr, 2);
    auto* courant = Trait<TSegment>(0, TPoint(100, 100), TPoint(200, 100));
    auto* pere = Trait<TDerapage>(1, TPoint(100, 200), TPoint(300, 200));
    auto* sortant = Trait<TSegRevo>(2, TPoint(100, 300), TPoint(300, 300), 0.0f);
    // The element after sortant sits on sheet 2, which is what makes sortant leave the sheet at
    // its end.
    Ajoute<TSegment>(2, TPoint(0, 0))->SetpFen(&feuille2);
    pere->NumSynchro = 7;
    const TColor noir = TabLElt[0].Couleur;
    const TColor rouge = TabLElt[1].Couleur;
    const TColor bleu = TabLElt[2].Couleur;

    QImage image = Peint({{courant, false}, {pere, false}, {sortant, false}});
    // Not current yet, so there is no handle at this end; the same pixel is checked again once it
    // is.
    EXPECT_EQ(At(image, 198, 98), TColor::White);
    // The number 7 above and over the end point, in the kite colour.
    EXPECT_GT(Count(image, rouge, TRect(290, 190, 311, 199)), 3);
    // Leaving the sheet: a white square at the end point.
    EXPECT_EQ(At(image, 297, 297), bleu);
    EXPECT_EQ(At(image, 302, 302), bleu);
    EXPECT_EQ(At(image, 299, 298), TColor::White);

    TFenDessin::pEltCourant = courant;
    pere->NumSynchro = 0;
    image = Peint({{courant, false}, {pere, false}});
    EXPECT_EQ(At(image, 198, 98), noir); // the filled handle
    EXPECT_EQ(At(image, 201, 101), noir);
    EXPECT_EQ(Count(image, rouge, TRect(290, 185, 311, 199)), 0);

    // The current element leaving the sheet keeps its filled handle over the white square.
    TFenDessin::pEltCourant = sortant;
    image = Peint({{sortant, false}});
    // The same pixel was white inside the sheet-change square, so the handle must be painted after
    // it.
    EXPECT_EQ(At(image, 299, 298), bleu);
}

// The current element that is a father and leaves the sheet: the sheet-change square, then the
// handle, then the link number, on screen and on paper. Each layer painted alone on grey shows
// what the whole picture must keep of it.
TEST_F(StraightElements, TheCurrentFathersHandleAndNumberStayWholeOverTheSheetChange) {
    TFenDessin feuille2(nullptr, nullptr, 2);
    auto* pere = Trait<TSegment>(1, TPoint(100, 200), TPoint(300, 200));
    Ajoute<TSegment>(1, TPoint(0, 0))->SetpFen(&feuille2);
    pere->NumSynchro = 7;
    TFenDessin::pEltCourant = pere;
    // The same check runs at two sizes; the paper image is a little larger than the 2048 by 1024
    // cell set below.
    struct Support {
        const char* nom;
        int largeur, hauteur;
    } const supports[] = {{"screen", W, H}, {"paper", 2100, 1100}};
    for (const Support& s : supports) {
        SCOPED_TRACE(s.nom);
        TImpression& imp = TFenDessin::Imp;
        imp.bImpression = std::string(s.nom) == "paper";
        imp.LargeurCase = 2048;
        imp.HauteurCase = 1024;
        imp.MargeX = 0;
        imp.MargeY = 0;
        imp.NbParPage = 1;
        VerifieCouches(feuille, *pere, s.largeur, s.hauteur);
    }
}

// The child's label has a yellow background when its father is current and a white one otherwise,
// except for a child in place, which then gets no background at all.
TEST_F(StraightElements, ChildLabelBackgroundByKindAndSelection) {
    const TColor gris(128, 128, 128);
    struct Cas {
        bool surPlace;
        bool pereCourant;
        TColor fond; // the background expected around the digit
        bool visible;
    } const cas[] = {
        {false, false, TColor::White, true},
        {true, false, TColor::White, false},
        {true, true, TColor::LtYellow, true},
        {false, true, TColor::LtYellow, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "in place " << c.surPlace << ", father current " << c.pereCourant);
        TEltEssai pere(Logique(200, 200), &feuille, &TabLElt[0], ContrainteTemps);
        TEltEssai fils(Logique(400, 200), &feuille, &TabLElt[1], ContrainteTemps);
        pere.NumSynchro = 3;
        fils.pPere = &pere;
        fils.SurPlace = c.surPlace;
        TFenDessin::pEltCourant = c.pereCourant ? &pere : nullptr;
        QImage image(W, H, QImage::Format_RGB32);
        // Grey differs from both possible backgrounds, so a missing background cannot pass for a
        // white one.
        image.fill(QColor(128, 128, 128));
        {
            QPainter painter(&image);
            TDC pdc(painter, TSize(W, H));
            feuille.SetEchelle(pdc);
            fils.PaintSynchro(pdc);
        }
        const TRect zone(390, 190, 411, 212);
        EXPECT_GT(Count(image, TabLElt[1].Couleur, zone), 3);
        // Checks both ways: more than 10 background pixels when one is expected, 10 at most when
        // it is not.
        EXPECT_EQ(Count(image, c.fond, zone) > 10, c.visible);
        EXPECT_GT(Count(image, gris, zone), 0);
    }
    // The last case leaves this static pointer on a father that died with the loop body, so it is
    // cleared before anything can paint through it.
    TFenDessin::pEltCourant = nullptr;
}

// With a cell of W by H and no margins, paper and screen positions agree, so what remains is the
// wider pen and the shift of kite 3.
TEST_F(StraightElements, PrintingWidensThePathAndMovesEachKiteApart) {
    TImpression& imp = TFenDessin::Imp;
    imp.bImpression = true;
    imp.LargeurCase = W;
    imp.HauteurCase = H;
    imp.MargeX = 0;
    imp.MargeY = 0;
    imp.NbParPage = 1;
    auto* cv3 = Trait<TSegment>(3, TPoint(100, 100), TPoint(300, 100));
    auto* cv0 = Trait<TSegment>(0, TPoint(100, 200), TPoint(300, 200));
    // Dotted on screen, solid on paper.
    TFenDessin::pEltCourant = cv3;
    const TColor vert = TabLElt[3].Couleur;
    const TColor noir = TabLElt[0].Couleur;

    const QImage image = Peint({{cv3, true}, {cv0, false}});
    // Kite 3: 6 pixels right and down, 4 pixels wide, solid.
    EXPECT_EQ(Count(image, vert, TRect(200, 90, 201, 120)), 4);
    // The zone has 190 columns and 5 rows, of which 104 to 107 must be full: 4 pixels of width
    // without a gap, although the element is both current and selected.
    EXPECT_EQ(Count(image, vert, TRect(110, 104, 300, 109)), 190 * 4);
    EXPECT_EQ(At(image, 200, 106), vert);
    EXPECT_EQ(Count(image, vert, TRect(200, 90, 201, 104)), 0);
    EXPECT_EQ(At(image, 106, 106), vert);
    EXPECT_EQ(At(image, 102, 106), TColor::White);
    // Kite 0 stays in place.
    EXPECT_EQ(At(image, 200, 200), noir);
    EXPECT_EQ(Count(image, noir, TRect(200, 190, 201, 220)), 4);
}

// A cell 2048 wide gives EchIE 4, so the half side of the start point's square grows from 3 pixels
// to 12. The shift of kite 3 stays at 6 pixels, as with a cell W wide.
TEST_F(StraightElements, PrinterMarksGrowWithTheCellWidth) {
    TImpression& imp = TFenDessin::Imp;
    imp.bImpression = true;
    imp.LargeurCase = 2048;
    imp.HauteurCase = 1024;
    imp.NbParPage = 1;
    auto* pt = Ajoute<TPt>(3, TPoint(-100, 100));
    QImage image(2100, 1100, QImage::Format_RGB32);
    image.fill(Qt::white);
    TPoint e;
    {
        QPainter painter(&image);
        TDC pdc(painter, TSize(2100, 1100));
        feuille.SetEchelle(pdc);
        ASSERT_EQ(TFenDessin::EchIE, 4.0f);
        // Taken after SetEchelle(pdc), so that e is the end point in paper pixels, before the
        // shift of the kite.
        e = feuille.LPtoDP(pt->Getp2Param());
        pt->Paint(pdc, 1, false);
    }
    const TColor vert = TabLElt[3].Couleur;
    // Bounds stops at W and H, smaller than this image, so the search is done here over its full
    // size.
    TRect box(10000, 10000, -1, -1);
    for (int y = 0; y < 1100; ++y)
        for (int x = 0; x < 2100; ++x)
            if (At(image, x, y) == vert)
                box = TRect(std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                            std::max(box.bottom, y + 1));
    EXPECT_EQ(box, TRect(e.x + 6 - 12, e.y + 6 - 12, e.x + 6 + 12, e.y + 6 + 12));
}

// Paints through the real window instead of Peint, with links, a sheet change and three kites
// together, then samples one mark per kite at places known from the tests above.
TEST_F(StraightElements, SheetWithTwoKitesASkidAndARevoSegment) {
    nbCV = 3;
    TFenDessin feuille2(nullptr, nullptr, 2);
    Ajoute<TPt>(0, TPoint(-80, 20));
    Ajoute<TSegment>(0, TPoint(-40, 70));
    auto* der = Ajoute<TDerapage>(0, TPoint(20, 70));
    Ajoute<TSegment>(0, TPoint(60, 30));
    Ajoute<TSegment>(0, TPoint(90, 10))->SetpFen(&feuille2);
    Ajoute<TPt>(1, TPoint(-80, 10));
    Ajoute<TSegment>(1, TPoint(-30, 40));
    auto* revo = Ajoute<TSegRevo>(1, TPoint(30, 40), 90.0f);
    auto* fils = Ajoute<TSegment>(1, TPoint(70, 80));
    Ajoute<TPt>(2, TPoint(0, 5));
    Ajoute<TDerapage>(2, TPoint(50, 5));
    // Ties the child's time to the skid of another kite; without this link the picture would lack
    // the father and child pair, so the test stops here if it is refused.
    ASSERT_TRUE(fils->Sett2(der, 1));
    der->NumSynchro = 1;
    feuille.NbSynchro = 1;
    TFenDessin::pEltCourant = revo;

    feuille.Show(SW_SHOW);
    const QImage image = feuille.GetHandle()->grab().toImage();
    ASSERT_EQ(image.size(), QSize(W, H));
    // Saves the picture for viewing when the variable names a directory; the checks below do not
    // depend on it.
    if (qEnvironmentVariableIsSet("VOLTIGE_GRAB_DIR"))
        image.save(qEnvironmentVariable("VOLTIGE_GRAB_DIR") + "/straight-elements.png");

    const TColor rouge = TabLElt[1].Couleur;
    // Middle of the Révo segment, from (-30, 40) to (30, 40). The offset (-3, +2) falls on the
    // same wing as (197, 202) around (200, 200) in the silhouette test.
    const TPoint m = feuille.LPtoDP(TPointf(0, 40));
    EXPECT_EQ(At(image, m.x - 3, m.y + 2), rouge); // the silhouette on the current Révo segment
    const TPoint t = feuille.LPtoDP(TPointf(-10, 70));
    EXPECT_EQ(At(image, t.x, t.y + 3), TColor::White); // the skid's triangle, not selected
    EXPECT_EQ(At(image, t.x, t.y + 5), TabLElt[0].Couleur);
    // Middle of kite 2's skid, from (0, 5) to (50, 5); 5 pixels above it is the top of the
    // triangle.
    const TPoint triangle2 = feuille.LPtoDP(TPointf(25, 5));
    EXPECT_EQ(At(image, triangle2.x, triangle2.y - 5), TabLElt[2].Couleur);
}

} // namespace
