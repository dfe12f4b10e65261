#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include <climits>

#include "editor/TFenDessin.h"
#include "editor/TImpression.h"
#include "model/Routine.h"

namespace {

class SheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReinitialiseRoutine();
        TFenDessin::ReinitialiseEdition();
    }
    void TearDown() override { TFenDessin::Imp = TImpression("Impression de trajectoire CV"); }

    // A sheet window alone, at the given client size, with its mapping prepared.
    void Prepare(TFenDessin& sheet, int w, int h) {
        sheet.Create();
        sheet.MoveWindow(0, 0, w, h);
        TDC dc(TSize(w, h));
        sheet.SetEchelle(dc);
    }
};

TEST_F(SheetTest, ScreenMappingFollowsTheClientSize) {
    TFenDessin sheet(nullptr, nullptr, 1);
    Prepare(sheet, 800, 400);
    EXPECT_FLOAT_EQ(sheet.EchelleX, 800.0f / 220);
    EXPECT_FLOAT_EQ(sheet.EchelleY, 400.0f / -110);
    EXPECT_EQ(sheet.OrigineFenetre, TPoint(-112, 102));

    struct Case {
        TPointf logical;
        TPoint device;
    };
    const Case cases[] = {
        {{-100, 0}, {43, 370}},   // lower left corner of the flight area
        {{100, 100}, {770, 7}},   // upper right corner
        {{0, 50}, {407, 189}},
        {{-112, 102}, {0, 0}},    // the device origin
    };
    for (const Case& c : cases)
        EXPECT_EQ(sheet.LPtoDP(c.logical), c.device) << c.logical.x << "," << c.logical.y;

    // Both ways truncate: the pixel that a logical point maps to may read back one unit short.
    const Case back[] = {
        {{-100, 0}, {43, 370}},
        {{99, 100}, {770, 7}},
        {{100, 100}, {771, 7}},
        {{0, 50}, {408, 189}},
        {{-112, 102}, {0, 0}},
    };
    for (const Case& c : back)
        EXPECT_EQ(sheet.DPtoLP(c.device), c.logical) << c.device.x << "," << c.device.y;
}

TEST_F(SheetTest, DeviceToLogicalTruncatesTowardZeroAndNeverClamps) {
    TFenDessin sheet(nullptr, nullptr, 1);
    Prepare(sheet, 800, 400);
    // Just left of x = 0 lands on 0, not -1; just below y = 0 likewise.
    EXPECT_EQ(sheet.DPtoLP(TPoint(406, 372)), TPointf(0, 0));
    // Left of the flight area: below -100, as it is.
    EXPECT_EQ(sheet.DPtoLP(TPoint(0, 200)).x, -112.0f);
    EXPECT_EQ(sheet.DPtoLP(TPoint(2, 200)).x, -111.0f);
    // A point far beyond any screen saturates instead of overflowing, far enough inside the
    // integers that the pixels added to it by the drawing cannot overflow either.
    EXPECT_EQ(sheet.LPtoDP(TPointf(1e30f, -1e30f)), TPoint(1 << 30, 1 << 30));
    EXPECT_EQ(sheet.LPtoDP(TPointf(-1e30f, 1e30f)), TPoint(-(1 << 30), -(1 << 30)));
}

TEST_F(SheetTest, ZeroSizeWindowGivesZeroScalesAndNoDivision) {
    TFenDessin sheet(nullptr, nullptr, 1);
    Prepare(sheet, 0, 0);
    EXPECT_EQ(sheet.EchelleX, 0.0f);
    EXPECT_EQ(sheet.DPtoLP(TPoint(100, 100)), TPointf(0, 0));
}

TEST_F(SheetTest, PrintingPlacesTheSheetInItsCell) {
    TFenDessin sheet(nullptr, nullptr, 4);
    sheet.Create();
    TImpression& imp = TFenDessin::Imp;
    imp.bImpression = true;
    imp.LargeurCase = 2048;
    imp.HauteurCase = 1024;
    imp.MargeX = 100;
    imp.MargeY = 200;

    struct Case {
        int parPage;
        int numero;
        TPoint origine;
    };
    const Case cases[] = {
        {4, 4, {-342, 255}},  // column 1, row 1
        {4, 5, {-122, 123}},  // next page, first cell
        {2, 2, {-122, 255}},  // two per page: one column
        {1, 7, {-122, 123}},
        {8, 8, {-342, 519}},  // column 1, row 3
    };
    for (const Case& c : cases) {
        imp.NbParPage = c.parPage;
        sheet.SetNum(c.numero);
        TDC dc(TSize(4000, 6000));
        sheet.SetEchelle(dc);
        EXPECT_EQ(sheet.OrigineFenetre, c.origine) << c.parPage << " per page, sheet " << c.numero;
        EXPECT_EQ(dc.GetViewportExt(), TSize(2048, 1024));
        EXPECT_FLOAT_EQ(TFenDessin::EchIE, 4.0f);
        EXPECT_FLOAT_EQ(sheet.EchelleX, 2048.0f / 220);
    }
    imp.LargeurCase = 800;
    TDC dc(TSize(4000, 6000));
    sheet.SetEchelle(dc);
    EXPECT_FLOAT_EQ(TFenDessin::EchIE, 1.0f);
}

