/*
 * Builds kite 0's elements by hand, emits them into an open scene and checks the position and
 * orientation keys that reach the kite's interpolator. A test opens the scene, registers its
 * figure files before the figures that name them, appends elements in flight order, then calls
 * Emettre. Emission moves a figure's own elements in place and time onto the end of the element
 * before it, so the tests read both the keys and the figure's list afterwards. The last test
 * renders a frame and looks for the kite's pixels.
 */
#include <gmock/gmock.h>

#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "demo3d/Globals.h"
#include "elements/TAllerA.h"
#include "elements/TFigure.h"
#include "elements/TPt.h"
#include "elements/TSegment.h"
#include "model/Routine.h"
#include "platform/rm/IDirect3DRMDevice3.h"
#include "platform/rm/IDirect3DRMViewport2.h"
#include "tests/demo3d/CVFixture.h"
#include "tests/demo3d/EmissionFixture.h"

using ::testing::ElementsAre;

namespace {

// Go-tos and figures of kite 0 on sheet 1 emitting into a scene built as the demonstration
// builds it; the figure files the sheet opens are made by the test.
class EmissionFigures : public EmissionFixture {
protected:
    // The end of one element in a figure file, in the file's own coordinates and on its own clock,
    // before the figure is moved to its place in the flight.
    struct TFin {
        int x;
        int y;
        float t;
    };

    // A scene paused at time debut.
    void Scene(int debut = 0) {
        ASSERT_TRUE(Construire(1, 2000, 1, debut));
        // Comes after Construire, because it moves the scene just built from the fixture into
        // Globals, where the tests then reach it as Globals.pDemo.
        Ouvre();
    }
    template <typename Kind, typename... Extra> Kind* Ajoute(TPoint p, float t, Extra... extra) {
        auto* e = new Kind(p, &Feuille, nullptr, &TabLElt[0], extra...);
        // For a figure, t is the end of the whole figure on the kite's clock, not a time of the
        // figure file.
        e->Sett2Param(t);
        TabLElt[0].Append(e);
        return e;
    }
    // The figure file nom holds a start point, then segments, ending at these points and times.
    void FichierFigure(const std::string& nom, std::vector<TFin> fins) {
        // Files add up over a test. The callback reads this list when it runs, so a file
        // registered earlier can still be opened after a later call.
        Fichiers.emplace_back(nom, fins);
        Feuille.RemplitFigure = [this](TListeCV& liste) {
            for (const auto& [nom, fins] : Fichiers) {
                // The file wanted is the last name in the sheet's Figures. A name that was not
                // registered leaves the list as it was.
                if (nom != Feuille.Figures.back())
                    continue;
                for (std::size_t i = 0; i < fins.size(); ++i) {
                    const TPoint p(fins[i].x, fins[i].y);
                    // The cast gives both branches one type: TPt* and TSegment* have no common
                    // pointer type that the conditional could choose.
                    TElt* e = i == 0 ? static_cast<TElt*>(new TPt(p, &Feuille, nullptr, &TabLElt[0]))
                                     : new TSegment(p, &Feuille, nullptr, &TabLElt[0]);
                    e->Sett2Param(fins[i].t);
                    liste.Append(e);
                }
            }
        };
    }
    // The stored end points of the figure's own elements, in list order. After an emission they
    // are the moved points, no longer those of the file.
    static std::vector<TPointf> Fins(TFigure* f) {
        std::vector<TPointf> fins;
        for (TElt* e = static_cast<TElt*>(f->pListeFigure->Init2()); e; e = e->GetEltSuivant())
            fins.push_back(e->Getp2Param());
        return fins;
    }
    static std::vector<float> TempsFins(TFigure* f) {
        std::vector<float> temps;
        for (TElt* e = static_cast<TElt*>(f->pListeFigure->Init2()); e; e = e->GetEltSuivant())
            temps.push_back(e->Gett2Param());
        return temps;
    }

