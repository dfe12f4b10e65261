#include <gmock/gmock.h>

#include <cmath>

#include "demo3d/Globals.h"
#include "elements/TArc.h"
#include "elements/TArcRevo.h"
#include "elements/TPt.h"
#include "elements/TSegment.h"
#include "model/Routine.h"
#include "tests/demo3d/CVFixture.h"
#include "tests/demo3d/EmissionFixture.h"

using ::testing::ElementsAre;

namespace {

constexpr float Pi = 3.14159265f;

// Kite 0 starts at (0, 10) at time 0 and flies up to (0, 30), reached at 100; an arc of radius
// 20 follows it until 200, on sheet 1, emitting into a scene built as the demonstration builds it.
class EmissionArcs : public EmissionFixture {
protected:
    // The old scene ends before the new one is built, as the demonstration command does.
    bool Scene() {
        Globals.pDemo.reset();
        Globals.bInitialized = 0;
        if (!Construire(1, 1000))
            return false;
        Ouvre();
        return true;
    }
    template <typename Kind, typename... Extra> Kind* Ajoute(TPoint p, Extra... extra) {
        auto* e = new Kind(p, &Feuille, nullptr, &TabLElt[0], extra...);
        TabLElt[0].Append(e);
        return e;
    }
    void Montee() {
        Ajoute<TPt>({0, 10})->Set(0, ContrainteTemps, 0);
        Ajoute<TSegment>({0, 30})->Set(0, ContrainteTemps, 100, 0.4f);
    }
};

// The kite flies round the arc as it is drawn: on its circle, on the side the arc turns to,
// sweeping the angle the way the arc turns, its nose along the path.
TEST_F(EmissionArcs, TheKiteFliesRoundTheArcTheWayItTurns) {
    EXIGER_OPENGL();
    struct Cas {
        const char* nom;
        bool revo;
        float angle;
        QVector3D centre;
        QVector3D fin;
    };
    const Cas cas[] = {
        {"clockwise", false, Pi / 2, {20, 30, 0}, {20, 50, 0}},
        {"counter-clockwise", false, -Pi / 2, {-20, 30, 0}, {-20, 50, 0}},
        {"three quarters counter-clockwise", false, -3 * Pi / 2, {-20, 30, 0}, {-20, 10, 0}},
        {"Révo, clockwise", true, Pi / 2, {20, 30, 0}, {20, 50, 0}},
        {"Révo, counter-clockwise", true, -Pi / 2, {-20, 30, 0}, {-20, 50, 0}},
    };
    for (const Cas& c : cas) {
        ReinitialiseRoutine();
        ASSERT_TRUE(Scene()) << c.nom;
        Montee();
        if (c.revo)
            Ajoute<TArcRevo>({0, 0}, 0.0f)->Set(0, ContrainteTemps, 200, 0.4f, 20, c.angle, 90);
        else
            Ajoute<TArc>({0, 0})->Set(0, ContrainteTemps, 200, 0.4f, 20, c.angle);
        Emettre();
        EXPECT_EQ(Feuille.Statut(), "") << c.nom;

        std::vector<float> temps;
        float polaire = std::atan2(30 - c.centre.y(), 0 - c.centre.x()); // the start (0, 30)
        float balaye = 0;
        for (const auto& [t, p] : Positions()) {
            if (t <= 100)
                continue;
            temps.push_back(t);
            const QVector3D r = p - c.centre;
            EXPECT_NEAR(std::hypot(r.x(), r.y()), 20, 1e-3f) << c.nom << " at " << t;
            float pas = std::atan2(r.y(), r.x()) - polaire;
            pas = std::remainder(pas, 2 * Pi);
            // Clockwise arcs sweep negative polar angles, a tenth of the sweep per key.
            EXPECT_NEAR(pas, -c.angle / 10, 1e-3f) << c.nom << " at " << t;
            balaye += pas;
            polaire = std::atan2(r.y(), r.x());
            if (!c.revo) {
                const QQuaternion* q = ::Cle(Orientations(), t);
                ASSERT_NE(q, nullptr) << c.nom << " at " << t;
                const QVector3D tangente =
                    c.angle > 0 ? QVector3D(r.y(), -r.x(), 0) : QVector3D(-r.y(), r.x(), 0);
                EXPECT_TRUE(EstOrientation(*q, {0, 0, 1}, tangente)) << c.nom << " at " << t;
            }
        }
        EXPECT_THAT(temps, ElementsAre(110, 120, 130, 140, 150, 160, 170, 180, 190, 200)) << c.nom;
        EXPECT_NEAR(balaye, -c.angle, 1e-3f) << c.nom;
        EXPECT_TRUE(EstVecteur(Positions().at(200), c.fin)) << c.nom;
        // The Révo kite ends the arc with its own heading.
        if (c.revo)
            EXPECT_TRUE(EstOrientation(Orientations().at(200), {0, 0, 1}, Cap(90))) << c.nom;
    }
}

// An arc that could not be built is drawn as the line to its end point, and flown as one.
TEST_F(EmissionArcs, AnArcWithoutAShapeIsFlownAsTheLineItIsDrawnAs) {
    EXIGER_OPENGL();
    for (bool revo : {false, true}) {
        ReinitialiseRoutine();
        ASSERT_TRUE(Scene());
        Montee();
        TArc* a = revo ? Ajoute<TArcRevo>({30, 60}, 0.0f) : Ajoute<TArc>({30, 60});
        // No radius yet, and a stale centre from nowhere.
        a->Centre = TPointf(-40, 0);
        a->Set(0, ContrainteTemps, 200, 0.4f, 0, Pi / 2);
        Emettre();
        EXPECT_EQ(Feuille.Statut(), "");
        EXPECT_THAT(Temps(Positions()), ElementsAre(0, 100, 200)) << revo;
        EXPECT_TRUE(EstVecteur(Positions().at(200), {30, 60, 0})) << revo;
    }
}

TEST_F(EmissionArcs, ArcRefusalsNameTheElement) {
    EXIGER_OPENGL();
    ASSERT_TRUE(Scene());
    Montee();
    // Ending before its start.
    Ajoute<TArc>({0, 0})->Set(0, ContrainteTemps, 50, 0.4f, 20, Pi / 2);
    Emettre();
    EXPECT_EQ(Feuille.Statut(), "Fonction Arc N°2 : durée <= 0!!!");
    Ajoute<TArcRevo>({0, 0}, 0.0f)->Set(0, ContrainteTemps, 60, 0.4f, 20, Pi / 2, 0);
    static_cast<TElt*>(TabLElt[0].GetPt(3))->DirectX();
    EXPECT_EQ(Feuille.Statut(), "Fonction ArcRevo N°3 : durée <= 0!!!");
}

} // namespace
