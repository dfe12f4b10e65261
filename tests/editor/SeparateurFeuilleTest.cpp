#include <QSettings>
#include <QTest>

#include "editor/TFenListe.h"
#include "editor/TSeparateurFeuille.h"
#include "platform/owl/TStatusBar.h"
#include "platform/owl/UserSettings.h"
#include "tests/editor/FrameFixture.h"

namespace {

class SeparateurFeuille : public FrameFixture {
protected:
    void SetUp() override {
        UserSettings()->remove("Feuille/Part");
        FrameFixture::SetUp();
    }
    void TearDown() override {
        FrameFixture::TearDown();
        UserSettings()->remove("Feuille/Part");
    }

    // Drags the edge under the sheet by dy pixels with the mouse.
    void Glisse(int dy) {
        QWidget* bande = Cadre->SeparateurFeuille;
        const QPoint depart = bande->mapToGlobal(bande->rect().center());
        // The strip follows the mouse: each point is taken where it stands then.
        const auto vers = [&](int d) { return bande->mapFromGlobal(depart + QPoint(0, d)); };
        QTest::mousePress(bande, Qt::LeftButton, {}, vers(0));
        QTest::mouseMove(bande, vers(dy / 2));
        QTest::mouseMove(bande, vers(dy));
        QTest::mouseRelease(bande, Qt::LeftButton, {}, vers(dy));
    }

    QRect Bande() const { return Cadre->SeparateurFeuille->geometry(); }

    // The sheets at height h, 2:1 and centred, and the list pane right under them.
    void AttendHauteur(int h) {
        const int w = Cadre->LargeurClient;
        const int largeur = h == w / 2 ? w : 2 * h;
        for (int num = 1; num <= Cadre->NbFeuilles; ++num)
            EXPECT_EQ(Feuille(num)->GetHandle()->geometry(), QRect((w - largeur) / 2, Cadre->HautBarres, largeur, h))
                << num;
        EXPECT_EQ(Cadre->pFenListe->GetHandle()->geometry(),
                  QRect(0, Cadre->HautBarres + h, w, std::max(0, Cadre->HautListe - h)));
    }
};

// Raised, the sheet shrinks at 2:1 and the pane grows; lowered past the full height it is back
// where it was; too far up, it stops at a sheet that still shows its labels.
TEST_F(SeparateurFeuille, DraggingTheEdgeUnderTheSheetResizesItAtTwoToOne) {
    const int pleine = Cadre->LargeurClient / 2;
    AttendHauteur(pleine);
    // The strip lies across the edge, over both windows.
    ASSERT_TRUE(Bande().contains(0, Cadre->HautBarres + pleine - 1));
    ASSERT_TRUE(Bande().contains(0, Cadre->HautBarres + pleine));

    Glisse(-150);
    AttendHauteur(pleine - 150);
    // The smaller sheet still spans the flight area from side to side.
    EXPECT_EQ(Feuille(1)->GetClientRect().Width(), 2 * (pleine - 150));
    EXPECT_TRUE(Bande().contains(0, Cadre->HautBarres + pleine - 150));

    Glisse(400);
    AttendHauteur(pleine);
    EXPECT_EQ(UserSettings()->value("Feuille/Part").toDouble(), 1.0);

    Glisse(-1000);
    AttendHauteur(80);
}

// Where the user left the edge comes back with the next window, and follows the window's width.
TEST_F(SeparateurFeuille, TheEdgeIsKeptAsAShareOfTheFullHeight) {
    const int pleine = Cadre->LargeurClient / 2;
    Glisse(-pleine / 2);
    const int h = Cadre->HautFeuille;
    ASSERT_LT(h, pleine);
    EXPECT_NEAR(UserSettings()->value("Feuille/Part").toDouble(), double(h) / pleine, 1e-9);

    Cadre.reset();
    FrameFixture::SetUp();
    AttendHauteur(h);
    Redimensionne(1000, 900);
    AttendHauteur(int(std::lround(double(h) / pleine * (Cadre->LargeurClient / 2))));
}

} // namespace
