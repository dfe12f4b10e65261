/*
 * Draws a scene of two kites at a fixed instant with chosen display options and checks the result
 * pixel by pixel. A test builds the kites, grabs a picture with the options off and another with
 * some of them on, then compares the two at places found by projecting scene coordinates to the
 * screen. The pictures come from one live scene, so its camera and time are shared state:
 * projected points match a picture only while the camera has not moved since it was drawn.
 */
#include <QImage>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "SceneFixture.h"
#include "demo3d/Pilotes.h"
#include "demo3d/TracesCV.h"
#include "model/Routine.h"
#include "platform/rm/IDirect3DRMDevice3.h"
#include "platform/rm/IDirect3DRMViewport2.h"

namespace {

// Kite 1 (black) flies from (-60, 50) at 0 to (60, 50) at 4 s; kite 2 (red) holds at (-50, 25).
// The frames are drawn at 3 s, when kite 1 is at (30, 50).
class Aides : public SceneFixture {
protected:
    // In hundredths of a second, the unit of the key times below: kite 1 has covered 300/400 of
    // its 120 units, so x is -60 + 90 = 30.
    static constexpr float Instant = 300;

    void SetUp() override {
        SceneFixture::SetUp();
        ReinitialiseRoutine();
    }
    void TearDown() override {
        SceneFixture::TearDown();
        ReinitialiseRoutine();
    }
    // Returns false without adding keys when the scene can't be built, so callers wrap it in
    // ASSERT_TRUE. Kite 2 gets a single key and therefore has no movement to trace.
    bool ConstruireDeuxKites() {
        if (!Construire(2, 1000, 1, int(Instant)))
            return false;
        Cle(0, 0, -60, 50, 0);
        Cle(0, 400, 60, 50, 0);
        Cle(1, 0, -50, 25, 0);
        return true;
    }
    // The options are set before the scene is taken to the instant, since the frame drawn there is
    // the one grabbed. Converting to one fixed format lets pictures be compared with == and pixel
    // by pixel.
    QImage Image(const TOptionsDemo& options) {
        pDemo->Options = options;
        _Debut = true;
        GoA(Tick);
        EXPECT_EQ(pDemo->T, uint32(Instant));
        return pDemo->pDevice->GrabImage().convertToFormat(QImage::Format_RGB32);
    }
    // The frame as the scene drew it before it drew anything besides the kites.
    QImage ImageDesKitesSeuls() {
        // Call Image first: this redraws by hand at the time it left in pDemo->T. Clearing removes
        // what that earlier frame drew, and Update comes before the grab so that the picture holds
        // the new rendering.
        pDemo->pViewport->Clear(D3DRMCLEAR_ALL);
        for (int i = 0; i < pDemo->nbCV; ++i)
            _lpD3DRMIFrameInterpolator[i]->Interpolate(float(pDemo->T), nullptr,
                                                        D3DRMINTERPOLATION_OPEN | D3DRMINTERPOLATION_LINEAR);
        pDemo->pFrameSoleil->SetOrientation(_lpD3DRMF3World, pDemo->SoleilX, 0, 0.7f, 0, 1, 0);
        pDemo->pViewport->Render(_lpD3DRMF3World);
        pDemo->pDevice->Update();
        return pDemo->pDevice->GrabImage().convertToFormat(QImage::Format_RGB32);
    }
    // Dividing by w turns the homogeneous result into pixels. Flooring rather than truncating
    // matters left of and above the picture: -0.3 becomes -1, outside it, and not column 0.
    QPoint Projection(float x, float y, float z = 0) {
        D3DVECTOR p{x, y, z};
        D3DRMVECTOR4D s;
        pDemo->pViewport->Transform(&s, &p);
        return QPoint(int(std::floor(s.x / s.w)), int(std::floor(s.y / s.w)));
    }
    // Sum of the three channel differences: 0 for equal colours, 765 between black and white.
    static int Ecart(QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    }
    // The largest change between two pictures within 2 pixels of p.
    static int EcartAutour(const QImage& avec, const QImage& sans, QPoint p) {
        // Reads a 5 by 5 square with no bounds check, so p must lie at least 2 pixels inside both
        // pictures.
        int ecart = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                ecart = std::max(ecart, Ecart(avec.pixelColor(p + QPoint(dx, dy)), sans.pixelColor(p + QPoint(dx, dy))));
        return ecart;
    }
    // Pixels of the rectangle for which the test holds.
    static int Compter(const QImage& image, QRect r, const std::function<bool(QColor)>& test) {
        // The bounds check comes first in the &&, so pixels outside the picture count as 0 and are
        // not read. QRect's bottom and right are inclusive, hence <=.
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += image.rect().contains(x, y) && test(image.pixelColor(x, y));
        return n;
    }
    // The saved pictures are for looking at by eye; no assertion reads them back.
    static void Garder(const QImage& image, const char* nom) {
        const QString dossier = qEnvironmentVariableIsSet("VOLTIGE_GRAB_DIR") ? qEnvironmentVariable("VOLTIGE_GRAB_DIR")
                                                                              : QDir::tempPath();
        image.save(dossier + "/" + nom + ".png");
    }
};

TEST_F(Aides, AllOptionsOffDrawTheKitesFrameExactlyAndTheOptionsLeaveNothingBehind) {
    EXIGER_OPENGL();
    ASSERT_TRUE(ConstruireDeuxKites());
    const QImage sans = Image(OptionsAucune);
    // The hand-made frame has to come second, since it reuses the time that the Image call above
    // set.
    EXPECT_EQ(sans, ImageDesKitesSeuls());
    const QImage avec = Image({true, true, true});
    Garder(avec, "voltige_aides_toutes");
    Garder(sans, "voltige_aides_aucune");
    int changes = 0;
    for (int y = 0; y < sans.height(); ++y)
        for (int x = 0; x < sans.width(); ++x)
            changes += sans.pixel(x, y) != avec.pixel(x, y);
    // More than a tenth of the picture must change, so options that draw nothing, or next to
    // nothing, fail here.
    EXPECT_GT(changes, sans.width() * sans.height() / 10);
    // Blending, depth and textures of the decorations do not reach the next frame.
    EXPECT_EQ(Image(OptionsAucune), sans);
    EXPECT_EQ(Journal(), "");
}

TEST_F(Aides, TheGroundTheWindowsOutlineAndThePilotsAreWhereTheSceneHasThem) {
    EXIGER_OPENGL();
    ASSERT_TRUE(ConstruireDeuxKites());
    QImage sans = Image(OptionsAucune);
    QImage avec = Image({true, false, false});
    Garder(avec, "voltige_aides_sol");
    // Green must lead blue by more than 20 as well as beat red, so a bluish green does not count
    // as grass.
    const auto herbe = [](QColor c) { return c.green() > c.blue() + 20 && c.green() > c.red(); };
    // Three points at height 0 and different depths, so the ground is checked near and far, left
    // and right.
    for (QPoint p : {Projection(0, 0, 150), Projection(-100, 0, 100), Projection(80, 0, 40)}) {
        EXPECT_TRUE(herbe(avec.pixelColor(p))) << p.x() << "," << p.y();
        EXPECT_FALSE(herbe(sans.pixelColor(p))) << p.x() << "," << p.y();
    }
    // The outline in faint light lines: on it the picture is lighter, off it unchanged.
    for (QPoint p : {Projection(20, 100), Projection(-70, 100), Projection(-100, 60), Projection(100, 30)}) {
        EXPECT_GT(EcartAutour(avec, sans, p), 40) << p.x() << "," << p.y();
        // The margin of 2 lets the lightness drop by 1 at most, which leaves room for rounding
        // where a faint line misses the exact pixel.
        EXPECT_GT(avec.pixelColor(p).lightness() + 2, sans.pixelColor(p).lightness());
    }
    // Two points lie 5 units inside the outline. The third, (0, 50), is on kite 1's path and stays
    // unchanged because traces are off.
    for (QPoint p : {Projection(20, 95), Projection(-95, 60), Projection(0, 50)})
        EXPECT_EQ(EcartAutour(avec, sans, p), 0) << p.x() << "," << p.y();
    // Each pilot a post in its kite's colour, seen from low enough.
    pDemo->PosCamera.y = 12;
    // Both pictures are taken again because the earlier ones show the view from the higher camera;
    // the points below are projected for the new view.
    sans = Image(OptionsAucune);
    avec = Image({true, false, false});
    Garder(avec, "voltige_aides_sol_camera_basse");
    const D3DVECTOR pilote1 = PositionPilote(0, 2), pilote2 = PositionPilote(1, 2);
    const auto noir = [](QColor c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; };
    const auto rouge = [](QColor c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; };
    // Height 3 aims at a point on the post above the ground, and the 5 by 5 squares below allow
    // for a thin post being a pixel or two off.
    const QPoint p1 = Projection(pilote1.x, 3, pilote1.z), p2 = Projection(pilote2.x, 3, pilote2.z);
    EXPECT_LT(p1.x(), p2.x());
    EXPECT_GE(Compter(avec, QRect(p1 - QPoint(2, 2), QSize(5, 5)), noir), 3);
    EXPECT_GE(Compter(avec, QRect(p2 - QPoint(2, 2), QSize(5, 5)), rouge), 3);
    // Without the decorations no red is there, so the red counted above comes from the post and
    // not from kite 2.
    EXPECT_EQ(Compter(sans, QRect(p2 - QPoint(2, 2), QSize(5, 5)), rouge), 0);
}

TEST_F(Aides, EachKitesNumberIsBesideItInItsColourOnAContrastingHalo) {
    EXIGER_OPENGL();
    ASSERT_TRUE(ConstruireDeuxKites());
    const QImage sans = Image(OptionsAucune);
    const QImage avec = Image({false, true, false});
    Garder(avec, "voltige_aides_numeros");
    const auto noir = [](QColor c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; };
    const auto rouge = [](QColor c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; };
    const auto blanc = [](QColor c) { return c.red() > 225 && c.green() > 225 && c.blue() > 225; };
    struct Cas {
        float x, y;
        std::function<bool(QColor)> couleur;
    };
    for (const Cas& c : {Cas{30, 50, noir}, Cas{-50, 25, rouge}}) {
        // To the right of the kite, clear of it.
        const QPoint kite = Projection(c.x, c.y);
        // The box starts 5.5 units right of the kite's centre and reaches 11 pixels above and
        // below it. Its size is in pixels, so it does not scale with the view.
        const QRect numero(Projection(c.x + 5.5f, c.y).x(), kite.y() - 11, 18, 22);
        EXPECT_GE(Compter(avec, numero, c.couleur), 12) << c.x;
        EXPECT_GE(Compter(avec, numero, blanc), 12) << c.x;
        EXPECT_EQ(Compter(sans, numero, c.couleur), 0) << c.x;
    }
    // The kites themselves are left as they are.
    const QRect kite1(Projection(27.5f, 52).x(), Projection(27.5f, 52).y(), 8, 8);
    EXPECT_EQ(Compter(avec, kite1, noir), Compter(sans, kite1, noir));
}

TEST_F(Aides, ATraceFollowsTheLastTwoSecondsFadingTowardsItsOldestEnd) {
    EXIGER_OPENGL();
    ASSERT_TRUE(ConstruireDeuxKites());
    const QImage sans = Image(OptionsAucune);
    const QImage avec = Image({false, false, true});
    Garder(avec, "voltige_aides_traces");
    // Kite 1's place at time t of its flight.
    const auto a = [this](float t) { return Projection(-60 + 120 * t / 400, 50); };
    // Ages of 30, 100 and 180 hundredths at x = 21, 0 and -24. The change must shrink by more than
    // 40 from one to the next, yet still be visible at the oldest.
    const int recent = Ecart(avec.pixelColor(a(270)), sans.pixelColor(a(270)));
    const int milieu = Ecart(avec.pixelColor(a(200)), sans.pixelColor(a(200)));
    const int ancien = Ecart(avec.pixelColor(a(120)), sans.pixelColor(a(120)));
    EXPECT_GT(recent, milieu + 40);
    EXPECT_GT(milieu, ancien + 40);
    EXPECT_GT(ancien, 0);
    // 20 hundredths beyond the trace's length, where nothing may be left of it.
    EXPECT_EQ(EcartAutour(avec, sans, a(Instant - DureeTrace - 20)), 0);
    // Kite 2 held still: no trace.
    EXPECT_EQ(EcartAutour(avec, sans, Projection(-44, 25)), 0);
}

} // namespace
