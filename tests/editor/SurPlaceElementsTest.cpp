/*
 * Paints manoeuvres in place (Axel, 540, rotation, stop, landing) into images and checks chosen
 * pixels, bounding boxes and ink counts. Elements go into the kite lists of TabLElt, usually
 * behind a start point or segment whose end gives them their position. Peint then draws them
 * straight into an image under the sheet's own scale, while the last case grabs the whole sheet
 * widget instead. Each kite draws in its own colour, so a colour picks out one kite's ink. The
 * current-element pointers are static and shared by all sheets, so a case that sets one and goes
 * on painting clears it first.
 */
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

#include "editor/TFenDessin.h"
#include "editor/TImpression.h"
#include "elements/T540.h"
#include "elements/TAxel.h"
#include "elements/TPose.h"
#include "elements/TPt.h"
#include "elements/TRot.h"
#include "elements/TSegment.h"
#include "elements/TStop.h"
#include "model/Routine.h"
#include "tests/editor/FeuilleFixture.h"

namespace {

// The ground line, y = 0, on the sheet below.
constexpr int Sol = 408;

// Device and logical positions are tied by a fixed scale of 4 pixels per unit: device (200, 100)
// is logical (-62, 77), and height 0 falls on row 408, which is Sol.
class SurPlaceElements : public FeuilleFixture {
protected:
    void SetUp() override {
        FeuilleFixture::SetUp();
        // Gives the sheet its scale before anything is painted, so that positions can be converted
        // from the start.
        feuille.SetEchelle(dc);
    }

    // The logical point shown at a device point (multiples of 4).
    static TPoint Logique(int dx, int dy) { return TPoint(dx / 4 - 112, 102 - dy / 4); }

    template <class T, class... Args> T* Ajoute(int cv, TPoint p, Args... args) {
        auto* e = new T(p, &feuille, nullptr, &TabLElt[cv], args...);
        // The order of calls is the order of flight: whatever was appended last to this kite is
        // the predecessor of e.
        TabLElt[cv].Append(e);
        return e;
    }

public:
    // A start point at a device point, and the kind on it.
    template <class T, class... Args> T* Sur(int cv, TPoint d, Args... args) {
        // Public because the cases' lambdas call it through a SurPlaceElements reference, which
        // protected access from a derived test class would not allow. The (0, 0) handed to the
        // second element is a placeholder: its place comes from the start point added here.
        Ajoute<TPt>(cv, Logique(d.x, d.y));
        return Ajoute<T>(cv, TPoint(0, 0), args...);
    }

protected:
    // The elements painted on a white image as the sheet paints them: after SetEchelle.
    QImage Peint(std::initializer_list<std::pair<TElt*, bool>> elements, int w = W, int h = H) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The painter lives in its own block so that it has finished with the image before the
            // image is returned.
            QPainter painter(&image);
            TDC pdc(painter, TSize(w, h));
            feuille.SetEchelle(pdc);
            // The flag beside each element says whether it is painted as part of the selected
            // range; being the current element is a separate state, read from
            // TFenDessin::pEltCourant.
            for (auto [e, enSelection] : elements) {
                e->Paint(pdc, 1, enSelection);
                // Every kind leaves the sheet mapping as it found it.
                EXPECT_EQ(pdc.GetMapMode(), MM_ANISOTROPIC);
                EXPECT_EQ(pdc.GetWindowOrg(), feuille.OrigineFenetre);
            }
        }
        return image;
    }

    static TColor At(const QImage& image, int x, int y) {
        const QRgb rgb = image.pixel(x, y);
        return TColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
    }
    // Right and bottom of the zone are excluded, and pixels are read without a range check, so the
    // zone must lie within the image.
    static int Count(const QImage& image, const TColor& c, const TRect& zone) {
        int n = 0;
        for (int y = zone.top; y < zone.bottom; ++y)
            for (int x = zone.left; x < zone.right; ++x)
                n += At(image, x, y) == c;
        return n;
    }
    static TRect Bounds(const QImage& image, const TColor& c) {
        // Starts inside out so that the first match sets all four sides. Right and bottom are one
        // past the last match: a lone pixel at (200, 100) gives (200, 100, 201, 101). With no
        // match the inverted box comes back, which equals no real one.
        TRect box(image.width(), image.height(), -1, -1);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (At(image, x, y) == c)
                    box = TRect(std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                                std::max(box.bottom, y + 1));
        return box;
    }

    TDC dc{TSize(W, H)};
};

