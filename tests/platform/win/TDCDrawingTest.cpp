/*
 * Draws with a TDC on a white in-memory image and compares the pixels with expected rectangles,
 * colours and counts. The TDCDrawing fixture holds the image, the painter and the context; reading
 * pixels through At, BoundsOf or Count ends the drawing and destroys the context, so a test draws
 * first, reads afterwards, and calls Restart to draw again. The test on printers does without the
 * fixture: it records into a QPicture, replays the record on an image and measures the ink.
 */
#include <QImage>
#include <QPicture>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/win/TDC.h"
#include "support/WinPrinters.h"

namespace {

// A white image with a device context drawing on it.
class TDCDrawing : public ::testing::Test {
protected:
    static constexpr int W = 240;
    static constexpr int H = 120;

    TDCDrawing() : Image(W, H, QImage::Format_RGB32) { Restart(); }

    // A fresh white image and context. Reading pixels ends the drawing.
    void Restart() {
        // The old painter must end first: Qt allows one active painter on an image at a time.
        Finish();
        Image.fill(Qt::white);
        Painter = std::make_unique<QPainter>(&Image);
        Dc = std::make_unique<TDC>(*Painter, TSize(W, H));
    }

    // After the first call both pointers are null, so repeated reads cost little, but a drawing
    // call through Dc then needs a Restart before it.
    TColor At(int x, int y) {
        Finish();
        const QRgb rgb = Image.pixel(x, y);
        return TColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
    }

    // Bounding rectangle (exclusive right and bottom) of the pixels of a colour.
    TRect BoundsOf(const TColor& color) {
        Finish();
        // The box starts inside out so that the first match sets its four sides: a lone pixel at
        // (100, 50) gives (100, 50, 101, 51). With no match it comes back as (240, 120, -1, -1).
        TRect box(W, H, -1, -1);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (At(x, y) == color)
                    box = TRect(std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                                std::max(box.bottom, y + 1));
        return box;
    }

    // Pixels of a colour in area, whose right and bottom are excluded; area must stay within the
    // image, since QImage::pixel has no valid answer outside it.
    int Count(const TColor& color, const TRect& area) {
        int n = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                n += At(x, y) == color;
        return n;
    }

    // The context goes before the painter it draws with, and the painter ends before it is freed.
    // A second call finds null pointers and does nothing.
    void Finish() {
        Dc.reset();
        if (Painter)
            Painter->end();
        Painter.reset();
    }

