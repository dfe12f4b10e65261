/*
 * Checks the keys emitted by elements that keep the kite in place (axels, 540s, stops, rotations)
 * and by landings, then looks at rendered frames of some of them. Each test opens a scene, lays
 * down the same start and segment with Debut, appends the element under test and emits the list.
 * Tables of cases run TearDown and SetUp again for each case, so that every one begins with an
 * empty routine, a new scene and element numbers from 0.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QImage>
#include <cmath>
#include <functional>
#include <vector>

#include "demo3d/Globals.h"
#include "elements/T540.h"
#include "elements/TAxel.h"
#include "elements/TPose.h"
#include "elements/TPt.h"
#include "elements/TRot.h"
#include "elements/TSegment.h"
#include "elements/TStop.h"
#include "model/Routine.h"
#include "platform/rm/IDirect3DRMDevice3.h"
#include "platform/rm/IDirect3DRMViewport2.h"
#include "tests/demo3d/CVFixture.h"
#include "tests/demo3d/EmissionFixture.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Pointwise;

namespace {

// The z and y axes, in which the expected attitudes are written. A kite upright with its nose up
// is the pair N, U.
const QVector3D N{0, 0, 1};
const QVector3D U{0, 1, 0};

// Pointwise hands over each actual and expected time as a pair, and itself requires equal lengths.
// The tolerance is there because key times are computed in float and may miss the round value
// slightly.
MATCHER(TempsProche, "") {
    return std::fabs(std::get<0>(arg) - std::get<1>(arg)) < 1e-3f;
}

// Kite 0 starts at (0, 10) at time 0 and flies a segment to (30, 50), ending at 100; the kinds
// performed in place follow it, on sheet 1, emitting into a scene built as the demonstration
// builds it.
class EmissionSurPlace : public EmissionFixture {
protected:
    bool Scene(float tFin = 1000) {
        // Failure is returned rather than asserted here, so that ASSERT_TRUE in the caller ends
        // the test itself and not just this helper.
        if (!Construire(1, tFin))
            return false;
        Ouvre();
        return true;
    }

public:
    // Appends to kite 0 an element ending at time t.
    template <typename Kind, typename... Extra> Kind* Ajoute(TPoint p, float t, Extra... extra) {
        // Public because the tables of cases call it through an EmissionSurPlace reference, which
        // does not give a derived test class access to protected members.
        auto* e = new Kind(p, &Feuille, nullptr, &TabLElt[0], extra...);
        e->Sett2Param(t);
        TabLElt[0].Append(e);
        // Returning the element lets a case set Gauche or TypePose after the append; that is early
        // enough, since the tests emit later.
        return e;
    }

protected:
    void Debut() {
        // The start takes number 0 and the segment 1, which is why the refusals below name element
        // N°2.
        Ajoute<TPt>({0, 10}, 0);
        Ajoute<TSegment>({30, 50}, 100);
    }
    // The orientation keys after the segment's two.
    static std::vector<float> TempsApresSegment() {
        // The segment leaves keys at 10 and 100. The limit sits half a unit beyond its end, so
        // that a slightly inexact 100 is not taken for a key of the next element.
        std::vector<float> temps;
        for (float t : Temps(Orientations()))
            if (t > 100.5f)
                temps.push_back(t);
        return temps;
    }
    std::string Statut() const { return Feuille.Statut(); }

    // The scene rendered at time t, kept as a picture for whoever looks at the run, with the
    // part around (x, y) four times larger beside it.
    QImage Image(float t, const char* nom, float x, float y) {
        TD3DDemo& demo = *Globals.pDemo;
        // The kite's own pixels, with nothing drawn beside it.
        demo.Options = OptionsAucune;
        // Mode, start time and _Debut are all set before Go, which draws the frame grabbed just
        // after. The time is cut to a whole unit.
        demo.Mode = ModePause;
        demo.TempsDebut = int32(t);
        _Debut = true;
        demo.Go();
        QImage image = demo.pDevice->GrabImage().convertToFormat(QImage::Format_RGB32);
        const QString dossier = qEnvironmentVariableIsSet("VOLTIGE_GRAB_DIR")
                                    ? qEnvironmentVariable("VOLTIGE_GRAB_DIR")
                                    : QDir::tempPath();
        image.save(dossier + "/" + nom + ".png");
        const QPoint p = Projection(x, y);
        // An 80 by 60 cut centred on the point, enlarged to 320 by 240.
        image.copy(p.x() - 40, p.y() - 30, 80, 60).scaled(320, 240).save(dossier + "/" + nom + "_x4.png");
        return image;
    }
    QPoint Projection(float x, float y) {
        // The point is taken at depth 0, the plane in which these elements hold the kite.
        D3DVECTOR p{x, y, 0};
        D3DRMVECTOR4D s;
        Globals.pDemo->pViewport->Transform(&s, &p);
        return QPoint(int(s.x / s.w), int(s.y / s.w));
    }
    static bool Noir(QColor c) { return c.red() < 70 && c.green() < 70 && c.blue() < 70; }
    // The rows of the kite's dark pixels in the column band around x.
    static std::pair<int, int> Rangees(const QImage& image, int x, int demiLargeur) {
        // These starting values mean that nothing was found: with no dark pixel bas stays -1,
        // which callers must test before using the rows. Rows count downwards, so haut is the
        // smaller number. The band must lie within the picture, since a colour read outside it has
        // zero components and would pass for black.
        int haut = image.height(), bas = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int dx = -demiLargeur; dx <= demiLargeur; ++dx)
                if (Noir(image.pixelColor(x + dx, y))) {
                    haut = std::min(haut, y);
                    bas = std::max(bas, y);
                }
        return {haut, bas};
    }
};

TEST_F(EmissionSurPlace, AxelsTumbleOnTheSpotWithTheirStoredTimeAndDuration) {
    EXIGER_OPENGL();
    for (bool gauche : {true, false}) {
        SCOPED_TRACE(gauche);
        // The framework has already run SetUp once and will run TearDown once at the end, so this
        // order keeps the calls paired while giving each pass a fresh scene.
        TearDown();
        SetUp();
        ASSERT_TRUE(Scene());
        Debut();
        // The axel lasts 200, from 100 to 300, and the figure proper needs 110. The extra time is
        // spent before the tumble: its keys stay close together from 210 to 300 and are not
        // stretched over the whole element.
        TAxel* axel = Ajoute<TAxel>({0, 0}, 300);
        axel->Gauche = gauche;
        Emettre();
        EXPECT_EQ(Statut(), "");
        // 90 units spare before the figure's 110: s = 10.
        EXPECT_THAT(TempsApresSegment(),
                    Pointwise(TempsProche(), std::vector<float>{110, 210, 220, 230, 270, 300}));
        // Left and right differ only by the sign of x. The tilted axis (0.24, 0, 0.97) has a
        // length of about 1, so it can be compared as a direction.
        EXPECT_TRUE(EstOrientation(*::Cle(Orientations(), 220), {gauche ? 0.24f : -0.24f, 0, 0.97f}, U));
        EXPECT_TRUE(EstOrientation(Orientations().at(300), N, {gauche ? -1.0f : 1.0f, 0, 0}));
        EXPECT_THAT(Temps(Positions()), ElementsAre(0, 100, 300));
        // The (0, 0) given to Ajoute is not flown to: the kite ends where the segment left it.
        EXPECT_TRUE(EstVecteur(Positions().at(300), {30, 50, 0}));
    }
}

TEST_F(EmissionSurPlace, Flat540sFillTheirElement) {
    EXIGER_OPENGL();
    for (bool gauche : {true, false}) {
        SCOPED_TRACE(gauche);
        TearDown();
        SetUp();
        ASSERT_TRUE(Scene());
        Debut();
        // From 100 to 190 the element lasts 90, with no time to spare: the keys fall 20, 30, 60,
        // 70 and 90 after its start.
        Ajoute<T540>({0, 0}, 190)->Gauche = gauche;
        Emettre();
        EXPECT_EQ(Statut(), "");
        EXPECT_THAT(TempsApresSegment(),
                    Pointwise(TempsProche(), std::vector<float>{120, 130, 160, 170, 190}));
        const float c = gauche ? -1.0f : 1.0f;
        // At 130 the kite lies flat, its z axis turned up to U, with its nose to the side of the
        // turn. By 190 it is upright again with the nose still on that side.
        EXPECT_TRUE(EstOrientation(*::Cle(Orientations(), 130), U, {c, 0, 0}));
        EXPECT_TRUE(EstOrientation(*::Cle(Orientations(), 190), N, {c, 0, 0}));
        EXPECT_TRUE(EstVecteur(Positions().rbegin()->second, {30, 50, 0}));
    }
}

TEST_F(EmissionSurPlace, StopsAndRotationsHoldThePoint) {
    EXIGER_OPENGL();
    ASSERT_TRUE(Scene());
    Debut();
    Ajoute<TStop>({0, 0}, 200);
    // The rotation starts from the nose-up attitude of the stop. Between two opposite headings a
    // half turn could go either way round, and the key at 250 settles which.
    Ajoute<TRot>({0, 0}, 300, 180.0f);
    Emettre();
    EXPECT_EQ(Statut(), "");
    // The stop is nose up 10 after its start; the rotation turns two quarter turns from there.
    EXPECT_THAT(TempsApresSegment(), Pointwise(TempsProche(), std::vector<float>{110, 200, 250, 300}));
    EXPECT_TRUE(EstOrientation(Orientations().at(110), N, U));
    EXPECT_TRUE(EstOrientation(*::Cle(Orientations(), 250), N, Cap(90)));
    EXPECT_TRUE(EstOrientation(Orientations().at(300), N, Cap(180)));
    EXPECT_THAT(Temps(Positions()), ElementsAre(0, 100, 200, 300));
    EXPECT_TRUE(EstVecteur(Positions().at(300), {30, 50, 0}));
}

TEST_F(EmissionSurPlace, LandingsTouchDownTheirDurationBeforeTheirEnd) {
    EXIGER_OPENGL();
    // For the three landings the last height is that of the kite's frame once landed, not the 2
    // given as the end point.
    struct Cas {
        int type;
        std::vector<float> positions;
        float hauteur;
        QVector3D attitude;
    } const cas[] = {
        {1, {0, 100, 120, 301, 400}, 2.7f, U},
        {2, {0, 100, 120, 300, 400}, 5.0f, {-1, 0.5f, 0}},
        {3, {0, 100, 120, 300, 400}, 5.0f, {1, 0.5f, 0}},
        // No such landing: nothing, and the kite goes on from the segment's end.
        {4, {0, 100}, 50.0f, U},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.type);
        TearDown();
        SetUp();
        ASSERT_TRUE(Scene());
        Debut();
        // Ending at 400 with 100 spent on the ground, the kite must touch down at about 300, well
        // after the segment's end at 100.
        TPose* pose = Ajoute<TPose>({30, 2}, 400);
        pose->TypePose = c.type;
        Emettre();
        EXPECT_EQ(Statut(), "");
        // Fatal on a mismatch, because the checks below read the last key and need the map not to
        // be empty.
        ASSERT_THAT(Temps(Positions()), ElementsAreArray(c.positions));
        EXPECT_TRUE(EstVecteur(Positions().rbegin()->second, {30, c.hauteur, 0}));
        // Type 4 emits nothing, so the last orientation is still the segment's and says nothing
        // about a landing.
        if (c.type != 4)
            EXPECT_TRUE(EstOrientation(Orientations().rbegin()->second, N, c.attitude));
    }
}

TEST_F(EmissionSurPlace, RefusalsNameTheElement) {
    EXIGER_OPENGL();
    struct Cas {
        std::function<void(EmissionSurPlace&)> ajoute;
        const char* message;
    } const cas[] = {
        {[](EmissionSurPlace& f) {
             // Ending exactly at the segment's end, the axel has no duration at all. The next case
             // ends before it, at 50, and gets another message.
             f.Ajoute<TAxel>({0, 0}, 100);
         },
         "Fonction AxelG N°2: Pb Durée Axel!!!"},
        {[](EmissionSurPlace& f) {
             f.Ajoute<TAxel>({0, 0}, 50)->Gauche = false;
         },
         "Fonction AxelD N°2: Pb Temps Axel Droite!!!"},
        {[](EmissionSurPlace& f) {
             f.Ajoute<T540>({0, 0}, 100);
         },
         "Fonction 540 N°2: Pb Temps 540 Gauche!!!"},
        {[](EmissionSurPlace& f) {
             f.Ajoute<TStop>({0, 0}, 100);
         },
         "Fonction Stop N°2 : durée  <= 0!!!"},
        {[](EmissionSurPlace& f) {
             f.Ajoute<TRot>({0, 0}, 90, 90.0f);
         },
         "Fonction Rotation N°2 : durée  <= 0!!!"},
        // Its time on the ground would begin before the segment's end.
        {[](EmissionSurPlace& f) {
             // 150 less the 100 on the ground gives 50, before the segment's end at 100.
             f.Ajoute<TPose>({0, 0}, 150);
         },
         "Fonction Posé2 N°2 : durée trop faible!!!"},
        {[](EmissionSurPlace& f) {
             f.Ajoute<TPose>({0, 0}, 150)->TypePose = 2;
         },
         "Fonction Posé Gauche N°2 : durée trop faible!!!"},
        {[](EmissionSurPlace& f) {
             // Just under the limit: touching down at 99.5 is half a unit too early.
             f.Ajoute<TPose>({0, 0}, 199.5f)->TypePose = 3;
         },
         "Fonction Posé Droite N°2 : durée trop faible!!!"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.message);
        TearDown();
        SetUp();
        ASSERT_TRUE(Scene());
        Debut();
        c.ajoute(*this);
        Emettre();
        EXPECT_EQ(Statut(), c.message);
        // A refused element must leave no key behind, not even a partial one: only the start and
        // the segment remain.
        EXPECT_THAT(Temps(Positions()), ElementsAre(0, 100));
    }
}

TEST_F(EmissionSurPlace, ASynchronisedAxelEmitsWithItsStoredTime) {
    EXIGER_OPENGL();
    ASSERT_TRUE(Construire(2, 1000));
    Ouvre();
    Debut();
    auto* pere = Ajoute<TStop>({0, 0}, 300);
    auto* depart = new TPt(TPoint(-50, 50), &Feuille, nullptr, &TabLElt[1]);
    TabLElt[1].Append(depart);
    auto* fils = new TAxel(TPoint(0, 0), &Feuille, nullptr, &TabLElt[1]);
    TabLElt[1].Append(fils);
    ASSERT_TRUE(fils->Sett2(pere, 1));
    // Set after the link, and different from the 300 at which the linked stop ends, so the key at
    // 250 shows that the stored time is the one emitted.
    fils->t.SetParam(250);
    for (int k = 0; k < 2; ++k)
        for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
            e->DirectX();
    // Kite 1's own interpolator is read: its start point at 0, then the axel, with nothing from
    // kite 0's segment or stop.
    EXPECT_THAT(Temps(_lpD3DRMIFrameInterpolator[1]->GetPositionKeys()), ElementsAre(0, 250));
}

// Frames to look at: each figure in the middle of its tumble, and each landing on the ground.
TEST_F(EmissionSurPlace, FramesOfTheFiguresAndOfTheLandings) {
    EXIGER_OPENGL();
    enum Vue { Tourne, Plat, AuSol };
    struct Cas {
        const char* nom;
        std::function<void(EmissionSurPlace&)> ajoute;
        float t;
        // Both the picture's cut and the measured rows are centred on this height, so it has to
        // match where the kite is at t.
        float hauteur; // of the kite's frame at t
        Vue vue;
    } const cas[] = {
        {"voltige_axel",
         [](EmissionSurPlace& f) {
             // Exactly the 110 an axel needs, so the tumble starts at once and 160 falls halfway
             // through it.
             f.Ajoute<TAxel>({0, 0}, 210);
         },
         160, 50, Tourne},
        {"voltige_540",
         [](EmissionSurPlace& f) {
             // 140 lies between the keys at 130 and 160, while the kite is flat.
             f.Ajoute<T540>({0, 0}, 190);
         },
         140, 50, Plat},
        {"voltige_pose_2_pointes",
         [](EmissionSurPlace& f) {
             // 350 is midway between the touchdown near 300 and the end at 400.
             f.Ajoute<TPose>({30, 2}, 400);
         },
         350, 2.7f, AuSol},
        {"voltige_pose_gauche",
         [](EmissionSurPlace& f) {
             f.Ajoute<TPose>({30, 2}, 400)->TypePose = 2;
         },
         350, 5.0f, AuSol},
        {"voltige_pose_droite",
         [](EmissionSurPlace& f) {
             f.Ajoute<TPose>({30, 2}, 400)->TypePose = 3;
         },
         350, 5.0f, AuSol},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TearDown();
        SetUp();
        ASSERT_TRUE(Scene());
        Debut();
        c.ajoute(*this);
        Emettre();
        const QImage image = Image(c.t, c.nom, 30, c.hauteur);
        const QPoint centre = Projection(30, c.hauteur);
        // The band covers 51 columns, 25 on each side of the kite's centre.
        const auto [haut, bas] = Rangees(image, centre.x(), 25);
        ASSERT_GE(bas, 0) << "no kite drawn";
        switch (c.vue) {
        case Tourne:
            // Seen in mid-tumble, the kite must still show some height: dark pixels more than 5
            // rows away both above and below its centre.
            EXPECT_LT(haut, centre.y() - 5);
            EXPECT_GT(bas, centre.y() + 5);
            break;
        case Plat:
            // Flat in the plane of the ground, seen almost edge on from the camera's height.
            EXPECT_LE(haut, centre.y());
            EXPECT_GE(bas, centre.y());
            // Four rows from first to last is the most that a kite seen nearly edge on may cover;
            // an upright one would exceed it.
            EXPECT_LE(bas - haut, 4);
            break;
        case AuSol:
            // The landed kite stands on the ground line, neither above it nor through it.
            EXPECT_LT(haut, centre.y());
            // The lowest dark row is compared with the projection of height 0, with one pixel
            // allowed for rounding.
            EXPECT_NEAR(bas, Projection(30, 0).y(), 1);
            break;
        }
    }
}

} // namespace
