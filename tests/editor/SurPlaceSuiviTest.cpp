#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SuiviFixture.h"
#include "elements/T540.h"
#include "elements/TArc.h"
#include "elements/TAxel.h"
#include "elements/TFigure.h"
#include "elements/TPose.h"
#include "elements/TRot.h"
#include "elements/TStop.h"

// A manoeuvre in place and a figure start where the element before them ends, even when they lie
// on a sheet that nothing paints or invalidates while that element moves: the element after them
// is measured, timed and saved from there. An arc on another sheet is turned onto its new start
// as soon as the drag reaches it.

namespace {

class SurPlaceSuivi : public SuiviFixture {
public:
    template <class T, class... Args> T* Met(float x, float y, Args... args) {
        return Place<T>(0, 2, x, y, args...);
    }
};

// The last element of sheet 1 is dragged and the drag undone: undo restores sheet 1 only, and
// the manoeuvre on sheet 2 was last read during the drag.
TEST_F(SurPlaceSuivi, TheElementAfterAManoeuvreOnAnotherSheetStartsWhereThePathEnds) {
    using TFabrique = std::function<TElt*(SurPlaceSuivi&)>;
    struct TCas {
        const char* Nom;
        TFabrique Fait;
        TPointf Depart; // where the element after it starts
    };
    const TCas cas[] = {
        {"Axel", [](SurPlaceSuivi& t) { return t.Met<TAxel>(-40, 50); }, {-40, 50}},
        {"540", [](SurPlaceSuivi& t) { return t.Met<T540>(-40, 50); }, {-40, 50}},
        {"rotation", [](SurPlaceSuivi& t) { return t.Met<TRot>(-40, 50, 90.0f); }, {-40, 50}},
        {"stop", [](SurPlaceSuivi& t) { return t.Met<TStop>(-40, 50); }, {-40, 50}},
        {"landing",
         [](SurPlaceSuivi& t) {
             TElt* e = t.Met<TPose>(-40, 2.7f);
             e->Contrainte = ContrainteDuree;
             return e;
         },
         {-40, 2.7f}},
        {"figure",
         [](SurPlaceSuivi& t) {
             auto* f = t.Met<TFigure>(-30, 55, true);
             f->Ecart = TPointf(10, 5);
             f->Duree = 150;
             return f;
         },
         {-30, 55}},
    };
    ASSERT_TRUE(Dossier.isValid());
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Repart();
        TFenDessin::DernierPointSouris = TPoint(-1000, -1000);
        Point(0, 1, -80, 50, 0);
        Segment(0, 1, -40, 50, 100);
        TElt* e = c.Fait(*this);
        TElt* apres = Segment(0, 2, 0, 70, 0, ContrainteVConstante);
        Segment(0, 2, 40, 70, 900);
        Feuille(1)->MiseAJourVTotale();
        const std::string avant = Enregistre("avant.rou");
        const float longueur = apres->CalculLongueur();
        const float temps = apres->Gett2Param();
        ASSERT_EQ(e->Getp2(), c.Depart);

        Glisse(-40, 50, -40, 80);
        ASSERT_EQ(Bout(0, 1), TPointf(-40, 80));
        Commande(CM_ANNULER);
        ASSERT_EQ(Bout(0, 1), TPointf(-40, 50));

        EXPECT_EQ(e->Getp2Param(), c.Depart);
        EXPECT_EQ(apres->CalculLongueur(), longueur);
        Feuille(1)->MiseAJourVTotale();
        EXPECT_EQ(apres->Gett2Param(), temps);
        EXPECT_EQ(Enregistre("apres.rou"), avant);
    }
}

// The time update at the release of the drag already measures the element after the arc from
// the arc's new end, as a paint of sheet 2 would later find it.
TEST_F(SurPlaceSuivi, AnArcOnAnotherSheetFollowsItsStartAsItIsDragged) {
    Point(0, 1, -80, 50, 0);
    Segment(0, 1, -40, 50, 100);
    auto* arc = Met<TArc>(-30, 55);
    arc->Set(0, ContrainteVConstante, 0, 0.4f, 10, 1.5f);
    TElt* apres = Segment(0, 2, 0, 70, 0, ContrainteVConstante);
    Segment(0, 2, 40, 70, 900);
    Feuille(1)->MiseAJourVTotale();
    const TPointf fin = arc->Getp2();

    Glisse(-40, 50, -40, 80);
    ASSERT_EQ(Bout(0, 1), TPointf(-40, 80));
    const TPointf finGlisse = arc->Getp2Param();
    const float longueur = apres->CalculLongueur();
    const float temps = apres->Gett2Param();
    EXPECT_NE(finGlisse, fin);
    EXPECT_EQ(arc->Getp2(), finGlisse);
    EXPECT_EQ(apres->CalculLongueur(), longueur);
    Feuille(1)->MiseAJourVTotale();
    EXPECT_EQ(apres->Gett2Param(), temps);
}

} // namespace
