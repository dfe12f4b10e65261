#include <gtest/gtest.h>

#include <string>

#include "SuiviFixture.h"
#include "elements/TArc.h"
#include "elements/TArcRevo.h"
#include "elements/TConstructeurCV.h"

// An arc starts where the element before it ends and leaves it along that element's exit, even
// on a sheet that nothing paints while that element moves back: the arc's end, the element after
// it, the total time update, the saved file and the 3D keys all come from the arc as it stands.

namespace {

// The arcs' 3D keys, as the demonstration's builder would receive them.
class TEmissionArc : public TConstructeurCV {
public:
    struct TArcEmis {
        float cx, cy, x, y;
        bool sens;
        bool operator==(const TArcEmis&) const = default;
    };
    TArcEmis Dernier{};
    int Nombre = 0;

    void Point(int, float, float, float) override {}
    void Segment(int, float, float, float, float) override {}
    void SegRevo(int, float, float, float, float) override {}
    void Arc(int, float, float cx, float cy, float x, float y, bool sens) override {
        Note({cx, cy, x, y, sens});
    }
    void ArcRevo(int, float, float cx, float cy, float x, float y, bool sens, float) override {
        Note({cx, cy, x, y, sens});
    }
    void Derapage(int, float, float, float) override {}
    void Pose2(int, float, float) override {}
    void PoseGauche(int, float, float) override {}
    void PoseDroite(int, float, float) override {}
    void AxelG(int, float, float) override {}
    void AxelD(int, float, float) override {}
    void Flat540G(int, float) override {}
    void Flat540D(int, float) override {}
    void Stop(int, float) override {}
    void Rot(int, float, float) override {}
    void Va(int, float, float, float, float, float, float, float, float, float, float) override {}

private:
    void Note(const TArcEmis& a) {
        Dernier = a;
        ++Nombre;
    }
};

TEmissionArc* Emission = nullptr;

class ArcSuivi : public SuiviFixture {
protected:
    void SetUp() override {
        SuiviFixture::SetUp();
        TConstructeurCV::SetRecherche([](const TListeCV*) -> TConstructeurCV* { return Emission; });
    }
    void TearDown() override {
        TConstructeurCV::SetRecherche(nullptr);
        Emission = nullptr;
        SuiviFixture::TearDown();
    }
    static TEmissionArc::TArcEmis Emet(TElt* arc) {
        TEmissionArc emission;
        Emission = &emission;
        arc->DirectX();
        Emission = nullptr;
        EXPECT_EQ(emission.Nombre, 1);
        return emission.Dernier;
    }
};

// The last element of sheet 1 is dragged and the drag undone: undo restores sheet 1 only, and
// the arc on sheet 2, first there or after a segment whose direction the drag turned, was last
// brought up to date during the drag.
TEST_F(ArcSuivi, AnArcOnAnotherSheetStartsFromItsStartAsItStandsAfterAnUndo) {
    struct TCas {
        const char* Nom;
        bool Revo;
        bool ApresSegment;
    };
    const TCas cas[] = {
        {"arc", false, false},
        {"Révo arc", true, false},
        {"arc after a segment", false, true},
        {"Révo arc after a segment", true, true},
    };
    ASSERT_TRUE(Dossier.isValid());
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Repart();
        TFenDessin::DernierPointSouris = TPoint(-1000, -1000);
        Point(0, 1, -80, 50, 0);
        Segment(0, 1, -40, 50, 100);
        if (c.ApresSegment)
            Segment(0, 2, -20, 50, 0, ContrainteVConstante);
        TArc* arc = c.Revo ? Place<TArcRevo>(0, 2, -30, 55, 30.0f) : Place<TArc>(0, 2, -30, 55);
        arc->Set(0, ContrainteVConstante, 0, 0.4f, 10, 1.5f);
        TElt* apres = Segment(0, 2, 0, 70, 0, ContrainteVConstante);
        Segment(0, 2, 40, 70, 900);
        Feuille(1)->MiseAJourVTotale();
        const std::string avant = Enregistre("avant.rou");
        const TPointf fin = arc->Getp2Param();
        const TVect sortie = arc->GetVDir();
        const float longueur = apres->CalculLongueur();
        const float temps = apres->Gett2Param();
        const TEmissionArc::TArcEmis cles = Emet(arc);

        Glisse(-40, 50, -40, 80);
        ASSERT_EQ(Bout(0, 1), TPointf(-40, 80));
        ASSERT_NE(arc->TElt::Getp2Param(), fin);
        Commande(CM_ANNULER);
        ASSERT_EQ(Bout(0, 1), TPointf(-40, 50));

        EXPECT_EQ(arc->Getp2Param(), fin);
        EXPECT_EQ(arc->GetVDir(), sortie);
        EXPECT_EQ(apres->CalculLongueur(), longueur);
        Feuille(1)->MiseAJourVTotale();
        EXPECT_EQ(apres->Gett2Param(), temps);
        EXPECT_EQ(Enregistre("apres.rou"), avant);
        EXPECT_EQ(Emet(arc), cles);
    }
}

// A chain of arcs on the sheet not shown, each after a segment whose direction the arc before it
// gives: read in any order after the undo, each arc starts from the one before it as it stands.
TEST_F(ArcSuivi, AChainOfArcsOnAnotherSheetFollowsItsStartAfterAnUndo) {
    ASSERT_TRUE(Dossier.isValid());
    TFenDessin::DernierPointSouris = TPoint(-1000, -1000);
    Point(0, 1, -80, 50, 0);
    Segment(0, 1, -40, 50, 100);
    TArc* arcs[3];
    TElt* apres[3];
    for (int i = 0; i < 3; ++i) {
        arcs[i] = i == 1 ? Place<TArcRevo>(0, 2, 0, 0, 10.0f) : Place<TArc>(0, 2, 0, 0);
        arcs[i]->Set(0, ContrainteVConstante, 0, 0.4f, 8, i == 1 ? -1.2f : 0.9f);
        const TPointf fin = arcs[i]->Getp2Param();
        apres[i] = Segment(0, 2, fin.x + 10, fin.y + 5, 0, ContrainteVConstante);
    }
    Segment(0, 2, 40, 70, 900);
    Feuille(1)->MiseAJourVTotale();
    const std::string avant = Enregistre("avant.rou");
    float longueurs[3];
    TEmissionArc::TArcEmis cles[3];
    for (int i = 0; i < 3; ++i) {
        longueurs[i] = apres[i]->CalculLongueur();
        cles[i] = Emet(arcs[i]);
    }

    Glisse(-40, 50, -40, 80);
    ASSERT_NE(arcs[2]->TElt::Getp2Param(), TPointf(cles[2].x, cles[2].y));
    Commande(CM_ANNULER);
    ASSERT_EQ(Bout(0, 1), TPointf(-40, 50));

    for (int i = 2; i >= 0; --i)
        EXPECT_EQ(apres[i]->CalculLongueur(), longueurs[i]) << i;
    Feuille(1)->MiseAJourVTotale();
    EXPECT_EQ(Enregistre("apres.rou"), avant);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Emet(arcs[i]), cles[i]) << i;
}

} // namespace
