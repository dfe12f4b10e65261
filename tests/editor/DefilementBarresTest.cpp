#include <QApplication>
#include <QLineEdit>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GenresFixture.h"
#include "platform/owl/TScroller.h"

// Every field of every bar can be reached in the list pane, at 1x and at 2x: the pane scrolls
// sideways whenever a bar is wider than it, a field that takes the focus is scrolled into view,
// and the wheel scrolls the pane wherever the mouse is over it.

namespace {

class DefilementBarres : public GenresFixture {
protected:
    TScroller& Defileur() { return *Liste().Scroller; }
    QWidget* Volet() { return Liste().GetHandle(); }

    // Whether w lies whole in what the pane shows.
    bool EnVue(QWidget* w) {
        const TRect client = Liste().GetClientRect();
        const QRect vu(0, 0, client.Width(), client.Height());
        return vu.contains(QRect(w->mapTo(Volet(), QPoint(0, 0)), w->size()));
    }

    // The widest bar of the sheet.
    int LargeurMax() {
        int largeur = 0;
        for (int k = 0; k < nbCV; ++k)
            for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant())
                if (TBDElt* barre = Barre(e))
                    largeur = std::max(largeur, barre->GetHandle()->width());
        return largeur;
    }
};

// From the first field of the element's bar, Tab goes through every field of the bar: each is in
// view once it has the focus.
TEST_F(DefilementBarres, TabBringsEveryFieldOfEveryKindIntoView) {
    for (const TGenre& g : Genres()) {
        SCOPED_TRACE(g.Nom);
        TearDown();
        SetUp();
        // Narrower than the widest bars, as a window beside another is.
        Redimensionne(600, 700);
        TElt* e = g.Fait();
        OuvreBarres();
        ASSERT_NE(Barre(e), nullptr);
        EXPECT_EQ(Defileur().IsScrollBarVisible(TScroller::Horizontal),
                  LargeurMax() > Liste().GetClientRect().Width());
        QWidget* barre = Barre(e)->GetHandle();
        std::set<QLineEdit*> champs;
        for (QLineEdit* champ : barre->findChildren<QLineEdit*>())
            if (champ->isEnabled() && champ->focusPolicy() & Qt::TabFocus)
                champs.insert(champ);
        ASSERT_FALSE(champs.empty());
        Champ(e, IdBDX)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        std::set<QLineEdit*> vus;
        for (int i = 0; i < 20 && vus.size() < champs.size(); ++i) {
            auto* champ = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (champ && champs.count(champ)) {
                EXPECT_TRUE(EnVue(champ)) << "field " << champ->text().toStdString() << " at "
                                          << champ->mapTo(Volet(), QPoint(0, 0)).x() << " of a pane "
                                          << Liste().GetClientRect().Width() << " wide";
                vus.insert(champ);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
        }
        EXPECT_EQ(vus.size(), champs.size());
    }
}

TEST_F(DefilementBarres, TheSideBarShowsExactlyWhenABarIsWiderThanThePane) {
    Redimensionne(1600, 700);
    TElt* e = Genres()[5].Fait();
    OuvreBarres();
    const int largeur = LargeurMax();
    ASSERT_GT(largeur, 0);
    ASSERT_GT(Liste().GetClientRect().Width(), largeur);
    EXPECT_FALSE(Defileur().IsScrollBarVisible(TScroller::Horizontal));
    Redimensionne(largeur - 100, 700);
    ASSERT_LT(Liste().GetClientRect().Width(), largeur);
    EXPECT_TRUE(Defileur().IsScrollBarVisible(TScroller::Horizontal));
    // Scrolled to its end, the widest bar ends at the pane's edge or just before.
    Defileur().ScrollTo(Defileur().XRange, 0);
    QApplication::processEvents();
    const int fin = Barre(e)->GetHandle()->mapTo(Volet(), QPoint(0, 0)).x() + largeur;
    EXPECT_LE(fin, Liste().GetClientRect().Width());
    EXPECT_GT(fin, Liste().GetClientRect().Width() - Defileur().XUnit);
    Redimensionne(1600, 700);
    EXPECT_FALSE(Defileur().IsScrollBarVisible(TScroller::Horizontal));
    EXPECT_EQ(Defileur().XPos, 0);
}

// Turned over a field of a bar, the wheel scrolls the pane down and back; with Shift, sideways.
TEST_F(DefilementBarres, TheWheelScrollsThePaneOverABar) {
    Redimensionne(600, 480);
    TElt* e = Genres()[5].Fait();
    OuvreBarres();
    ASSERT_GT(Defileur().YRange, 0);
    QLineEdit* champ = Champ(e, IdBDX);
    auto tourne = [&](int crans, Qt::KeyboardModifiers touches) {
        const QPointF p(5, 5);
        QWheelEvent molette(p, champ->mapToGlobal(p), QPoint(), QPoint(0, 120 * crans), Qt::NoButton, touches,
                            Qt::NoScrollPhase, false);
        // As the window system sends it (sendEvent would not): what the field does not take goes
        // to its parents.
        QSpontaneKeyEvent::setSpontaneous(&molette);
        qApp->notify(champ, &molette);
        QApplication::processEvents();
    };
    tourne(-1, {});
    EXPECT_EQ(Defileur().YPos, std::min(3L, Defileur().YRange));
    tourne(1, {});
    EXPECT_EQ(Defileur().YPos, 0);
    ASSERT_GT(Defileur().XRange, 0);
    tourne(-1, Qt::ShiftModifier);
    EXPECT_EQ(Defileur().XPos, std::min(3L, Defileur().XRange));
}

} // namespace