bool IsDark(const QImage& image, TPoint p) {
    const QColor c = image.pixelColor(p.x, p.y);
    return c.red() < 100 && c.green() < 100 && c.blue() < 100;
}

bool DarkNear(const QImage& image, TPoint p, int radius = 1) {
    for (int dx = -radius; dx <= radius; ++dx)
        for (int dy = -radius; dy <= radius; ++dy)
            if (IsDark(image, TPoint(p.x + dx, p.y + dy)))
                return true;
    return false;
}

TEST_F(SheetTest, EmptySheetShowsFrameGridLabelsAndDots) {
    TFenDessin sheet(nullptr, nullptr, 1);
    Prepare(sheet, 800, 400);
    sheet.Show(SW_SHOW);
    const QImage image = sheet.GetHandle()->grab().toImage();
    ASSERT_EQ(image.size(), QSize(800, 400));
    if (qEnvironmentVariableIsSet("VOLTIGE_GRAB_DIR"))
        image.save(qEnvironmentVariable("VOLTIGE_GRAB_DIR") + "/sheet.png");

    // The frame of the flight area.
    for (TPointf p : {TPointf(-100, 0), TPointf(100, 0), TPointf(100, 100), TPointf(-100, 100), TPointf(0, 0),
                      TPointf(-100, 73), TPointf(42, 100)})
        EXPECT_TRUE(DarkNear(image, sheet.LPtoDP(p))) << p.x << "," << p.y;
    // The dotted grid: the line x = 0 has ink and gaps.
    int ink = 0;
    const TPoint bas = sheet.LPtoDP(TPointf(0, 1));
    const TPoint haut = sheet.LPtoDP(TPointf(0, 99));
    for (int y = haut.y; y <= bas.y; ++y)
        ink += DarkNear(image, TPoint(bas.x, y), 0) || DarkNear(image, TPoint(bas.x + 1, y), 0);
    const int length = bas.y - haut.y + 1;
    EXPECT_GT(ink, length / 4);
    EXPECT_LT(ink, length * 3 / 4);
    // Dots every 10 units inside, nothing between them.
    EXPECT_TRUE(DarkNear(image, sheet.LPtoDP(TPointf(10, 10))));
    EXPECT_TRUE(DarkNear(image, sheet.LPtoDP(TPointf(-90, 90))));
    EXPECT_FALSE(DarkNear(image, sheet.LPtoDP(TPointf(15, 15)), 3));
    // A label under the ground line: "50" below x = 50, white above it.
    int labelInk = 0;
    const TPoint label = sheet.LPtoDP(TPointf(50, -1));
    for (int dx = -12; dx <= 12; ++dx)
        for (int dy = 0; dy < 18; ++dy)
            labelInk += IsDark(image, TPoint(label.x + dx, label.y + dy));
    EXPECT_GT(labelInk, 20);
    EXPECT_FALSE(DarkNear(image, sheet.LPtoDP(TPointf(30, -4)), 3));
}

TEST_F(SheetTest, NarrowSheetHasNoLabelsAndNoDots) {
    TFenDessin sheet(nullptr, nullptr, 1);
    Prepare(sheet, 400, 200);
    sheet.Show(SW_SHOW);
    const QImage image = sheet.GetHandle()->grab().toImage();
    EXPECT_TRUE(DarkNear(image, sheet.LPtoDP(TPointf(-100, 0))));
    EXPECT_FALSE(DarkNear(image, sheet.LPtoDP(TPointf(10, 10)), 0));
    const TPoint label = sheet.LPtoDP(TPointf(50, -1));
    int labelInk = 0;
    for (int dx = -8; dx <= 8; ++dx)
        for (int dy = 1; dy < 10; ++dy)
            labelInk += IsDark(image, TPoint(label.x + dx, label.y + dy));
    EXPECT_EQ(labelInk, 0);
}

} // namespace