    std::vector<std::pair<std::string, std::vector<TFin>>> Fichiers;
};

TEST_F(EmissionFigures, FigureIsFlownFromWhereAndWhenItStarts) {
    EXIGER_OPENGL();
    Scene();
    FichierFigure("l.fig", {{0, 0, 0}, {30, 0, 200}, {30, 20, 400}});
    Ajoute<TPt>({0, 10}, 0);
    Ajoute<TSegment>({40, 60}, 500);
    // 900 is the segment's 500 plus the 400 the file lasts, so the figure's own end agrees with
    // that of its last segment once shifted.
    TFigure* f = Ajoute<TFigure>({0, 0}, 900, "l.fig", true);
    TAllerA* a = Ajoute<TAllerA>({80, 80}, 1000);
    // Starts at the figure's end: 1000 less its duration of 100 is 900. The final -30 is the depth
    // expected in the last position key.
    a->Set(0, ContrainteDuree, 1000, 100, 0, 0, 1, 1, 0, 0, -30);
    Emettre();

    EXPECT_EQ(Feuille.Statut(), "");
    // Moved by (40, 60) and 500 later; the figure's start point lies on the segment's end.
    EXPECT_EQ(Fins(f), (std::vector<TPointf>{{40, 60}, {70, 60}, {70, 80}}));
    EXPECT_EQ(TempsFins(f), (std::vector<float>{500, 700, 900}));
    for (TElt* e = static_cast<TElt*>(f->pListeFigure->Init2()); e; e = e->GetEltSuivant()) {
        // An element within a figure carries the figure's number negated. The refusals tested
        // below name the figure on the sheet, not the element's rank in the file.
        EXPECT_EQ(e->Num, -f->Num);
        EXPECT_EQ(e->pListeCV, &TabLElt[0]);
    }
    // The segment's end and the figure's start point share time 500, and the map holds one key per
    // time, so the junction appears once.
    EXPECT_THAT(Temps(Positions()), ElementsAre(0, 500, 700, 900, 1000));
    EXPECT_TRUE(EstVecteur(Positions().at(700), {70, 60, 0}));
    EXPECT_TRUE(EstVecteur(Positions().at(900), {70, 80, 0}));
    EXPECT_TRUE(EstVecteur(Positions().at(1000), {80, 80, -30}));
    // The figure's segments turn 10 after their starts; the go-to arrives nose to the right.
    EXPECT_THAT(Temps(Orientations()), ElementsAre(10, 500, 510, 700, 710, 900, 1000));
    // From (40, 60) to (70, 60) the nose points right; from (70, 60) to (70, 80) it points up, as
    // checked at 900.
    EXPECT_TRUE(EstOrientation(Orientations().at(510), {0, 0, 1}, {1, 0, 0}));
    EXPECT_TRUE(EstOrientation(Orientations().at(900), {0, 0, 1}, {0, 1, 0}));
    EXPECT_TRUE(EstOrientation(Orientations().at(1000), {0, 0, 1}, {1, 0, 0}));

    // Emitted again, the figure is already where it starts.
    Emettre();
    // The shift must come out as zero the second time. Adding the first one again would put the
    // start at (80, 120) and time 1000.
    EXPECT_EQ(Fins(f), (std::vector<TPointf>{{40, 60}, {70, 60}, {70, 80}}));
    EXPECT_EQ(TempsFins(f), (std::vector<float>{500, 700, 900}));
    EXPECT_THAT(Temps(Positions()), ElementsAre(0, 500, 700, 900, 1000));
}

TEST_F(EmissionFigures, MirroredFigureEndsWhereTheSheetShowsIt) {
    EXIGER_OPENGL();
    // The file starts neither at the origin nor at time 0, so its start must be subtracted: the
    // shift is (35, 55) and 450, which takes 250 to 700 and 450 to 900.
    FichierFigure("l.fig", {{5, 5, 50}, {35, 5, 250}, {35, 25, 450}});
    for (int transformation : {552, 553, 554, 555}) {
        ReinitialiseRoutine();
        // The previous pass's demonstration must end before Scene builds the next one.
        Globals.pDemo.reset();
        Scene();
        Ajoute<TPt>({0, 10}, 0);
        Ajoute<TSegment>({40, 60}, 500);
        TFigure* f = Ajoute<TFigure>({0, 0}, 900, "l.fig", true);
        f->Set(0, ContrainteDuree, 900, 400, transformation);
        Emettre();
        // The key is compared with the end the element itself reports, and that end with a value
        // worked out by hand, so the two cannot be wrong together unnoticed.
        const TPointf fin = f->Getp2();
        ASSERT_THAT(Temps(Positions()), ElementsAre(0, 500, 700, 900)) << transformation;
        EXPECT_TRUE(EstVecteur(Positions().at(900), {fin.x, fin.y, 0})) << transformation;
        // The mirror turns about the figure's start, (40, 60). With 555 both signs are -1: the
        // first segment ends at (10, 60) and the figure at (10, 40).
        const float sx = transformation == 554 || transformation == 555 ? -1.0f : 1.0f;
        const float sy = transformation == 553 || transformation == 555 ? -1.0f : 1.0f;
        EXPECT_TRUE(EstVecteur(Positions().at(700), {40 + 30 * sx, 60, 0})) << transformation;
        EXPECT_EQ(fin, TPointf(40 + 30 * sx, 60 + 20 * sy)) << transformation;
    }
}

TEST_F(EmissionFigures, FigureWithinAFigureContinuesTheTrack) {
    EXIGER_OPENGL();
    Scene();
    Ajoute<TPt>({0, 10}, 0);
    Ajoute<TSegment>({40, 60}, 500);
    // Built by hand: a start point, a segment, then the inner figure as the file reader builds it.
    TFigure* f = Ajoute<TFigure>({0, 0}, 900, "dehors.fig", true);
    f->pListeFigure->Append(new TPt({0, 0}, &Feuille, nullptr, &TabLElt[0]));
    f->pListeFigure->Append(new TSegment({20, 0}, &Feuille, nullptr, &TabLElt[0]));
    // 200 on the outer figure's clock becomes 700 on the kite's, and (20, 0) becomes (60, 60),
    // which is where the inner figure has to start.
    static_cast<TElt*>(f->pListeFigure->Dernier())->Sett2Param(200);
    FichierFigure("dedans.fig", {{0, 0, 0}, {0, 10, 100}});
    auto* dedans = new TFigure({0, 0}, &Feuille, nullptr, &TabLElt[0], "dedans.fig", true);
    f->pListeFigure->Append(dedans);
    // 300 on the outer clock is 800 on the kite's: the inner figure starts at 700 and its file
    // lasts 100.
    dedans->Sett2Param(300);
    dedans->Num = -f->Num;
    // Two elements in the same time: the refusal names the figure on the sheet.
    auto* refuse = new TSegment({50, 50}, &Feuille, nullptr, &TabLElt[0]);
    // The inner file's last segment also ends at 100, so this one lasts 0. It is refused and adds
    // no key, and the track stops at 800.
    refuse->Sett2Param(100);
    dedans->pListeFigure->Append(refuse);
    Emettre();

    EXPECT_THAT(Temps(Positions()), ElementsAre(0, 500, 700, 800));
    EXPECT_TRUE(EstVecteur(Positions().at(700), {60, 60, 0}));
    EXPECT_TRUE(EstVecteur(Positions().at(800), {60, 70, 0}));
    EXPECT_EQ(Feuille.Statut(),
              "Fonction Segment de la FigureN°" + std::to_string(f->Num) + " : durée <= 0!!!");
}

TEST_F(EmissionFigures, RefusalInAFigureNamesItAndTheKiteGoesOn) {
    EXIGER_OPENGL();
    Scene();
    // The first segment ends at time 0 like the start point, so it is the one refused. The second
    // is still valid and ends at 500 + 400 = 900.
    FichierFigure("l.fig", {{0, 0, 0}, {30, 0, 0}, {30, 20, 400}});
    Ajoute<TPt>({0, 10}, 0);
    Ajoute<TSegment>({40, 60}, 500);
    TFigure* f = Ajoute<TFigure>({0, 0}, 900, "l.fig", true);
    Emettre();
    EXPECT_EQ(Feuille.Statut(),
              "Fonction Segment de la FigureN°" + std::to_string(f->Num) + " : durée <= 0!!!");
    EXPECT_THAT(Temps(Positions()), ElementsAre(0, 500, 900));
    EXPECT_TRUE(EstVecteur(Positions().at(900), {70, 80, 0}));
}

TEST_F(EmissionFigures, KiteIsSeenOnTheFigureAtATimeWithinIt) {
    EXIGER_OPENGL();
    Scene(700);
    FichierFigure("l.fig", {{0, 0, 0}, {30, 0, 200}, {30, 20, 400}});
    Ajoute<TPt>({-60, 10}, 0);
    Ajoute<TSegment>({-40, 60}, 500);
    Ajoute<TFigure>({0, 0}, 900, "l.fig", true);
    Emettre();
    // The clock is moved far on, yet the demonstration must stay at its paused time, as the check
    // of T confirms.
    Tick = 200000;
    // The kite's own pixels, with nothing drawn beside it.
    Globals.pDemo->Options = OptionsAucune;
    Globals.pDemo->Go();
    ASSERT_EQ(Globals.pDemo->T, 700u);
    const QImage image = Globals.pDemo->pDevice->GrabImage().convertToFormat(QImage::Format_RGB32);
    image.save(qEnvironmentVariableIsSet("VOLTIGE_GRAB_DIR")
                   ? qEnvironmentVariable("VOLTIGE_GRAB_DIR") + "/figure-3d.png"
                   : QString("figure-3d.png"));
    // Transform gives homogeneous coordinates; x and y become pixels only once divided by w.
    auto projection = [](float x, float y) {
        D3DVECTOR p{x, y, 0};
        D3DRMVECTOR4D s;
        Globals.pDemo->pViewport->Transform(&s, &p);
        return QPoint(int(s.x / s.w), int(s.y / s.w));
    };
    // Most pixels around a point dark: the black kite 0 is there.
    auto kite = [&](QPoint c) {
        int sombres = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const QColor p = image.pixelColor(c + QPoint(dx, dy));
                sombres += p.red() < 70 && p.green() < 70 && p.blue() < 70;
            }
        // The square is 7 by 7, 49 pixels, so more than 24 is a majority.
        return sombres > 24;
    };
    // At 700 the kite ends the figure's first segment, moved to start at (-40, 60).
    EXPECT_TRUE(kite(projection(-10, 60)));
    // (30, 0) is where the segment would end if the figure had not been moved, and (-40, 60) is
    // where the figure starts. Finding the kite at either would mean a wrong place or a wrong
    // time.
    EXPECT_FALSE(kite(projection(30, 0)));
    EXPECT_FALSE(kite(projection(-40, 60)));
}

} // namespace
