/*
 * Checks which part of a sheet InvalidSynchro marks for repainting. A shown sheet records the
 * rectangle of its last paint; the call is made on one element and that rectangle is compared with
 * one worked out from the scale and the text sizes. Both ends of a link must give the same area,
 * and an element without a link must cause no paint.
 */
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/TFenDessin.h"
#include "platform/win/TFont.h"
#include "platform/win/WinConst.h"
#include "tests/elements/EltFixture.h"

namespace {

// A shown sheet that keeps the rectangle of its last paint.
class TFeuilleVue : public TFenDessin {
public:
    TFeuilleVue() : TFenDessin(nullptr, nullptr, 1) {}
    void Paint(TDC&, bool, TRect& rect) override {
        Peint = rect;
        ++NbPeint;
    }
    TRect Peint;
    int NbPeint = 0;
};

} // namespace

class InvalidSynchro : public EltFixture {
protected:
    void SetUp() override {
        EltFixture::SetUp();
        Feuille.MoveWindow(0, 0, 880, 440);
        Feuille.Create();
        Feuille.Show(SW_SHOW);
        QCoreApplication::processEvents();
        // Device x is (x + 100) * 4 and y is (100 - y) * 4, so (-90, 50) falls on (40, 200).
        Feuille.EchelleX = 4.0f;
        Feuille.EchelleY = -4.0f;
        Feuille.OrigineFenetre = TPoint(-100, 100);
        Feuille.NbPeint = 0;
    }
    // NbPeint must be 0 on entry, or a call that paints nothing would return the rectangle of an
    // earlier paint.
    TRect Repeint(TElt* e) {
        e->InvalidSynchro(dc);
        Feuille.UpdateWindow();
        return Feuille.NbPeint ? Feuille.Peint : TRect();
    }
    TFeuilleVue Feuille;
};

TEST_F(InvalidSynchro, CoversTheLabelsOfTheWholeGroup) {
    // Device points: parent (40, 200), child (440, 40).
    Depart(0, 0.0f, &Feuille);
    TEltEssai* pere = Ajoute(0, TPoint(-90, 50), ContrainteTemps, 0.0f, 0.0f, &Feuille);
    TEltEssai* seul = Ajoute(0, TPoint(0, 0), ContrainteTemps, 0.0f, 0.0f, &Feuille);
    Depart(1, 0.0f, &Feuille);
    TEltEssai* fils = Ajoute(1, TPoint(10, 90), ContrainteVConstante, 0.0f, 0.0f, &Feuille);
    ASSERT_TRUE(fils->Sett2(pere, 123));

    // The squares of 7 pixels around both end points, and the numbers written above them, wider.
    const TFont arial("Arial", 14, 0, 0, 0, FW_NORMAL);
    const TRect numeroPere = dc.TextBox(arial, TA_CENTER | TA_TOP, TPoint(40, 194), "123");
    const TRect numeroFils = dc.TextBox(arial, TA_CENTER | TA_TOP, TPoint(440, 34), "123");
    // Without this overhang the squares alone, from 40 - 7 to 440 + 7 + 1, would give the same
    // left and right.
    ASSERT_LT(numeroPere.left, 33);
    ASSERT_GT(numeroFils.right, 448);
    const TRect attendu(numeroPere.left, 33, numeroFils.right, std::max(208, numeroPere.bottom));

    EXPECT_EQ(Repeint(seul), TRect());
    EXPECT_EQ(Feuille.NbPeint, 0);
    EXPECT_EQ(Repeint(fils), attendu);
    Feuille.NbPeint = 0;
    EXPECT_EQ(Repeint(pere), attendu);
}