TEST_F(SurPlaceElements, SymbolsStandOnThePredecessorsEndAndFillWhenMarked) {
    const TColor rouge = TabLElt[1].Couleur;
    struct Cas {
        const char* nom;
        std::function<TElt*(SurPlaceElements&)> cree;
        TRect boite;                 // of the outline, around (200, 100)
        std::vector<TPoint> contour; // points of the outline
        bool ligne;                  // a line across the centre
    } const cas[] = {
        {"Axel",
         [](SurPlaceElements& f) {
             return f.Sur<TAxel>(1, {200, 100});
         },
         {192, 94, 208, 106},
         {{192, 100}, {200, 94}, {200, 105}, {207, 100}},
         false},
        {"540",
         [](SurPlaceElements& f) {
             return f.Sur<T540>(1, {200, 100});
         },
         {192, 94, 208, 106},
         {{192, 100}, {200, 94}, {200, 105}, {196, 100}, {204, 100}},
         true},
        {"Rot",
         [](SurPlaceElements& f) {
             return f.Sur<TRot>(1, {200, 100}, 90.0f);
         },
         {192, 92, 208, 108},
         {{192, 100}, {200, 92}, {200, 107}, {207, 100}},
         false},
        {"Stop",
         [](SurPlaceElements& f) {
             return f.Sur<TStop>(1, {200, 100});
         },
         {192, 94, 209, 107},
         {{192, 100}, {196, 94}, {204, 94}, {208, 100}, {200, 106}, {194, 97}},
         false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Empties the lists; otherwise this case's start point would be appended behind the
        // previous case's symbol.
        ReinitialiseRoutine();
        TElt* e = c.cree(*this);
        QImage image = Peint({{e, false}});
        EXPECT_EQ(Bounds(image, rouge), c.boite);
        for (TPoint p : c.contour)
            EXPECT_EQ(At(image, p.x, p.y), rouge) << p.x << "," << p.y;
        // The centre is inked for the 540 alone, whose line runs through it. The fill is therefore
        // probed at (200, 97), inside every outline but clear of that line.
        EXPECT_EQ(At(image, 200, 100) == rouge, c.ligne);
        EXPECT_EQ(At(image, 200, 97), TColor::White);
        // Filled in the selected range and as the current element, with no handle.
        EXPECT_EQ(At(Peint({{e, true}}), 200, 97), rouge);
        TFenDessin::pEltCourant = e;
        image = Peint({{e, false}});
        EXPECT_EQ(At(image, 200, 97), rouge);
        // An unchanged box shows that the current element gains a fill but no handle sticking out
        // of its outline.
        EXPECT_EQ(Bounds(image, rouge), c.boite);
        TFenDessin::pEltCourant = nullptr;
        // It follows its predecessor.
        e->GetEltPrecedent()->Setpp2(TPointf(Logique(400, 200)));
        // The start point moved from device (200, 100) to (400, 200), so the box shifts by the
        // same 200 and 100. The symbol itself was not touched.
        EXPECT_EQ(Bounds(Peint({{e, false}}), rouge),
                  TRect(c.boite.left + 200, c.boite.top + 100, c.boite.right + 200, c.boite.bottom + 100));
        // Nothing on another sheet.
        TFenDessin feuille2(nullptr, nullptr, 2);
        e->SetpFen(&feuille2);
        EXPECT_EQ(Count(Peint({{e, true}}), rouge, TRect(0, 0, W, H)), 0);
        // Put back before feuille2 is destroyed at the end of this pass, so that the element is
        // not left pointing at a dead sheet.
        e->SetpFen(&feuille);
    }
}

TEST_F(SurPlaceElements, TheLandingComesDownToTheGroundAndStandsOnIt) {
    const TColor bleu = TabLElt[2].Couleur;
    struct Cas {
        int type;
        TRect boite;
        std::vector<TPoint> contour;
        std::vector<TPoint> dehors;
    } const cas[] = {
        {1,
         {187, 100, 214, Sol + 1},
         {{187, Sol}, {213, Sol}, {200, Sol - 14}, {200, Sol}},
         {{190, Sol - 10}}},
        {2,
         {193, 100, 208, Sol + 1},
         {{207, Sol}, {207, Sol - 13}, {193, Sol - 13}, {207, Sol - 26}},
         {{195, Sol - 2}, {210, Sol - 13}}},
        {3,
         {193, 100, 208, Sol + 1},
         {{193, Sol}, {193, Sol - 13}, {207, Sol - 13}, {193, Sol - 26}},
         {{205, Sol - 2}, {190, Sol - 13}}},
        // No such landing: only the descent.
        {4, {200, 100, 201, Sol - 10}, {{200, Sol - 11}}, {{200, Sol}}},
    };
    // Type 1 is a triangle standing on its base with its tip 14 pixels up. Types 2 and 3 mirror
    // each other: an upright side 26 pixels high, on the right for 2 and on the left for 3, with
    // the tip opposite at half height.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type);
        ReinitialiseRoutine();
        TPose* pose = Sur<TPose>(2, {200, 100});
        pose->TypePose = c.type;
        QImage image = Peint({{pose, false}});
        EXPECT_EQ(Bounds(image, bleu), c.boite);
        for (TPoint p : c.contour)
            EXPECT_EQ(At(image, p.x, p.y), bleu) << p.x << "," << p.y;
        for (TPoint p : c.dehors)
            EXPECT_EQ(At(image, p.x, p.y), TColor::White) << p.x << "," << p.y;
        // A solid descent from the start to 10 pixels above the ground.
        EXPECT_EQ(Count(image, bleu, TRect(200, 100, 201, Sol - 26)), Sol - 126);
    }

    ReinitialiseRoutine();
    TPose* pose = Sur<TPose>(2, {200, 100});
    // Three pixels above the ground is inside the triangle yet below the end of the descent, so
    // ink here can come from the fill alone.
    EXPECT_EQ(At(Peint({{pose, false}}), 200, Sol - 3), TColor::White);
    // Marked: the triangle filled and the descent dotted.
    TFenDessin::pEltCourant = pose;
    QImage image = Peint({{pose, false}});
    EXPECT_EQ(At(image, 200, Sol - 3), bleu);
    // 280 rows, clear of both the start and the triangle's tip. A solid line would give 280 and a
    // missing one 0; between 70 and 210 means dotted, whatever the exact pattern.
    const int encre = Count(image, bleu, TRect(200, 110, 201, 390));
    EXPECT_GT(encre, 280 / 4);
    EXPECT_LT(encre, 280 * 3 / 4);
    TFenDessin::pEltCourant = nullptr;
    EXPECT_EQ(At(Peint({{pose, true}}), 200, Sol - 3), bleu);

    // First of its list, the triangle alone.
    auto* seule = Ajoute<TPose>(3, Logique(600, 100));
    const TColor vert = TabLElt[3].Couleur;
    // With no predecessor there is nothing to descend from: the top is the triangle's tip at Sol -
    // 14. The column, 600, comes from its own point, but the height still comes from the ground.
    EXPECT_EQ(Bounds(Peint({{seule, false}}), vert), TRect(587, Sol - 14, 614, Sol + 1));
}

