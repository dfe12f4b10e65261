#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "editor/TFenDessin.h"
#include "elements/TArc.h"
#include "elements/TArcRevo.h"
#include "elements/TPt.h"
#include "elements/TSegment.h"
#include "model/Routine.h"
#include "tests/editor/FeuilleFixture.h"

namespace {

constexpr float Pi = 3.14159265f;

// Kite 1 flies up from (0, 10) to (0, 30), device (448, 288); an arc of radius 20 (80 pixels)
// follows.
class ArcsPeints : public FeuilleFixture {
protected:
    void SetUp() override {
        FeuilleFixture::SetUp();
        feuille.SetEchelle(dc);
    }

    template <class T, class... Args> T* Ajoute(TPoint p, Args... args) {
        auto* e = new T(p, &feuille, nullptr, &TabLElt[1], args...);
        TabLElt[1].Append(e);
        return e;
    }
    TArc* Arc(bool revo, float rayon, float angle) {
        Ajoute<TPt>({0, 10});
        Ajoute<TSegment>({0, 30});
        TArc* a = revo ? Ajoute<TArcRevo>({0, 30}, 0.0f) : Ajoute<TArc>({0, 30});
        a->Set(0, ContrainteVConstante, 0, 0.4f, rayon, angle);
        return a;
    }

    QImage Peint(TElt* e, bool enSelection) {
        QImage image(W, H, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        TDC pdc(painter, TSize(W, H));
        feuille.SetEchelle(pdc);
        e->Paint(pdc, 1, enSelection);
        EXPECT_EQ(pdc.GetMapMode(), MM_ANISOTROPIC);
        return image;
    }
    // Pixels of colour c in the 7 x 7 square around p.
    static int Encre(const QImage& image, TColor c, TPoint p) {
        int n = 0;
        for (int y = p.y - 3; y <= p.y + 3; ++y)
            for (int x = p.x - 3; x <= p.x + 3; ++x)
                n += image.valid(x, y) && image.pixel(x, y) == qRgb(c.Red(), c.Green(), c.Blue());
        return n;
    }
    // The device point of the circle of centre c and radius r at a polar angle in degrees,
    // counter-clockwise as seen on the screen.
    static TPoint SurCercle(TPoint c, int r, float degres) {
        return TPoint(static_cast<int>(std::lround(c.x + r * std::cos(degres * Pi / 180))),
                      static_cast<int>(std::lround(c.y - r * std::sin(degres * Pi / 180))));
    }

    TDC dc{TSize(W, H)};
};

TEST_F(ArcsPeints, TheArcRunsFromItsStartTheWayItTurns) {
    struct Cas {
        const char* nom;
        float angle;
        TPoint centre;
        std::vector<float> traces;  // polar angles of the circle that are drawn
        std::vector<float> absents; // and that are not
    };
    const Cas cas[] = {
        {"quarter clockwise", Pi / 2, {528, 288}, {170, 135, 100}, {45, 0, 270, 225}},
        {"quarter counter-clockwise", -Pi / 2, {368, 288}, {10, 45, 80}, {135, 180, 270, 315}},
        {"three quarters clockwise", 3 * Pi / 2, {528, 288}, {135, 45, 0, 315}, {225}},
        {"half turn counter-clockwise", -Pi, {368, 288}, {10, 90, 170}, {225, 270, 315}},
    };
    for (const Cas& c : cas) {
        ReinitialiseRoutine();
        TArc* a = Arc(false, 20, c.angle);
        const TColor couleur = TabLElt[1].Couleur;
        for (bool courant : {false, true}) {
            TFenDessin::pEltCourant = courant ? a : nullptr;
            const QImage image = Peint(a, false);
            for (float p : c.traces)
                EXPECT_GT(Encre(image, couleur, SurCercle(c.centre, 80, p)), 0) << c.nom << " at " << p;
            for (float p : c.absents)
                EXPECT_EQ(Encre(image, couleur, SurCercle(c.centre, 80, p)), 0) << c.nom << " at " << p;
            // The current arc shows its two radii: half way from its start to its centre.
            EXPECT_EQ(Encre(image, couleur, TPoint((448 + c.centre.x) / 2, 288)) > 0, courant) << c.nom;
        }
    }
}

TEST_F(ArcsPeints, TheRevoSilhouetteStandsAtTheCentreOfACurrentOrSelectedArc) {
    struct Cas {
        bool revo;
        bool courant;
        bool enSelection;
        bool silhouette;
    };
    const Cas cas[] = {
        {true, false, false, false}, {true, true, false, true},   {true, false, true, true},
        {false, true, false, false}, {false, false, true, false},
    };
    for (const Cas& c : cas) {
        ReinitialiseRoutine();
        TArc* a = Arc(c.revo, 20, Pi / 2);
        TFenDessin::pEltCourant = c.courant ? a : nullptr;
        const QImage image = Peint(a, c.enSelection);
        const TColor couleur = TabLElt[1].Couleur;
        // The wings of the kite either side of the centre (528, 288), below its top edge.
        const int ailes = Encre(image, couleur, TPoint(524, 291)) + Encre(image, couleur, TPoint(532, 291));
        EXPECT_EQ(ailes > 20, c.silhouette) << c.revo << c.courant << c.enSelection;
    }
}

// Without a shape of its own (no radius, no incoming direction, or a zero angle) the arc is the
// straight line from its start to its end point: never a whole circle, no radii, no handle.
TEST_F(ArcsPeints, AnArcWithoutAShapeIsDrawnAsItsLine) {
    struct Cas {
        const char* nom;
        float rayon;
        float angle;
    };
    const Cas cas[] = {{"no radius", 0, Pi / 2}, {"zero angle", 20, 0}};
    for (const Cas& c : cas) {
        ReinitialiseRoutine();
        Ajoute<TPt>({0, 10});
        Ajoute<TSegment>({0, 30});
        auto* a = Ajoute<TArc>({40, 30});
        a->Set(0, ContrainteVConstante, 0, 0.4f, c.rayon, c.angle);
        // The circle a zero angle would have been drawn on, centre (20, 30).
        a->Centre = TPointf(20, 30);
        TFenDessin::pEltCourant = a;
        const QImage image = Peint(a, false);
        const TColor couleur = TabLElt[1].Couleur;
        const TPoint fin = feuille.LPtoDP(a->Getp2Param());
        int encre = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                encre += image.pixel(x, y) == qRgb(couleur.Red(), couleur.Green(), couleur.Blue());
        // Nothing off the line: its length in pixels at most.
        EXPECT_LE(encre, std::abs(fin.x - 448) + 1) << c.nom;
        for (float p : {90.0f, 270.0f, 45.0f, 135.0f})
            EXPECT_EQ(Encre(image, couleur, SurCercle({528, 288}, 80, p)), 0) << c.nom << " at " << p;
        if (fin.x != 448)
            EXPECT_GT(Encre(image, couleur, TPoint((448 + fin.x) / 2, 288)), 0) << c.nom;
    }
}

} // namespace
