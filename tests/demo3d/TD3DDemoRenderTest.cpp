/*
 * Renders the scene to an image and checks by pixel colour where the kites and the cloud backdrop
 * show, including when the backdrop or kite 2's model cannot be had. A test builds the two kites,
 * draws with Image(), then uses Projection() to find the pixel of a point in space. Where a test
 * changes the data files, it does so before building, because the scene reads them as it is built.
 * The parameterised test also checks the message to the user and the frames left in the scene.
 */
#include <QCoreApplication>
#include <QImage>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "SceneFixture.h"
#include "platform/rm/IDirect3DRMDevice3.h"
#include "platform/rm/IDirect3DRMViewport2.h"
#include "platform/win/Interaction.h"

namespace {

// Kite 1 (black) keyed at (50, 50, 0) and kite 2 (red) at (-50, 50, 0), over the clouds and
// nothing else.
class Rendu : public SceneFixture {
protected:
    bool ConstruireDeuxKites() {
        if (!Construire(2, 1000))
            return false;
        // With the drawing choices off, pixels away from the kites show the clouds and can be
        // compared with the file.
        pDemo->Options = OptionsAucune;
        Cle(0, 0, 50, 50, 0);
        Cle(1, 0, -50, 50, 0);
        return true;
    }
    QImage Image() {
        GoA(Tick);
        return pDemo->pDevice->GrabImage().convertToFormat(QImage::Format_RGB32);
    }
    QPoint Projection(float x, float y, float z) {
        D3DVECTOR p{x, y, z};
        D3DRMVECTOR4D s;
        // Transform gives homogeneous coordinates; dividing by w gives the pixel, so (800, 400, z,
        // 2) is pixel (400, 200). The tests call this after Image(), once the camera angle they
        // set has been drawn.
        pDemo->pViewport->Transform(&s, &p);
        return QPoint(int(s.x / s.w), int(s.y / s.w));
    }
    static bool Proche(QColor a, QColor b) {
        return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
               std::abs(a.blue() - b.blue()) < 12;
    }
    bool FondNuages(const QImage& image, QPoint p) {
        // Loaded at the first call and kept. It is stretched to the view's size without regard to
        // its proportions, so that pixel p here matches pixel p of the rendered image.
        if (Nuages.isNull())
            Nuages = QImage(VOLTIGE_DATA_DIR "/Nuages.bmp")
                         .scaled(Largeur, Hauteur, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return Proche(image.pixelColor(p), Nuages.pixelColor(p));
    }
    // Black stops below 70 and red starts above 120, so no colour counts as both and shading has
    // some room.
    static bool Noir(QColor c) { return c.red() < 70 && c.green() < 70 && c.blue() < 70; }
    static bool Rouge(QColor c) { return c.red() > 120 && c.green() < 70 && c.blue() < 70; }
    // Most pixels within 3 of p have this colour: "around" the point, whatever the cut.
    static bool Autour(const QImage& image, QPoint p, const std::function<bool(QColor)>& couleur) {
        int oui = 0, tous = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx, ++tous)
                oui += couleur(image.pixelColor(p + QPoint(dx, dy)));
        // 49 pixels are looked at: 25 make 50 > 49 and pass, 24 make 48 and fail. p has to lie 3
        // pixels or more inside the image.
        return oui * 2 > tous;
    }
    void Garder(const QImage& image, const char* nom) { image.save(QDir::temp().filePath(nom)); }