    QImage Image;
    std::unique_ptr<QPainter> Painter;
    std::unique_ptr<TDC> Dc;
};

TEST_F(TDCDrawing, RectangleExcludesItsRightAndBottomEdges) {
    Dc->SelectObject(TBrush(TColor::LtRed));
    Dc->Rectangle(TRect(10, 20, 20, 25));
    EXPECT_EQ(BoundsOf(TColor::Black), TRect(10, 20, 20, 25));
    EXPECT_EQ(BoundsOf(TColor::LtRed), TRect(11, 21, 19, 24));
    EXPECT_EQ(Count(TColor::LtRed, TRect(0, 0, W, H)), 8 * 3);
}

TEST_F(TDCDrawing, RectangleUnderAFlippedMappingIsOrderedOnTheDevice) {
    // y upward, 2 pixels per unit: the logical rectangle maps to device (20, 60)-(40, 80).
    Dc->SetMapMode(MM_ANISOTROPIC);
    // Device x is (x + 10) * 200 / 100, so 0 and 10 give 20 and 40; device y is (y - 50) * 100 /
    // -50, so 20 and 10 give 60 and 80.
    Dc->SetWindowExt(TSize(100, -50));
    Dc->SetViewportExt(TSize(200, 100));
    Dc->SetWindowOrg(TPoint(-10, 50));
    Dc->SelectStockObject(NULL_BRUSH);
    Dc->Rectangle(TRect(0, 20, 10, 10));
    EXPECT_EQ(BoundsOf(TColor::Black), TRect(20, 60, 40, 80));
    EXPECT_EQ(At(30, 70), TColor::White);
}

TEST_F(TDCDrawing, FillRectAndSetPixelCoverExactPixels) {
    Dc->FillRect(TRect(5, 6, 8, 10), TBrush(TColor::LtBlue));
    Dc->SetPixel(TPoint(100, 50), TColor::LtGreen);
    EXPECT_EQ(BoundsOf(TColor::LtBlue), TRect(5, 6, 8, 10));
    EXPECT_EQ(BoundsOf(TColor::LtGreen), TRect(100, 50, 101, 51));
}

TEST_F(TDCDrawing, LineToLeavesTheLastPixelAndPolylineJoins) {
    Dc->MoveTo(10, 10);
    Dc->LineTo(20, 10);
    // The position is the end point even though its pixel stays white. It is asked for before the
    // first At, which destroys Dc.
    EXPECT_EQ(Dc->GetCurrentPosition(), TPoint(20, 10));
    const TPoint path[3] = {{30, 30}, {40, 30}, {40, 40}};
    Dc->Polyline(path, 3);
    EXPECT_EQ(At(10, 10), TColor::Black);
    EXPECT_EQ(At(19, 10), TColor::Black);
    EXPECT_EQ(At(20, 10), TColor::White);
    // The corner is left out by the first segment but drawn as the start of the second; the last
    // point of the path, (40, 40), has no segment after it.
    EXPECT_EQ(At(40, 30), TColor::Black);
    EXPECT_EQ(At(40, 39), TColor::Black);
    EXPECT_EQ(At(40, 40), TColor::White);
}

TEST_F(TDCDrawing, ZeroWidthPenIsOnePixelUnderAScalingMapping) {
    Dc->SetMapMode(MM_ANISOTROPIC);
    Dc->SetWindowExt(TSize(10, 10));
    Dc->SetViewportExt(TSize(100, 100));
    Dc->SelectObject(TPen(TColor::LtRed, 0));
    Dc->MoveTo(1, 2);
    Dc->LineTo(20, 2);
    // A width of 1 logical unit is 10 pixels here.
    Dc->SelectObject(TPen(TColor::LtBlue, 1));
    Dc->MoveTo(1, 8);
    Dc->LineTo(20, 8);
    // At 10 pixels per unit the line runs from x = 10 to 200 with its end excluded, and the zero
    // width keeps it to row 20 alone.
    EXPECT_EQ(BoundsOf(TColor::LtRed), TRect(10, 20, 200, 21));
    const TRect wide = BoundsOf(TColor::LtBlue);
    EXPECT_GE(wide.Height(), 9);
    EXPECT_LE(wide.Height(), 11);
}

TEST_F(TDCDrawing, DottedPenLeavesGapsFilledOnlyWhenOpaque) {
    Dc->SelectObject(TPen(TColor::Black, 0, PS_DOT));
    Dc->SetBkColor(TColor::LtYellow);
    Dc->SetBkMode(TRANSPARENT);
    Dc->MoveTo(0, 10);
    Dc->LineTo(60, 10);
    Dc->SetBkMode(OPAQUE);
    Dc->MoveTo(0, 20);
    Dc->LineTo(60, 20);
    // The same pattern along a vertical line.
    Dc->SelectObject(TPen(TColor::LtRed, 0, PS_DOT));
    Dc->MoveTo(100, 0);
    Dc->LineTo(100, 60);
    // The number of dots is left open within wide limits, but the three lines must agree on it and
    // the gaps must make up the rest of the 60 pixels. The first two rows are counted up to x =
    // 60, short of the vertical line.
    const int dots = Count(TColor::Black, TRect(0, 10, 60, 11));
    EXPECT_GT(dots, 15);
    EXPECT_LT(dots, 45);
    EXPECT_EQ(Count(TColor::White, TRect(0, 10, 60, 11)), 60 - dots);
    EXPECT_EQ(Count(TColor::Black, TRect(0, 20, 60, 21)), dots);
    EXPECT_EQ(Count(TColor::LtYellow, TRect(0, 20, 60, 21)), 60 - dots);
    EXPECT_EQ(Count(TColor::LtRed, TRect(100, 0, 101, 60)), dots);
}

TEST_F(TDCDrawing, ArcRunsCounterClockwiseFromTheFirstRadial) {
    struct TCase {
        TPoint start;
        TPoint end;
        bool upperRight, upperLeft, lower;
    };
    // Circle of centre (50, 50) in the box (0, 0)-(101, 101); device y points down.
    const TPoint right(100, 50), top(50, 0), left(0, 50);
    const TCase cases[] = {
        {right, top, true, false, false},
        {top, right, false, true, true},
        {right, left, true, true, false},
        {right, right, true, true, true},
    };
    for (const TCase& c : cases) {
        Restart();
        Dc->SetBkMode(TRANSPARENT);
        Dc->Arc(TRect(0, 0, 101, 101), c.start, c.end);
        const auto any = [&](const TRect& area) { return Count(TColor::Black, area) > 0; };
        SCOPED_TRACE(testing::Message() << c.start.x << "," << c.start.y << " -> " << c.end.x << "," << c.end.y);
        // The areas keep about 10 pixels away from the axes through the centre, so that the ends
        // of an arc do not spill into a neighbouring quarter.
        EXPECT_EQ(any(TRect(60, 0, 101, 40)), c.upperRight);
        EXPECT_EQ(any(TRect(0, 0, 40, 40)), c.upperLeft);
        EXPECT_EQ(any(TRect(0, 60, 101, 101)), c.lower);
        EXPECT_EQ(BoundsOf(TColor::Black).right, 101);
    }
}

TEST_F(TDCDrawing, EllipseStaysInsideItsBoxAndIsFilled) {
    Dc->SelectObject(TBrush(TColor::LtGreen));
    Dc->Ellipse(TRect(10, 10, 31, 21));
    EXPECT_EQ(BoundsOf(TColor::Black), TRect(10, 10, 31, 21));
    EXPECT_EQ(At(20, 15), TColor::LtGreen);
    EXPECT_EQ(At(10, 10), TColor::White);
}

TEST_F(TDCDrawing, PolygonIsOutlinedAndFilled) {
    Dc->SelectObject(TBrush(TColor::LtMagenta));
    Dc->SelectObject(TPen(TColor::LtBlue));
    const TPoint triangle[3] = {{10, 10}, {50, 10}, {10, 50}};
    Dc->Polygon(triangle, 3);
    // The closed outline includes its corners, so 50 gives an exclusive edge of 51. The slanted
    // side is x + y = 60: (20, 20) lies within it and (45, 45) beyond.
    EXPECT_EQ(BoundsOf(TColor::LtBlue), TRect(10, 10, 51, 51));
    EXPECT_EQ(At(20, 20), TColor::LtMagenta);
    EXPECT_EQ(At(45, 45), TColor::White);
}

TEST_F(TDCDrawing, FarCoordinatesAreClippedNotWalked) {
    Dc->SelectObject(TPen(TColor::Black, 0, PS_DOT));
    Dc->MoveTo(-2000000000, 50);
    Dc->LineTo(2000000000, 50);
    // A nearly straight arc of a huge circle through the image.
    Dc->SelectObject(TPen(TColor::LtRed));
    // The radius is 1000000000 and the top of the circle is at (0, 100). Across 240 pixels the
    // curve drops by 240 * 240 / 2000000000, far less than a pixel, so the ink is looked for in a
    // band around row 100.
    Dc->Arc(TRect(-1000000000, 100, 1000000000, 2000000100), TPoint(2000000000, 100), TPoint(-2000000000, 100));
    EXPECT_EQ(Count(TColor::Black, TRect(0, 50, W, 51)) + Count(TColor::White, TRect(0, 50, W, 51)), W);
    EXPECT_GT(Count(TColor::Black, TRect(0, 50, W, 51)), W / 3);
    EXPECT_GT(Count(TColor::LtRed, TRect(0, 95, W, 106)), W / 2);
}

// On printers and recorded pictures, circles and arcs are Qt's curves, not thousands of points: a
// few hundred bytes whatever their size, their ink on the true circle within a device pixel, wide
// pens and one-pixel pens alike.
TEST(TDCCourbes, PrintersGetCurvesThatLieOnTheCircle) {
    constexpr int Cote = 900;
    constexpr double Centre = 450, Rayon = 400;
    struct TCas {
        const char* Nom;
        int Epaisseur;
        bool Arc;
    };
    for (const TCas& c : {TCas{"circle, wide pen", 9, false}, TCas{"circle, thin pen", 1, false},
                          TCas{"half an arc, wide pen", 9, true}}) {
        SCOPED_TRACE(c.Nom);
        QPicture image;
        {
            // The block ends the painter, which completes the recording before its size is read
            // and it is played.
            QPainter peintre(&image);
            TDC dc(peintre, TSize(Cote, Cote));
            dc.SelectObject(TPen(TColor::Black, c.Epaisseur));
            dc.SelectStockObject(NULL_BRUSH);
            const TRect boite(50, 50, 851, 851);
            if (c.Arc)
                dc.Arc(boite, TPoint(850, 450), TPoint(50, 450));
            else
                dc.Ellipse(boite);
        }
        EXPECT_LT(image.size(), 1000u);
        QImage rendu(Cote, Cote, QImage::Format_RGB32);
        rendu.fill(Qt::white);
        {
            QPainter peintre(&rendu);
            image.play(&peintre);
        }
        int encre = 0;
        double ecartMax = 0;
        for (int y = 0; y < Cote; ++y)
            for (int x = 0; x < Cote; ++x) {
                if (rendu.pixel(x, y) == qRgb(255, 255, 255))
                    continue;
                ++encre;
                // Distances are between pixel centres. The excess is what lies beyond half the
                // pen's width: with a width of 9, ink from 394.5 to 405.5 pixels from the centre
                // passes the limit of 1.0 below.
                const double d = std::hypot(x + 0.5 - (Centre + 0.5), y + 0.5 - (Centre + 0.5));
                ecartMax = std::max(ecartMax, std::fabs(d - Rayon) - c.Epaisseur / 2.0);
                // Half an arc counter-clockwise from the right: the upper half.
                if (c.Arc)
                    EXPECT_LE(y, Centre + c.Epaisseur) << x << ", " << y;
            }
        // This is about half the ink of a full stroke: 6 * 400 * 9 / 2 = 10800 for the wide
        // circle, whose area is near 22600. It catches a curve that is missing or broken.
        EXPECT_GT(encre, (c.Arc ? 3 : 6) * Rayon * c.Epaisseur / 2);
        EXPECT_LE(ecartMax, 1.0);
    }
}

// A repaint of part of a window: inside that part the pixels are those of a whole paint, the
// dashes of a dotted line in step; what falls outside is not drawn.
TEST_F(TDCDrawing, APaintRectKeepsThePixelsInsideItAsAWholePaintDrawsThem) {
    const auto dessine = [this](const TRect* partie) {
        Restart();
        if (partie)
            Dc->SetPaintRect(*partie);
        // The line starts outside the part and crosses it, so its dots match the whole paint only
        // if they are counted from (3, 7) and not from the edge of the part.
        Dc->SelectObject(TPen(TColor::Black, 0, PS_DOT));
        Dc->MoveTo(3, 7);
        Dc->LineTo(231, 113);
        Dc->SetPixel(TPoint(10, 100), TColor::LtRed);
        Dc->SetPixel(TPoint(150, 70), TColor::LtRed);
        Dc->SelectObject(TFont("Arial", 20));
        Dc->TextOut(TPoint(20, 80), "12");
        Dc->TextOut(TPoint(140, 40), "34");
        Finish();
        return Image.copy();
    };
    const QImage entier = dessine(nullptr);
    const TRect partie(100, 30, 200, 90);
    const QImage morceau = dessine(&partie);
    int differents = 0, dehors = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            if (partie.Contains(TPoint(x, y)))
                differents += entier.pixel(x, y) != morceau.pixel(x, y);
            else
                dehors += morceau.pixel(x, y) != QColor(Qt::white).rgb();
        }
    EXPECT_EQ(differents, 0);
    EXPECT_EQ(dehors, 0);
}

