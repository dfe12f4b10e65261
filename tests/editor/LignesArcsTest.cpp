#include <string>

#include "editor/TFenDessin.h"
#include "elements/TArc.h"
#include "elements/TArcRevo.h"
#include "files/EcritureElt.h"
#include "model/Routine.h"
#include "tests/editor/FichiersFixture.h"

namespace {

constexpr float Pi = 3.14159265f;

class LignesArcs : public FichiersFixture {
protected:
    std::string Ligne(TElt& e) {
        const std::string chemin = Chemin("ligne.txt");
        EXPECT_TRUE(EcritFichierSur(chemin, [&](int f) { e.Enregistrer(f, 0, 0.0f); }));
        return Contenu(chemin);
    }
    // Kite k flies up from (0, 10) to (0, 30) on sheet 1 by time 100.
    void Montee(int k) {
        Point(k, 1, 0, 10, 0);
        Segment(k, 1, 0, 30, 100);
    }
};

TEST_F(LignesArcs, ArcLinesHaveTheExactBytes) {
    Montee(0);
    auto* arc = Place<TArc>(0, 1, 0, 0);
    arc->Set(0, ContrainteVConstante, 178.54f, 0.4f, 20, Pi / 2);
    Montee(1);
    auto* revo = Place<TArcRevo>(1, 1, 0, 0, 0.0f);
    revo->Set(0, ContrainteTemps, 250, 0.125f, 12.5f, -Pi, 370.5f);
    TFenDessin::Synchronise(revo, 0, TabLElt, 2, Feuille(1));
    ASSERT_EQ(revo->pPere, arc);

    EXPECT_EQ(Ligne(*arc), "ARC     \t0\t2\t3\t1\t178.54\t\t20  50\t\t0.4\t20\t\t1.5708\t\n");
    EXPECT_EQ(Ligne(*revo),
              "ARCREVO \t1\t5\t2\t1\t178.54\t\t-25  30\t\t0.125\t12.5\t-3.14159\t370.5\t\t0\t2\n");
}

// A routine with arcs, written, read back and written again, gives the same bytes; the arcs come
// back with their kinds, turns, orientations and links, each ending where its radius and angle
// put it.
TEST_F(LignesArcs, ARoutineOfArcsComesBackByteForByte) {
    Montee(0);
    Place<TArc>(0, 1, 0, 0)->Set(0, ContrainteVConstante, 0, 0.4f, 20, Pi / 2);
    Place<TArcRevo>(0, 1, 0, 0, 0.0f)->Set(0, ContrainteVConstante, 0, 0.4f, 7.25f, -2.5f, -45);
    Montee(1);
    auto* fils = Place<TArc>(1, 1, 0, 0);
    fils->Set(0, ContrainteVConstante, 0, 0.4f, 15, -Pi / 3);
    TFenDessin::Synchronise(fils, 0, TabLElt, 2, Feuille(1));
    ASSERT_NE(fils->pPere, nullptr);

    const std::string avant = Chemin("avant.rou");
    ASSERT_TRUE(EcritFichierSur(avant, EcritRoutine));
    Feuille(1)->OuvrirRoutine(avant);
    const std::string apres = Chemin("apres.rou");
    ASSERT_TRUE(EcritFichierSur(apres, EcritRoutine));
    EXPECT_EQ(Contenu(apres), Contenu(avant));

    ASSERT_EQ(TabLElt[0].nbNoeud(), 4);
    auto* arc = dynamic_cast<TArc*>(TabLElt[0].GetPt(2));
    auto* revo = dynamic_cast<TArcRevo*>(TabLElt[0].GetPt(3));
    auto* lu = dynamic_cast<TArc*>(TabLElt[1].GetPt(2));
    ASSERT_NE(arc, nullptr);
    ASSERT_NE(revo, nullptr);
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(typeid(*arc), typeid(TArc));
    EXPECT_FLOAT_EQ(arc->Rayon, 20);
    EXPECT_FLOAT_EQ(arc->Angle, 1.5708f);
    EXPECT_FLOAT_EQ(revo->Angle, -2.5f);
    EXPECT_EQ(revo->AngleRevo, -45.0f);
    EXPECT_EQ(lu->pPere, TabLElt[0].GetPt(2));
    EXPECT_EQ(arc->EtatArc, 1);
}

// The end point of an arc's line is written for the reader of the file, not read: the arc ends
// where its radius and angle put it.
TEST_F(LignesArcs, AnArcEndsWhereItsRadiusAndAngleSay) {
    const std::string chemin = Chemin("arc.rou");
    Ecrit(chemin, "TEAM   1 \n"
                  "POINT   \t0\t0\t2\t1\t0\t\t0  10\t\t0.4\t\t\n"
                  "SEGMENT \t0\t1\t2\t1\t100\t\t0  30\t\t0.4\t\t\n"
                  "ARC     \t0\t2\t3\t1\t178.54\t\t-77  99\t\t0.4\t20\t\t1.5708\t\n"
                  "ARCREVO \t0\t3\t3\t1\t200\t\t0  0\t\t0.25\t10\t-3.14159\t90\t\n");
    Feuille(1)->OuvrirRoutine(chemin);
    ASSERT_EQ(TabLElt[0].nbNoeud(), 4);
    auto* arc = dynamic_cast<TArc*>(TabLElt[0].GetPt(2));
    auto* revo = dynamic_cast<TArcRevo*>(TabLElt[0].GetPt(3));
    ASSERT_NE(arc, nullptr);
    ASSERT_NE(revo, nullptr);
    EXPECT_NEAR(arc->Getp2Param().x, 20, 1e-3f);
    EXPECT_NEAR(arc->Getp2Param().y, 50, 1e-3f);
    // After the clockwise quarter the kite heads right: a half turn counter-clockwise of radius
    // 10 brings it back above, at (20, 70).
    EXPECT_NEAR(revo->Getp2Param().x, 20, 1e-3f);
    EXPECT_NEAR(revo->Getp2Param().y, 70, 1e-3f);
    EXPECT_EQ(revo->GetV(), 0.25f);
    EXPECT_EQ(revo->AngleRevo, 90.0f);
}

} // namespace
