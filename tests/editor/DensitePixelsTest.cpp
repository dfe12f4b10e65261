#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include "tests/editor/FrameFixture.h"

// The sheet as a high-density screen shows it: this program also runs with QT_SCALE_FACTOR=2 (see
// tests/CMakeLists.txt), where each pixel of the sheet's mapping covers four device pixels.
namespace {

class DensitePixels : public FrameFixture {
protected:
    // Does the grab have ink among the device pixels of sheet pixel p?
    bool Encre(const QImage& image, TPoint p) const {
        const int r = Ratio;
        for (int dx = 0; dx < r; ++dx)
            for (int dy = 0; dy < r; ++dy) {
                const QColor c = image.pixelColor(p.x * r + dx, p.y * r + dy);
                if (c.red() < 100 && c.green() < 100 && c.blue() < 100)
                    return true;
            }
        return false;
    }

    int Ratio = 1;
};

TEST_F(DensitePixels, ASolidSegmentIsContinuousAndTheDottedGridDottedInDevicePixels) {
    Feuille(1)->OuvrirRoutine(std::string(VOLTIGE_DATA_DIR) + "/Exemple.rou");
    TFenDessin* feuille = Feuille(1);
    QApplication::processEvents();
    const QImage image = feuille->GetHandle()->grab().toImage();
    Ratio = qRound(image.devicePixelRatio());
    ASSERT_EQ(image.width(), feuille->GetHandle()->width() * Ratio);
    if (qEnvironmentVariableIsSet("VOLTIGE_GRAB_DIR"))
        image.save(qEnvironmentVariable("VOLTIGE_GRAB_DIR") + QString("/exemple-x%1.png").arg(Ratio));

    // Kite 0 climbs from (-80, 10) to (-80, 60) with a solid black pen: every device row of it
    // has ink in the line's column.
    const TPoint bas = feuille->LPtoDP(TPointf(-80, 12));
    const TPoint haut = feuille->LPtoDP(TPointf(-80, 58));
    int trous = 0;
    for (int y = haut.y * Ratio; y < bas.y * Ratio; ++y) {
        bool encre = false;
        for (int x = (bas.x - 1) * Ratio; x < (bas.x + 2) * Ratio && !encre; ++x) {
            const QColor c = image.pixelColor(x, y);
            encre = c.red() < 100 && c.green() < 100 && c.blue() < 100;
        }
        trous += !encre;
    }
    EXPECT_EQ(trous, 0) << "at a ratio of " << Ratio;

    // The dotted grid line x = 0 keeps its gaps: about half of its sheet pixels are inked.
    const TPoint grilleBas = feuille->LPtoDP(TPointf(0, 1));
    const TPoint grilleHaut = feuille->LPtoDP(TPointf(0, 99));
    int encre = 0;
    for (int y = grilleHaut.y; y <= grilleBas.y; ++y)
        encre += Encre(image, TPoint(grilleBas.x, y));
    const int longueur = grilleBas.y - grilleHaut.y + 1;
    EXPECT_GT(encre, longueur / 4);
    EXPECT_LT(encre, longueur * 3 / 4);
}

} // namespace