TEST_F(SurPlaceElements, OnPaperMarksGrowAndEachKiteMovesApart) {
    TImpression& imp = TFenDessin::Imp;
    imp.bImpression = true;
    imp.LargeurCase = 2048;
    imp.HauteurCase = 1024;
    imp.NbParPage = 1;
    auto* axel = Ajoute<TAxel>(3, TPoint(-50, 50));
    auto* pose = Ajoute<TPose>(2, TPoint(0, 0));
    QImage image(2100, 1100, QImage::Format_RGB32);
    // Declared outside the block because they are worked out under the paper scale and compared
    // after the painter has finished.
    TPoint e, g;
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TDC pdc(painter, TSize(2100, 1100));
        feuille.SetEchelle(pdc);
        // The expected sizes below are the screen ones times this factor: the Axel's 8 by 6
        // half-size becomes 32 by 24, and the landing's 13 and 14 become 52 and 56.
        ASSERT_EQ(TFenDessin::EchIE, 4.0f);
        e = feuille.LPtoDP(axel->Getp2());
        g = feuille.LPtoDP(TPointf(pose->Getp2().x, 0));
        axel->Paint(pdc, 1, false);
        pose->Paint(pdc, 1, false);
    }
    // Kite 3 six pixels right and down, kite 2 four, with a one-pixel outline.
    EXPECT_EQ(Bounds(image, TabLElt[3].Couleur),
              TRect(e.x + 6 - 32, e.y + 6 - 24, e.x + 6 + 32, e.y + 6 + 24));
    // The row just inside the top edge is white, so the outline stayed one pixel thick although
    // the symbol grew four times.
    EXPECT_EQ(At(image, e.x + 6, e.y + 6 - 23), TColor::White);
    EXPECT_EQ(Bounds(image, TabLElt[2].Couleur),
              TRect(g.x + 4 - 52, g.y + 4 - 56, g.x + 4 + 53, g.y + 4 + 1));
}

