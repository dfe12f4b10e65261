/*
 * Checks which part of a sheet is repainted when a synchronised element is invalidated. The sheet
 * is really shown and records the rectangle of its paint, so the area is measured through the
 * window system. A lone element must ask for no paint, while either end of a link covers the whole
 * group.
 */
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "editor/TFenDessin.h"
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
        // With this scale and origin, device = (logical - origin) x scale: (-90, 50) gives (40,
        // 200).
        Feuille.EchelleX = 4.0f;
        Feuille.EchelleY = -4.0f;
        Feuille.OrigineFenetre = TPoint(-100, 100);
        // Paints caused by showing the window must not count.
        Feuille.NbPeint = 0;
    }
    // UpdateWindow paints at once what is pending. NbPeint is not reset here, so a caller must do
    // it before measuring again.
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
    ASSERT_TRUE(fils->Sett2(pere, 1));

    EXPECT_EQ(Repeint(seul), TRect());
    EXPECT_EQ(Feuille.NbPeint, 0);
    EXPECT_EQ(Repeint(fils), TRect(33, 33, 448, 208));
    Feuille.NbPeint = 0;
    EXPECT_EQ(Repeint(pere), TRect(33, 33, 448, 208));
}