    QImage Nuages;
};

TEST_F(Rendu, EachKiteWearsItsColourWhereItProjectsOverTheClouds) {
    EXIGER_OPENGL();
    ASSERT_TRUE(ConstruireDeuxKites());
    const QImage image = Image();
    Garder(image, "voltige_scene_defaut.png");
    ASSERT_EQ(image.size(), QSize(Largeur, Hauteur));
    const QPoint kite1 = Projection(50, 50, 0), kite2 = Projection(-50, 50, 0);
    EXPECT_TRUE(Autour(image, kite1, Noir));
    EXPECT_TRUE(Autour(image, kite2, Rouge));
    // Two corners, the centre, a point 20 above kite 1 and one low between the kites: away from
    // both, the clouds must show.
    for (QPoint p :
         {QPoint(5, 5), QPoint(400, 200), QPoint(795, 395), Projection(50, 70, 0), Projection(0, 10, 0)})
        EXPECT_TRUE(FondNuages(image, p)) << p.x() << "," << p.y();
    EXPECT_EQ(Journal(), "");
}

TEST_F(Rendu, OrbitedCameraSeesTheFlightAreaFromTheSide) {
    EXIGER_OPENGL();
    ASSERT_TRUE(ConstruireDeuxKites());
    // One kite on each side of the plane of flight.
    Cle(0, 0, 0, 50, -50);
    Cle(1, 0, 0, 50, 50);
    pDemo->AngleCamera = float(M_PI / 2);
    const QImage image = Image();
    Garder(image, "voltige_scene_orbite.png");
    const QPoint proche = Projection(0, 50, -50), loin = Projection(0, 50, 50);
    // From the left of the field, the near side (z < 0) is on the right.
    EXPECT_GT(proche.x(), loin.x());
    EXPECT_FALSE(FondNuages(image, proche));
    EXPECT_FALSE(FondNuages(image, loin));
}

TEST_F(Rendu, WithoutTheBackdropTheKitesStillPlay) {
    EXIGER_OPENGL();
    // The list leaves out Nuages.bmp, and it is set before the scene is built, since that is when
    // the file is looked for.
    DonneesAvec({"CV1_1.x", "CV1_2.x"});
    ASSERT_TRUE(ConstruireDeuxKites());
    EXPECT_EQ(Journal(), "(30) D3DRMERR_FILENOTFOUND\n");
    const QImage image = Image();
    EXPECT_TRUE(Autour(image, Projection(-50, 50, 0), Rouge));
    EXPECT_FALSE(FondNuages(image, QPoint(5, 5)));
    // Time goes on.
    pDemo->Mode = ModeAvant;
    EXPECT_EQ(GoA(Tick + 500), 50u);
}

// Kite 2's model of the working folder is refused: it flies with the model the program comes
// with, which the message says; with none to be had, kite 1 plays alone. The message waits for
// the event loop, the scene being built while its window is shown.
struct TModeleAbsent {
    const char* nom;
    std::function<void(SceneFixture&)> preparer;
    const char* message;
    const char* titre;
    // True where the bundled CV1_2.x takes the refused model's place. It decides the second line
    // of the message, whether clouds show at kite 2's place and how many frames of kite 2 there
    // are.
    bool remplace;
};

class SansKite2 : public Rendu, public ::testing::WithParamInterface<TModeleAbsent> {};

TEST_P(SansKite2, KiteTwoFliesWithTheBundledModelOrKiteOnePlaysAlone) {
    EXIGER_OPENGL();
    GetParam().preparer(*this);
    ASSERT_TRUE(ConstruireDeuxKites());
    EXPECT_TRUE(TInteractionSeam::Records().empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(TInteractionSeam::Records().size(), 1u);
    const std::string attendu = std::string(GetParam().message) +
                                (GetParam().remplace ? "\nLe modèle CV1_2.x fourni avec le programme le remplace." : "");
    EXPECT_EQ(TInteractionSeam::Records()[0].text, attendu);
    EXPECT_EQ(TInteractionSeam::Records()[0].caption, GetParam().titre);
    EXPECT_EQ(Journal(), "");
    const QImage image = Image();
    EXPECT_TRUE(Autour(image, Projection(50, 50, 0), Noir));
    EXPECT_EQ(FondNuages(image, Projection(-50, 50, 0)), !GetParam().remplace);
    // Nothing of the refused file stays in the scene: only the kites' own frames are there.
    int frames[2] = {0, 0};
    // A std::function rather than auto, as the lambda calls itself by name; the walk starts at the
    // world frame and adds 1 for each matching name.
    std::function<void(IDirect3DRMFrame3*)> compter = [&](IDirect3DRMFrame3* f) {
        frames[0] += f->GetName() == "FRAME_CV1";
        frames[1] += f->GetName() == "FRAME_CV2";
        for (IDirect3DRMFrame3* enfant : f->GetChildren())
            compter(enfant);
    };
    compter(_lpD3DRMF3World);
    EXPECT_EQ(frames[0], 1);
    EXPECT_EQ(frames[1], GetParam().remplace ? 1 : 0);
}

void Copier(const char* source, const char* cible) {
    // QFile::copy does not overwrite, so this fails if cible is there already. A failed ASSERT
    // leaves this helper, not the test that called it.
    ASSERT_TRUE(QFile::copy(QString(VOLTIGE_DATA_DIR "/") + source, cible));
}

// A model damaged so that the library's reader asserts, crashes or asks for gigabytes.
void CopierAbime(const char* nom) {
    // The damaged models lie in the source tree, found through this environment variable; without
    // it these cases fail rather than skip.
    const char* sources = std::getenv("VOLTIGE_SOURCE_DIR");
    ASSERT_NE(sources, nullptr);
    ASSERT_TRUE(QFile::copy(QString(sources) + "/tests/fuzz/modeles/" + nom, "CV1_2.x"));
}

INSTANTIATE_TEST_SUITE_P(
    Modeles, SansKite2,
    ::testing::Values(TModeleAbsent{"Missing",
                                    [](SceneFixture& f) {
                                        // CV1_2.x is left out of the list, so there is no bundled
                                        // model to fall back on and kite 1 plays alone.
                                        f.DonneesAvec({"CV1_1.x", "Nuages.bmp"});
                                    },
                                    "fichier CV2.x inexistant", "Ouvrir fichier CV.x", false},
                      // The working directory comes before the data folder.
                      TModeleAbsent{"Unreadable",
                                    [](SceneFixture&) {
                                        QFile f("CV1_2.x");
                                        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                                        // The frame's brace is never closed, so the model is cut
                                        // short. f closes as the lambda returns, which puts the
                                        // text on disk before the scene is built.
                                        f.write("xof 0303txt 0032\nFrame FRAME_CV2 {\n");
                                    },
                                    "Echec chargement CV2.x : ça va planter!!!", "CreateScene()", true},
                      TModeleAbsent{"WithoutItsFrame", [](SceneFixture&) { Copier("CV1_1.x", "CV1_2.x"); },
                                    "fichier CV1_2.x sans frame FRAME_CV2", "Ouvrir fichier CV.x", true},
                      TModeleAbsent{"AssertingTheReader",
                                    [](SceneFixture&) { CopierAbime("assertion-triangulation.x"); },
                                    "Echec chargement CV2.x : ça va planter!!!", "CreateScene()", true},
                      TModeleAbsent{"CrashingTheReader", [](SceneFixture&) { CopierAbime("plantage-lecteur.x"); },
                                    "Echec chargement CV2.x : ça va planter!!!", "CreateScene()", true},
                      TModeleAbsent{"AskingForGigabytes", [](SceneFixture&) { CopierAbime("allocation-45-go.x"); },
                                    "Echec chargement CV2.x : ça va planter!!!", "CreateScene()", true},
                      TModeleAbsent{"GrowingWithoutEnd", [](SceneFixture&) { CopierAbime("allocation-2-go.x"); },
                                    "Echec chargement CV2.x : ça va planter!!!", "CreateScene()", true}),
    [](const ::testing::TestParamInfo<TModeleAbsent>& info) { return std::string(info.param.nom); });

} // namespace
