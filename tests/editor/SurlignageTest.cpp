#include <QImage>

#include <tuple>

#include "tests/editor/AffichageFixture.h"

// The current element and the selected range over their halo, at the density the program runs at
// (this program also runs with QT_SCALE_FACTOR=2, see tests/CMakeLists.txt).
namespace {

const QColor Halo(185, 215, 255);

class Surlignage : public AffichageFixture {
protected:
    void SetUp() override {
        AffichageFixture::SetUp();
        Active()->OuvrirRoutine(std::string(VOLTIGE_DATA_DIR) + "/Exemple.rou");
        QApplication::processEvents();
    }

    QImage Grab() {
        const QImage image = Ecran()->grab().toImage();
        Ratio = qRound(image.devicePixelRatio());
        return image;
    }
    // Every device pixel of the sheet pixel p has the colour c.
    bool Tout(const QImage& image, TPoint p, QColor c) const {
        for (int dx = 0; dx < Ratio; ++dx)
            for (int dy = 0; dy < Ratio; ++dy)
                if (image.pixelColor(p.x * Ratio + dx, p.y * Ratio + dy) != c)
                    return false;
        return true;
    }
    // The sheet pixel dx beside the vertical line x at y = 40 is all of the colour c.
    bool Cote(const QImage& image, float x, int dx, QColor c) const {
        const TPoint d = Active()->LPtoDP(TPointf(x, 40));
        return Tout(image, TPoint(d.x + dx, d.y), c);
    }
    // The sheet pixels of the vertical line x from y1 up to y2: how many are inked (dark) and how
    // many are white somewhere.
    void Colonne(const QImage& image, float x, float y1, float y2, int& encre, int& blanc) const {
        encre = blanc = 0;
        const TPoint bas = Active()->LPtoDP(TPointf(x, y1));
        const TPoint haut = Active()->LPtoDP(TPointf(x, y2));
        for (int y = haut.y; y <= bas.y; ++y) {
            bool fonce = false;
            bool clair = false;
            for (int dx = 0; dx < Ratio; ++dx)
                for (int dy = 0; dy < Ratio; ++dy) {
                    const QColor c = image.pixelColor(bas.x * Ratio + dx, y * Ratio + dy);
                    fonce = fonce || (c.red() < 100 && c.green() < 100 && c.blue() < 100);
                    clair = clair || c == QColor(Qt::white);
                }
            encre += fonce;
            blanc += clair;
        }
    }

    int Ratio = 1;
};

// Picked by the mouse, the current element and the range keep the dotted pen, its gaps filled by
// the halo, which is gone once they are no longer picked; what a partial repaint leaves is what a
// whole one paints.
TEST_F(Surlignage, TheCurrentElementAndTheRangeStandOutFromTheGrid) {
    // Kite 0: Seg 1 climbs x = -80 from 10 to 60, Seg 3 goes down x = -40 from 60 to 30.
    Clic(-40, 45);
    ASSERT_EQ(TFenDessin::pEltCourant, Elt(0, 3));
    Clic(-80, 35, Qt::ShiftModifier);
    ASSERT_EQ(TFenDessin::pEltCourant2, Elt(0, 1));
    const QImage partielle = Affiche();
    EXPECT_EQ(Differences(partielle, Entiere()), "");

    const QImage image = Grab();
    if (qEnvironmentVariableIsSet("VOLTIGE_GRAB_DIR"))
        image.save(qEnvironmentVariable("VOLTIGE_GRAB_DIR") + QString("/surlignage-x%1.png").arg(Ratio));
    // Below the synchronisation label at the top of Seg 3.
    for (auto [x, y1, y2] : {std::tuple{-40.0f, 32.0f, 50.0f}, std::tuple{-80.0f, 12.0f, 58.0f}}) {
        int encre = 0;
        int blanc = 0;
        Colonne(image, x, y1, y2, encre, blanc);
        const int longueur = Active()->LPtoDP(TPointf(x, y1)).y - Active()->LPtoDP(TPointf(x, y2)).y + 1;
        EXPECT_EQ(blanc, 0) << x << " at a ratio of " << Ratio;
        EXPECT_GT(encre, longueur / 4) << x;
        EXPECT_LT(encre, longueur * 3 / 4) << x;
        EXPECT_TRUE(Cote(image, x, 2, Halo)) << x;
        EXPECT_TRUE(Cote(image, x, -2, Halo)) << x;
        EXPECT_TRUE(Cote(image, x, 4, Qt::white)) << x;
    }
    // Kite 1's Seg 17 on x = -60, not picked, has none.
    EXPECT_TRUE(Cote(image, -60, 2, Qt::white));

    Clic(-60, 30);
    ASSERT_EQ(TFenDessin::pEltCourant, Elt(1, 1));
    EXPECT_EQ(Differences(Affiche(), Entiere()), "");
    const QImage apres = Grab();
    EXPECT_TRUE(Cote(apres, -40, 2, Qt::white));
    EXPECT_TRUE(Cote(apres, -80, 2, Qt::white));
    EXPECT_TRUE(Cote(apres, -60, 2, Halo));
}

} // namespace
