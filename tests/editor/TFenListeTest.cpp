#include "editor/TFenListe.h"
#include "FrameFixture.h"
#include "platform/owl/TScroller.h"
#include "platform/win/Interaction.h"

namespace {

class ListPane : public FrameFixture {
protected:
    TFenListe& Liste() { return *Cadre->pFenListe; }
    TScroller& Defileur() { return *Cadre->pFenListe->Scroller; }

    // An element on sheet num whose bar is open.
    TEltEssai* AjouteAvecBarre(int k, int num) {
        TEltEssai* e = Ajoute(k, num);
        e->OpenBD();
        return e;
    }
};

// The side bar follows the widest bar, 600 pixels here, whatever the pane's width once was.
TEST_F(ListPane, HorizontalBarWheneverABarIsWiderThanThePane) {
    Redimensionne(400, 700);
    EXPECT_FALSE(Defileur().IsScrollBarVisible(TScroller::Horizontal));
    EXPECT_TRUE(Defileur().IsScrollBarVisible(TScroller::Vertical));
    AjouteAvecBarre(0, 1);
    Liste().RetraceBD();
    EXPECT_TRUE(Defileur().IsScrollBarVisible(TScroller::Horizontal));
    EXPECT_EQ(Defileur().XRange, (600 - Liste().GetClientRect().Width() + 19) / 20);
    Defileur().ScrollTo(3, 0);
    Redimensionne(1000, 700);
    EXPECT_FALSE(Defileur().IsScrollBarVisible(TScroller::Horizontal));
    EXPECT_EQ(Defileur().XPos, 0);
    Redimensionne(600, 700);
    EXPECT_TRUE(Defileur().IsScrollBarVisible(TScroller::Horizontal));
}

TEST_F(ListPane, BarsStackByKiteWithAGapBetweenKites) {
    nbCV = 2;
    TEltEssai* a = AjouteAvecBarre(0, 1);
    Ajoute(0, 2); // another sheet: no bar, no room
    TEltEssai* b = AjouteAvecBarre(0, 1);
    TEltEssai* c = AjouteAvecBarre(1, 1);

    Liste().RetraceBD();
    // Bars are 23 high and overlap by one pixel.
    EXPECT_EQ(a->BD()->Position, TPoint(0, 1));
    EXPECT_EQ(b->BD()->Position, TPoint(0, 23));
    EXPECT_EQ(c->BD()->Position, TPoint(0, 50));
    EXPECT_EQ(Defileur().YRange, 77 / 17 - 1);

    // Scrolled down one unit, everything is laid out 17 pixels higher.
    Defileur().ScrollTo(0, 1);
    Liste().RetraceBD();
    EXPECT_EQ(a->BD()->Position, TPoint(0, 1 - 17));
    EXPECT_EQ(c->BD()->Position, TPoint(0, 50 - 17));
}

TEST_F(ListPane, AnEmptyRoutineLeavesNothingToScroll) {
    Liste().RetraceBD();
    EXPECT_EQ(Defileur().YRange, 0);
    EXPECT_EQ(Defileur().YPos, 0);
}

TEST_F(ListPane, ScrollingToAnElementBringsItsBarToTheMiddle) {
    std::vector<TEltEssai*> elements;
    for (int i = 0; i < 30; ++i)
        elements.push_back(AjouteAvecBarre(0, 1));
    const int hauteur = Liste().GetClientRect().Height();
    ASSERT_GT(hauteur, 0);

    Liste().ScrollBD(elements[20]);
    // y just below the 21st bar is 1 + 21 * 22.
    const long attendu = (1 + 21 * 22 - hauteur / 2 + 5) / 17;
    EXPECT_EQ(Defileur().YPos, attendu);
    EXPECT_EQ(Defileur().YRange, (1 + 30 * 22 + 5) / 17 - 1);

    // Near the top the target would be negative: the pane stays at the top.
    Liste().ScrollBD(elements[0]);
    EXPECT_EQ(Defileur().YPos, 0);
}

TEST_F(ListPane, ClickOnTheEmptyAreaShowsTheScrollPosition) {
    Defileur().SetRange(40, 35);
    Defileur().ScrollTo(2, 1);
    Liste().EvLButtonDown(0, TPoint(10, 10));
    ASSERT_EQ(TInteractionSeam::Records().size(), 1u);
    EXPECT_EQ(TInteractionSeam::Records()[0].text, "XPos = 2, YPos = 1");
    EXPECT_EQ(TInteractionSeam::Records()[0].caption, "EvLButton()");
}

} // namespace