// The dark pixels of a text drawn with an alignment at the reference point (120, 60).
class TDCText : public TDCDrawing {
protected:
    // A test calls this once, since BoundsOf ends the drawing; another Draw would need a Restart
    // first.
    TRect Draw(unsigned align, const char* text = "100") {
        Dc->SelectObject(TFont("Arial", 20));
        Dc->SetTextAlign(align);
        Dc->TextOut(TPoint(120, 60), text);
        return BoundsOf(TColor::Black);
    }
};

TEST_F(TDCText, CentreTopHangsBelowTheReferencePoint) {
    const TRect ink = Draw(TA_CENTER | TA_TOP);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 120, 2);
    EXPECT_GE(ink.top, 60);
    EXPECT_LE(ink.top, 66);
}

TEST_F(TDCText, RightBottomEndsLeftOfAndAboveTheReferencePoint) {
    const TRect ink = Draw(TA_RIGHT | TA_BOTTOM);
    EXPECT_LE(ink.right, 120);
    EXPECT_GE(ink.right, 116);
    EXPECT_LE(ink.bottom, 60);
    EXPECT_GE(ink.bottom, 53);
}

TEST_F(TDCText, RightTopEndsLeftOfAndBelowTheReferencePoint) {
    const TRect ink = Draw(TA_RIGHT | TA_TOP);
    EXPECT_LE(ink.right, 120);
    EXPECT_GE(ink.right, 116);
    EXPECT_GE(ink.top, 60);
    EXPECT_LE(ink.top, 66);
}

