#include <QImage>
#include <QSettings>

#include <string>

#include "editor/FormesFigures.h"
#include "elements/TAllerA.h"
#include "elements/TFigure.h"
#include "platform/owl/UserSettings.h"
#include "platform/win/WinConst.h"
#include "resources/Commandes.h"
#include "tests/editor/FichiersFixture.h"

namespace {

// Up 30, right 30, down 10 from its start: Ecart (30, 20).
const char* const Crochet = "POINT 0 0 2 1 0 0 20 0.4\n"
                            "SEGMENT 0 1 3 1 100 0 50 0.3\n"
                            "SEGMENT 0 2 3 1 200 30 50 0.3\n"
                            "SEGMENT 0 3 2 1 400 30 40 0.3\n";

// Halfway to white, as the shapes are drawn.
QColor Teinte(QColor c) {
    return QColor((c.red() + 255) / 2, (c.green() + 255) / 2, (c.blue() + 255) / 2);
}

class FormesFigures : public FichiersFixture {
protected:
    void TearDown() override {
        MontreFormesFigures(true);
        FichiersFixture::TearDown();
    }

    QImage Grab(const char* nom) {
        TFenDessin* feuille = Feuille(1);
        feuille->Invalidate(true);
        const QImage image = feuille->GetHandle()->grab().toImage();
        image.save(qEnvironmentVariableIsSet("VOLTIGE_GRAB_DIR") ? qEnvironmentVariable("VOLTIGE_GRAB_DIR") + "/" + nom
                                                                 : QString(nom));
        return image;
    }
    // Pixels of the colour in the square of half-side 1 around the logical point p.
    int Autour(const QImage& image, const TPointf& p, QColor c) {
        const TPoint d = Feuille(1)->LPtoDP(p);
        int n = 0;
        for (int y = d.y - 1; y <= d.y + 1; ++y)
            for (int x = d.x - 1; x <= d.x + 1; ++x)
                n += image.valid(x, y) && image.pixelColor(x, y) == c;
        return n;
    }
};

// One figure per kite, in each of the four mirror states: each kite's shape goes the way its
// state turns it, from the kite's start; with the option off the sheet is the chords alone.
TEST_F(FormesFigures, AFigureIsDrawnMirroredAsItFliesAndOnlyWithTheOption) {
    Ecrit(Chemin("crochet.fig"), Crochet);
    struct Cas {
        int transformation;
        TPointf debut;
        // Where the shape's middle leg is halfway, from the start.
        TPointf milieu;
        QColor couleur;
    };
    const Cas cas[] = {
        {552, {-70, 30}, {15, 30}, Qt::black},
        {553, {-20, 80}, {15, -30}, QColor(255, 0, 0)},
        {554, {50, 30}, {-15, 30}, QColor(0, 0, 255)},
        {555, {90, 80}, {-15, -30}, QColor(0, 255, 0)},
    };
    std::string routine;
    for (int k = 0; k < 4; ++k) {
        const Cas& c = cas[k];
        routine += "POINT " + std::to_string(k) + " " + std::to_string(2 * k) + " 2 1 0 " +
                   std::to_string(int(c.debut.x)) + " " + std::to_string(int(c.debut.y)) + " 0.4\n";
        routine += "FIGURE " + std::to_string(k) + " " + std::to_string(2 * k + 1) + " 5 1 400 0 0 0.4 400 crochet.fig " +
                   std::to_string(c.transformation) + "\n";
    }
    const std::string chemin = Chemin("miroirs.rou");
    Ecrit(chemin, routine);
    MontreFormesFigures(true);
    Feuille(1)->OuvrirRoutine(chemin);
    ASSERT_EQ(nbCV, 4);
    TFenDessin::pEltCourant = nullptr;

    const QImage avec = Grab("formes-miroirs.png");
    for (const Cas& c : cas) {
        const TPointf m(c.debut.x + c.milieu.x, c.debut.y + c.milieu.y);
        const TPointf oppose(c.debut.x - c.milieu.x, c.debut.y - c.milieu.y);
        EXPECT_GT(Autour(avec, m, Teinte(c.couleur)), 0) << c.transformation;
        EXPECT_EQ(Autour(avec, oppose, Teinte(c.couleur)), 0) << c.transformation;
    }

    Cadre->EvCommand(CM_FORMESFIGURES);
    EXPECT_FALSE(FormesFiguresMontrees());
    EXPECT_EQ(Cadre->GetMenuState(CM_FORMESFIGURES), MF_UNCHECKED);
    EXPECT_FALSE(UserSettings()->value("Feuille/FormesFigures").toBool());
    const QImage sans = Grab("formes-sans.png");
    for (const Cas& c : cas)
        EXPECT_EQ(Autour(sans, TPointf(c.debut.x + c.milieu.x, c.debut.y + c.milieu.y), Teinte(c.couleur)), 0);
    // Only the shapes differ: every pixel off the shapes is as the option off paints it.
    int differents = 0;
    for (int y = 0; y < avec.height(); ++y)
        for (int x = 0; x < avec.width(); ++x)
            if (avec.pixelColor(x, y) != sans.pixelColor(x, y)) {
                ++differents;
                const QColor p = avec.pixelColor(x, y);
                bool teinte = false;
                for (const Cas& c : cas)
                    teinte = teinte || p == Teinte(c.couleur);
                EXPECT_TRUE(teinte) << x << "," << y;
                if (!teinte)
                    return;
            }
    EXPECT_GT(differents, 0);

    Cadre->EvCommand(CM_FORMESFIGURES);
    EXPECT_TRUE(FormesFiguresMontrees());
    EXPECT_EQ(Cadre->GetMenuState(CM_FORMESFIGURES), MF_CHECKED);
}

// An arc of the figure turns the way it flies, mirrored with the figure.
TEST_F(FormesFigures, AnArcOfAFigureTurnsAsItFlies) {
    // Up 20, then half a turn to the right of radius 20: over the top at (20, 40).
    Ecrit(Chemin("pont.fig"), "POINT 0 0 2 1 0 0 0 0.4\n"
                              "SEGMENT 0 1 3 1 100 0 20 0.3\n"
                              "ARC 0 2 3 1 300 40 20 0.3 20 3.14159\n");
    const std::string chemin = Chemin("ponts.rou");
    Ecrit(chemin, "POINT 0 0 2 1 0 -80 10 0.4\n"
                  "FIGURE 0 1 5 1 300 0 0 0.4 300 pont.fig 552\n"
                  "POINT 1 2 2 1 0 20 90 0.4\n"
                  "FIGURE 1 3 5 1 300 0 0 0.4 300 pont.fig 553\n");
    MontreFormesFigures(true);
    Feuille(1)->OuvrirRoutine(chemin);
    TFenDessin::pEltCourant = nullptr;
    const QImage image = Grab("formes-arcs.png");
    const QColor gris = Teinte(Qt::black);
    const QColor rose = Teinte(QColor(255, 0, 0));
    // From (-80, 10): up to (-80, 30), over (-60, 50) down to (-40, 30).
    EXPECT_GT(Autour(image, TPointf(-60, 50), gris), 0);
    EXPECT_GT(Autour(image, TPointf(-80 + 20 - 14.142f, 30 + 14.142f), gris), 0);
    EXPECT_EQ(Autour(image, TPointf(-60, 10), gris), 0);
    // Mirrored about the x axis from (20, 90): down to (20, 70), under (40, 50) up to (60, 70).
    EXPECT_GT(Autour(image, TPointf(40, 50), rose), 0);
    EXPECT_EQ(Autour(image, TPointf(40, 90), rose), 0);
}

// A go-to toward a depth shows where the pilots see it go: the target 100 units behind the flight
// area, as far as the lines are long, appears halfway to the pilots' place on the ground.
TEST_F(FormesFigures, AGoToTowardADepthShowsItsPathAsThePilotsSeeIt) {
    const std::string chemin = Chemin("profondeur.rou");
    Ecrit(chemin, "POINT 0 0 2 1 0 -60 40 0.4\n"
                  "ALLERA 0 1 5 1 100 60 80 0.4 100 0 0 1 0 1 0 100\n"
                  "ALLERA 0 2 5 1 200 -60 80 0.4 100 0 0 1 0 1 0 0\n");
    MontreFormesFigures(true);
    Feuille(1)->OuvrirRoutine(chemin);
    TFenDessin::pEltCourant = nullptr;
    const QImage image = Grab("aller-profondeur.png");
    const QColor teinte = Teinte(Qt::black);
    // From (-60, 40) to (30, 40) for the first, from (30, 40) to (-60, 80) for the second.
    EXPECT_GT(Autour(image, TPointf(-15, 40), teinte), 0);
    EXPECT_GT(Autour(image, TPointf(-15, 60), teinte), 0);
    // A go-to within the flight area adds nothing to its line.
    Ecrit(chemin, "POINT 0 0 2 1 0 -60 40 0.4\nALLERA 0 1 5 1 100 60 80 0.4 100 0 0 1 0 1 0 0\n");
    Feuille(1)->OuvrirRoutine(chemin);
    const QImage plate = Grab("aller-plat.png");
    for (int y = 0; y < plate.height(); ++y)
        for (int x = 0; x < plate.width(); ++x)
            ASSERT_NE(plate.pixelColor(x, y), teinte) << x << "," << y;
}

} // namespace
