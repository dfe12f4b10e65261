#include <QTest>
#include <gtest/gtest.h>

#include "AffichageFixture.h"
#include "elements/TArc.h"
#include "elements/TFigure.h"
#include "elements/TPt.h"
#include "elements/TSegment.h"

// What a sheet shows after an element was moved with the mouse, partial repaints only, is what
// it shows once repainted whole: neither the labels wider than an element's rectangle nor an
// arc's new circle are cut.

namespace {

class Etiquettes : public AffichageFixture {
protected:
    void SetUp() override {
        AffichageFixture::SetUp();
        Echap();
        nbCV = 4;
    }

    template <class T, class... Args> T* Ajoute(int cv, TPoint p, Args... args) {
        auto* e = new T(p, Active(), Cadre->pFenListe, &TabLElt[cv], args...);
        TabLElt[cv].Append(e);
        return e;
    }
};

// A father numbered 123 at the end of its kite's path and its child, a figure labelled "WW"
// three units high: each dragged by its end point (the figure by its start point, which carries
// it along) by a unit and by a label's width, and the child onto the father's path and back.
// Taking the father makes it current, which marks its child's label. Last, the start of an arc
// dragged: the arc turns onto a new circle.
TEST_F(Etiquettes, ADraggedElementLeavesNothingBehind) {
    Ajoute<TPt>(0, TPoint(-20, 20));
    TElt* pere = Ajoute<TSegment>(0, TPoint(-20, 50));
    Ajoute<TPt>(1, TPoint(-60, 60));
    TElt* fils = Ajoute<TSegment>(1, TPoint(-10, 70));
    Ajoute<TSegment>(1, TPoint(30, 75));
    ASSERT_TRUE(fils->Sett2(pere, 123));
    Ajoute<TPt>(2, TPoint(40, 30));
    auto* figure = Ajoute<TFigure>(2, TPoint(40, 30), true);
    figure->NomCourt = "WW";
    figure->Ecart = TPointf(0, 3);
    Ajoute<TSegment>(2, TPoint(70, 20));
    Ajoute<TPt>(3, TPoint(-80, 90));
    Ajoute<TSegment>(3, TPoint(-60, 90));
    auto* arc = Ajoute<TArc>(3, TPoint(0, 0));
    arc->Set(0, ContrainteVConstante, 0, 0.4f, 15, 2.5f);
    Active()->Invalidate(true);
    Affiche();

    struct TCas {
        const char* Nom;
        TPoint De;
        TPoint A;
    };
    const TCas cas[] = {
        {"the father, a unit to the left", {-20, 50}, {-21, 50}},
        {"the father, a unit to the right", {-21, 50}, {-20, 50}},
        {"the father, a label's width", {-20, 50}, {-14, 52}},
        {"the child, onto the father's path", {-10, 70}, {-14, 56}},
        {"the child back", {-14, 56}, {-10, 70}},
        {"the figure, a unit to the right", {40, 30}, {41, 30}},
        {"the figure, a unit to the left", {41, 30}, {40, 30}},
        {"the figure, a label's width", {40, 30}, {47, 32}},
        {"the start of an arc", {-60, 90}, {-60, 80}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        QTest::mousePress(Ecran(), Qt::LeftButton, {}, Pixel(c.De.x, c.De.y));
        QTest::mouseMove(Ecran(), Pixel(c.A.x, c.A.y));
        QTest::mouseRelease(Ecran(), Qt::LeftButton, {}, Pixel(c.A.x, c.A.y));
        const QImage apres = Affiche();
        const QImage entiere = Entiere();
        EXPECT_EQ(Differences(apres, entiere), "");
        if (qEnvironmentVariableIsSet("VOLTIGE_GRAB_DIR")) {
            const QString nom = qEnvironmentVariable("VOLTIGE_GRAB_DIR") + "/etiquettes-" + QString::number(&c - cas);
            apres.save(nom + ".png");
            entiere.save(nom + "-entiere.png");
        }
    }
    EXPECT_EQ(pere->Getp2Param(), TPointf(-14, 52));
    EXPECT_EQ(fils->Getp2Param(), TPointf(-10, 70));
    EXPECT_EQ(figure->Getp2(), TPointf(47, 35));
}

} // namespace