TEST_F(TDCText, OpaqueBackgroundFillsTheCellTransparentDoesNot) {
    Dc->SetBkColor(TColor::LtYellow);
    Dc->SelectObject(TFont("Arial", 20));
    const TSize extent = Dc->GetTextExtent("50");
    EXPECT_EQ(extent.cy, 20);
    Dc->SetBkMode(TRANSPARENT);
    Dc->TextOut(TPoint(10, 10), "50");
    Dc->SetBkMode(OPAQUE);
    Dc->TextOut(TPoint(10, 60), "50");
    EXPECT_EQ(Count(TColor::LtYellow, TRect(0, 0, W, 50)), 0);
    EXPECT_EQ(BoundsOf(TColor::LtYellow), TRect(10, 60, 10 + extent.cx, 80));
}

TEST_F(TDCText, FontHeightIsInLogicalUnitsWhenSelected) {
    // 4 pixels per unit in both directions, y upward: a height of 5 units is a 20 pixel cell.
    Dc->SetMapMode(MM_ANISOTROPIC);
    Dc->SetWindowExt(TSize(60, -30));
    Dc->SetViewportExt(TSize(W, H));
    Dc->SetWindowOrg(TPoint(0, 30));
    Dc->SelectObject(TFont("Arial", 5, 0, 0, 0, FW_NORMAL));
    EXPECT_EQ(Dc->GetTextExtent("0").cy, 5);
    Dc->SetBkColor(TColor::LtYellow);
    // Height 15 maps to row (15 - 30) * 120 / -30 = 60, and the cell hangs 5 units, or 20 pixels,
    // below it.
    Dc->TextOut(TPoint(30, 15), "0");
    EXPECT_EQ(BoundsOf(TColor::LtYellow).Height(), 20);
    EXPECT_EQ(BoundsOf(TColor::LtYellow).top, 60);
}

} // namespace
