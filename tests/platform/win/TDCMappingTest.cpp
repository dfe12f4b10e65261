/*
 * Checks the conversion between logical and device coordinates in TDC, without drawing anything
 * but for the last test. Most tests install the same sheet mapping, 220 units wide and 110 high
 * with y upward, on clients of various sizes, then convert points both ways. They cover rounding,
 * a shifted viewport, refused extents and the passage through text mode.
 */
#include <gtest/gtest.h>

#include "platform/win/TDC.h"
#include "support/WinPrinters.h"

namespace {

// The sheet's mapping on a client of the given size.
void SetSheetMapping(TDC& dc, TSize client) {
    // The mode must come first: in MM_TEXT the extents are accepted but have no effect, as a test
    // below shows.
    dc.SetMapMode(MM_ANISOTROPIC);
    // The negative height turns y upward. With the origin at (-112, 102), the sheet covers x from
    // -112 to 108 and y from 102 down to -8.
    dc.SetWindowExt(TSize(220, -110));
    dc.SetViewportExt(client);
    dc.SetWindowOrg(TPoint(-112, 102));
}

// The conversion is done in place, so it works on this function's own copy of the point.
TPoint ToDevice(const TDC& dc, TPoint p) {
    dc.LPtoDP(&p);
    return p;
}

TPoint ToLogical(const TDC& dc, TPoint p) {
    dc.DPtoLP(&p);
    return p;
}

TEST(TDCMapping, SheetMappingPutsTheFlightAreaWhereTheScaleSays) {
    TDC dc(TSize(880, 440));
    SetSheetMapping(dc, TSize(880, 440));
    struct TCase {
        TPoint logical;
        TPoint device;
    };
    // 4 pixels per unit; y grows upward from the window origin (-112, 102).
    const TCase cases[] = {
        {{-112, 102}, {0, 0}}, {{0, 0}, {448, 408}}, {{-100, 100}, {48, 8}},
        {{100, 0}, {848, 408}}, {{108, -8}, {880, 440}},
    };
    // For the logical origin: (0 + 112) * 880 / 220 = 448 and (0 - 102) * 440 / -110 = 408. These
    // cases divide exactly, so both directions must match without rounding.
    for (const TCase& c : cases) {
        EXPECT_EQ(ToDevice(dc, c.logical), c.device) << c.logical.x << "," << c.logical.y;
        EXPECT_EQ(ToLogical(dc, c.device), c.logical) << c.device.x << "," << c.device.y;
    }
}

TEST(TDCMapping, RoundsToTheNearestAndRoundTripsOnAnOddClient) {
    TDC dc(TSize(301, 150));
    SetSheetMapping(dc, TSize(301, 150));
    // (0 + 112) * 301 / 220 = 153.236 -> 153; (0 - 102) * 150 / -110 = 139.09 -> 139;
    // (-111 + 112) * 301 / 220 = 1.368 -> 1; (101 - 102) * 150 / -110 = 1.36 -> 1.
    EXPECT_EQ(ToDevice(dc, TPoint(0, 0)), TPoint(153, 139));
    EXPECT_EQ(ToDevice(dc, TPoint(-111, 101)), TPoint(1, 1));
    // Scale above 1 device pixel per unit: every logical point comes back.
    for (int x = -112; x <= 108; x += 7)
        for (int y = -8; y <= 102; y += 11)
            EXPECT_EQ(ToLogical(dc, ToDevice(dc, TPoint(x, y))), TPoint(x, y));
    // Several points at once.
    TPoint points[2] = {{-112, 102}, {108, -8}};
    // The two opposite corners of the sheet must land on the corners of the client, the far one on
    // its full size.
    dc.LPtoDP(points, 2);
    EXPECT_EQ(points[0], TPoint(0, 0));
    EXPECT_EQ(points[1], TPoint(301, 150));
}

TEST(TDCMapping, ViewportOriginShiftsTheDevicePoints) {
    TDC dc(TSize(500, 500));
    SetSheetMapping(dc, TSize(220, 110));
    dc.SetViewportOrg(TPoint(30, 40));
    EXPECT_EQ(ToDevice(dc, TPoint(-112, 102)), TPoint(30, 40));
    // With one pixel per unit, the viewport origin is taken off first: 142 - 30 - 112 = 0 and 102
    // - (142 - 40) = 0.
    EXPECT_EQ(ToLogical(dc, TPoint(30 + 112, 40 + 102)), TPoint(0, 0));
}

TEST(TDCMapping, ZeroExtentsAreRefusedAndTheMappingStaysUsable) {
    TDC dc(TSize(0, 0));
    SetSheetMapping(dc, TSize(0, 0));
    EXPECT_FALSE(dc.SetViewportExt(TSize(0, 100)));
    EXPECT_FALSE(dc.SetWindowExt(TSize(10, 0)));
    // A refused call changes nothing, even when only one of its two extents is zero.
    EXPECT_EQ(dc.GetWindowExt(), TSize(220, -110));
    // The empty client of 0 x 0 ends up as 1 x 1, which keeps the conversions free of a division
    // by zero. The logical origin then gives 112 / 220 = 0.51 and 102 / 110 = 0.93, both rounded
    // to 1.
    EXPECT_EQ(dc.GetViewportExt(), TSize(1, 1));
    // 1 device pixel for 220 x units and -110 y units: everything falls near the origin.
    EXPECT_EQ(ToDevice(dc, TPoint(0, 0)), TPoint(1, 1));
    EXPECT_EQ(ToLogical(dc, TPoint(0, 0)), TPoint(-112, 102));
}

TEST(TDCMapping, TextModeIgnoresExtentsAndResetsThem) {
    TDC dc(TSize(100, 100));
    SetSheetMapping(dc, TSize(440, 220));
    EXPECT_EQ(dc.SetMapMode(MM_TEXT), MM_ANISOTROPIC);
    dc.SetWindowOrg(TPoint(0, 0));
    dc.SetViewportOrg(TPoint(5, 7));
    // Reports success, yet the extents stay at 1 x 1 in this mode.
    EXPECT_TRUE(dc.SetWindowExt(TSize(3, 3)));
    EXPECT_EQ(dc.GetWindowExt(), TSize(1, 1));
    EXPECT_EQ(ToDevice(dc, TPoint(10, -20)), TPoint(15, -13));
    // Back to the sheet mapping as handlers do after drawing in pixels.
    SetSheetMapping(dc, TSize(440, 220));
    // The sheet mapping does not touch the viewport origin, so the (5, 7) set above still applies:
    // 112 * 2 + 5 and 102 * 2 + 7.
    EXPECT_EQ(ToDevice(dc, TPoint(0, 0)), TPoint(224 + 5, 204 + 7));
}

TEST(TDCMapping, DrawingWithoutAPainterDoesNothing) {
    TDC dc(TSize(100, 100));
    EXPECT_FALSE(dc.CanDraw());
    dc.SelectObject(TFont("Arial", 12));
    const TPoint line[3] = {{0, 0}, {50, 50}, {0, 50}};
    EXPECT_TRUE(dc.Polygon(line, 3));
    EXPECT_TRUE(dc.Arc(TRect(0, 0, 50, 50), TPoint(0, 0), TPoint(0, 0)));
    EXPECT_TRUE(dc.TextOut(TPoint(10, 10), "texte"));
    // Text can be measured even with no painter to draw it.
    EXPECT_GT(dc.GetTextExtent("texte").cx, 0);
}

} // namespace
