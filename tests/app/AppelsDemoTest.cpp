#include <QApplication>
#include <QImage>
#include <QTest>

#include "demo3d/FenDemoFixture.h"
#include "editor/IncrustationAppels.h"
#include "music/TAppels.h"
#include "music/TCarteTempo.h"
#include "platform/owl/TSliderGadget.h"
#include "resources/MenuDemo.h"

namespace {

// The demonstration window shown with its default scene, the calls' overlay installed on a tempo of
// 120 BPM from time 0 (a beat every 50 hundredths).
class AppelsDemo : public FenDemoFixture {
protected:
    void SetUp() override {
        FenDemoFixture::SetUp();
        Carte.Bpm = 120;
        TIncrustationAppels::Installe([this]() -> const TCarteTempo& { return Carte; });
        AppelsRoutine.Remplace({{200, "In"}, {400, "Break", {2}}});
    }
    void TearDown() override {
        TIncrustationAppels::Retire();
        AppelsRoutine.Remplace({});
        FenDemoFixture::TearDown();
    }
    // The clock moved as the slider moves it.
    void Horloge(int t) {
        Cadre->pGlissiereTemps->SetPosition(t);
        App->EvCommand(CM_GLISSIERETEMPS);
        QApplication::processEvents();
    }
    static TIncrustationAppels* Incrustation() { return TIncrustationAppels::Courante(); }
    // The pixels of the call's own colour within the overlay's place.
    int PixelsAppel(const QRect& place) const {
        const QImage image = Cadre->GetFenApp()->GetHandle()->grab().toImage();
        const double ratio = image.devicePixelRatio();
        int n = 0;
        for (int y = int(place.top() * ratio); y < int((place.bottom() + 1) * ratio); ++y)
            for (int x = int(place.left() * ratio); x < int((place.right() + 1) * ratio); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += c.red() > 200 && c.green() > 170 && c.green() < 240 && c.blue() < 140;
            }
        return n;
    }

    TCarteTempo Carte;
};

// Over the 3D view: the next call counted down in beats, then the call itself for half a second after
// its time over the next one, then nothing; a call added while the clock stands still shows at once.
TEST_F(AppelsDemo, TheNextCallCountsDownAndTheCallJustMadeStaysHalfASecond) {
    if (!OpenGL() || !FenetresOpenGL())
        GTEST_SKIP() << "the demonstration window needs OpenGL windows: run under xvfb-run with QT_QPA_PLATFORM=xcb";
    Montrer();
    App->InitDemo(2, 1000.0f);
    EXIGER_SCENE();

    Horloge(100);
    ASSERT_NE(Incrustation(), nullptr);
    EXPECT_TRUE(Incrustation()->isVisible());
    EXPECT_EQ(Incrustation()->Annonce().Courant, "");
    EXPECT_EQ(Incrustation()->Annonce().Prochain, "Prochain : In dans 2 temps");
    // At the top, in the middle of the view.
    const QRect vue = Cadre->GetFenApp()->GetHandle()->rect();
    const QRect place = Incrustation()->geometry();
    EXPECT_TRUE(vue.contains(place));
    EXPECT_LE(std::abs(place.center().x() - vue.center().x()), 1);
    EXPECT_LT(place.bottom(), vue.height() / 3);

    Horloge(220);
    EXPECT_EQ(Incrustation()->Annonce().Courant, "In");
    EXPECT_EQ(Incrustation()->Annonce().Prochain, "Prochain : Break (CV2) dans 4 temps");
    const QRect grande = Incrustation()->geometry();
    EXPECT_GT(PixelsAppel(grande), 20);
    if (qEnvironmentVariableIsSet("VOLTIGE_GRAB_DIR")) {
        const QImage image = Cadre->GetHandle()->grab().toImage();
        image.save(qEnvironmentVariable("VOLTIGE_GRAB_DIR") + QString("/appels-demo-x%1.png").arg(qRound(image.devicePixelRatio())));
    }

    Horloge(440);
    EXPECT_EQ(Incrustation()->Annonce().Courant, "Break (CV2)");
    EXPECT_EQ(Incrustation()->Annonce().Prochain, "");
    Horloge(449);
    EXPECT_EQ(Incrustation()->Annonce().Courant, "Break (CV2)");
    Horloge(450);
    EXPECT_FALSE(Incrustation()->isVisible());
    EXPECT_EQ(PixelsAppel(grande), 0);

    AppelsRoutine.Ajoute({500, "Land"});
    QApplication::processEvents();
    EXPECT_TRUE(Incrustation()->isVisible());
    EXPECT_EQ(Incrustation()->Annonce().Prochain, "Prochain : Land dans 1 temps");
}

} // namespace