TEST_F(SurPlaceElements, SheetWithEveryKindInPlace) {
    nbCV = 3;
    Ajoute<TPt>(0, TPoint(-90, 20));
    Ajoute<TSegment>(0, TPoint(-60, 70));
    Ajoute<TAxel>(0, TPoint(0, 0));
    Ajoute<TSegment>(0, TPoint(-20, 70));
    auto* f540 = Ajoute<T540>(0, TPoint(0, 0));
    f540->Gauche = false;
    Ajoute<TSegment>(0, TPoint(20, 50));
    auto* stop = Ajoute<TStop>(0, TPoint(0, 0));
    Ajoute<TSegment>(0, TPoint(60, 50));
    Ajoute<TPose>(0, TPoint(0, 0));
    Ajoute<TPt>(1, TPoint(-80, 10));
    Ajoute<TSegment>(1, TPoint(-40, 40));
    auto* rot = Ajoute<TRot>(1, TPoint(0, 0), 90.0f);
    Ajoute<TSegment>(1, TPoint(0, 30));
    auto* pose = Ajoute<TPose>(1, TPoint(0, 0));
    pose->TypePose = 2;
    Ajoute<TPt>(2, TPoint(40, 80));
    auto* poseDroite = Ajoute<TPose>(2, TPoint(0, 0));
    poseDroite->TypePose = 3;
    Ajoute<TStop>(2, TPoint(0, 0));
    // Ties kite 1's rotation to kite 0's stop under number 1; the sheet's own count is then set by
    // hand to agree.
    ASSERT_TRUE(rot->Sett2(stop, 1));
    feuille.NbSynchro = 1;
    // The range runs from the rotation to the landing that ends kite 1, so that landing is
    // expected filled further down.
    TFenDessin::pEltCourant = pose;
    TFenDessin::pEltCourant2 = rot;

    feuille.Show(SW_SHOW);
    const QImage image = feuille.GetHandle()->grab().toImage();
    // The grab must have one image pixel per sheet pixel, since LPtoDP results are used directly
    // as image coordinates below.
    ASSERT_EQ(image.size(), QSize(W, H));
    const QString dossier = qEnvironmentVariableIsSet("VOLTIGE_GRAB_DIR")
                                ? qEnvironmentVariable("VOLTIGE_GRAB_DIR")
                                : QDir::tempPath();
    // The three saved images are for looking at; no check depends on them.
    image.save(dossier + "/surplace-elements.png");
    // The landings on the ground, and the figures above, three times larger.
    image.copy(400, 360, 320, 60).scaled(960, 180).save(dossier + "/surplace-elements-sol.png");
    image.copy(180, 100, 380, 170).scaled(1140, 510).save(dossier + "/surplace-elements-figures.png");

    const TColor noir = TabLElt[0].Couleur;
    const TColor rouge = TabLElt[1].Couleur;
    const TColor bleu = TabLElt[2].Couleur;
    // The Axel on the first segment's end, outlined only.
    const TPoint a = feuille.LPtoDP(TPointf(-60, 70));
    EXPECT_EQ(At(image, a.x - 8, a.y), noir);
    EXPECT_EQ(At(image, a.x, a.y + 3), TColor::White);
    // The current landing on the left tip, filled, standing on the ground below (0, 30).
    const TPoint g = feuille.LPtoDP(TPointf(0, 0));
    EXPECT_EQ(g.y, Sol);
    // Five pixels right of centre at the height of the tip lies inside the type 2 triangle, whose
    // upright side is at +7, so red here proves the fill.
    EXPECT_EQ(At(image, g.x + 5, g.y - 13), rouge);
    EXPECT_EQ(At(image, g.x + 7, g.y), rouge);
    // The landing on the right tip, then a stop on the ground beside it.
    const TPoint d = feuille.LPtoDP(TPointf(40, 0));
    EXPECT_EQ(At(image, d.x - 7, d.y), bleu);
    // The stop stands where the landing's path ends, at height 2.7 and not 0: about 11 pixels
    // above the ground at 4 pixels per unit. Its right corner is 8 pixels from its centre.
    const TPoint s = feuille.LPtoDP(TPointf(40, 2.7f));
    EXPECT_EQ(At(image, s.x + 8, s.y), bleu);
}

} // namespace
