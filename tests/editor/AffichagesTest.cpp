#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "SaisieFixture.h"
#include "elements/Elt.h"
#include "elements/Troncature.h"
#include "platform/win/Strings.h"

// What the editor shows beside the sheet says what is true now: the sheets' end times on their
// tabs after a deletion or a manoeuvre inserted in place, and the mode once a command is done.

namespace {

class Affichages : public SaisieFixture {
protected:
    std::string Onglet1() const { return Labels()[0]; }
    static std::string Fin1() { return FormatString("1 - %d", Tronque(static_cast<TElt*>(TabLElt[0].Dernier())->Gett2Param())); }
};

TEST_F(Affichages, TheTabsFollowADeletionAndAnInsertionInPlace) {
    Commande(CM_SEGMENT);
    Trace({{-90, 10}, {-60, 10}, {-30, 10}, {0, 10}});
    Echap();
    ASSERT_EQ(Onglet1(), Fin1());
    const std::string avant = Onglet1();
    Clic(0, 10);
    ASSERT_EQ(TFenDessin::pEltCourant, TabLElt[0].Dernier());
    QTest::keyClick(Ecran(), Qt::Key_Delete);
    ASSERT_EQ(TabLElt[0].nbNoeud(), 3);
    EXPECT_NE(Onglet1(), avant);
    EXPECT_EQ(Onglet1(), Fin1());

    Clic(-30, 10);
    Commande(CM_STOP);
    ASSERT_EQ(TabLElt[0].nbNoeud(), 4);
    EXPECT_EQ(Onglet1(), Fin1());
}

} // namespace
