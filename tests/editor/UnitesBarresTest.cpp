/*
 * Checks the unit hints of the bar fields twice: on the open bar of a real segment, where the tool
 * tip and background colour are read from the widgets, then by calling the text functions directly
 * with chosen values.
 */
#include <QPalette>

#include "BarresFixture.h"
#include "editor/AstucesChamps.h"
#include "export/TableElements.h"

namespace {

using UnitesBarres = BarresFixture;

// Each field of a bar says its unit in its tool tip, with the value in the units a team leader
// counts in; the fields that cannot be typed in look so.
TEST_F(UnitesBarres, FieldsSayTheirUnitAndReadOnlyOnesLookReadOnly) {
    Depart(0, -50, 20);
    TSegment* s = Segment(0, 10, 20, ContrainteTemps, 1535);
    OuvreBarres();
    struct Cas {
        int id;
        const char* astuce;
    };
    for (const Cas& c : {Cas{IdBDX, "x : abscisse, en unités (1 unité = 0,3 m) : 3,0 m"},
                         Cas{IdBDY, "y : hauteur, en unités (1 unité = 0,3 m) : 6,0 m"},
                         Cas{IdBDT, "t : temps à la fin de l'élément, en centièmes de seconde : 0:15.35"}})
        EXPECT_EQ(Champ(s, c.id)->toolTip().toStdString(), c.astuce);
    const std::string vitesse = Champ(s, IdBDVitesse)->toolTip().toStdString();
    // rfind from position 0 can match only at the start, so this is a prefix test; the speed's
    // number is left unchecked.
    EXPECT_EQ(vitesse.rfind("vit : vitesse, en unités par centième de seconde : ", 0), 0u) << vitesse;
    EXPECT_NE(vitesse.find(" m/s"), std::string::npos) << vitesse;

    QLineEdit* vit = Champ(s, IdBDVitesse);
    QLineEdit* x = Champ(s, IdBDX);
    ASSERT_TRUE(vit->isReadOnly());
    ASSERT_FALSE(x->isReadOnly());
    // The expected colours come from the application's palette for that widget, so the test holds
    // under any theme.
    EXPECT_EQ(vit->palette().color(QPalette::Base), QApplication::palette(vit).color(QPalette::Window));
    EXPECT_EQ(x->palette().color(QPalette::Base), QApplication::palette(x).color(QPalette::Base));
}

TEST(Unites, TimesAndSpeedsInTheUnitsOfTheField) {
    EXPECT_EQ(TexteMinutage(0), "0:00.00");
    EXPECT_EQ(TexteMinutage(1535), "0:15.35");
    EXPECT_EQ(TexteMinutage(6000), "1:00.00");
    EXPECT_EQ(TexteMinutage(-125), "-0:01.25");
    // 0.4 unit per hundredth is 40 units per second, and 40 × 0.3 m gives 12,0 m/s.
    EXPECT_EQ(AstuceChamp("BD_SEGMENT", IdBDVitesse, "0.4"),
              "vit : vitesse, en unités par centième de seconde : 12,0 m/s");
    // The same field id means a radius in an arc's bar and a duration in a stop's, so the bar's
    // name selects the text.
    EXPECT_EQ(AstuceChamp("BD_ARC", IdBDDuree, "20"), "rayon, en unités (1 unité = 0,3 m) : 6,0 m");
    EXPECT_EQ(AstuceChamp("BD_STOP", IdBDDuree, "250"), "durée, en centièmes de seconde : 0:02.50");
    // Text that is not a number keeps the unit and drops the value.
    EXPECT_EQ(AstuceChamp("BD_STOP", IdBDDuree, "abc"), "durée, en centièmes de seconde");
}

} // namespace
