#include <gtest/gtest.h>

#include "music/TCarteTempo.h"

namespace {

TCarteTempo Carte(double bpm, int parMesure, double premier) {
    TCarteTempo c;
    c.Bpm = bpm;
    c.TempsParMesure = parMesure;
    c.PremierTemps = premier;
    return c;
}

// Bars count from 1 at the first downbeat and down from 0 before it; a time on a beat is that beat.
TEST(CarteTempo, BarAndBeatOfATime) {
    struct Cas {
        double bpm;
        int parMesure;
        double premier;
        double t;
        const char* texte;
    };
    const Cas cas[] = {
        {120, 4, 50, 50, "1.1"},     {120, 4, 50, 99.9, "1.1"},  {120, 4, 50, 100, "1.2"},
        {120, 4, 50, 249.99, "1.4"}, {120, 4, 50, 250, "2.1"},   {120, 4, 50, 1234, "6.4"},
        {120, 4, 50, 49, "0.4"},     {120, 4, 50, -160, "-1.4"}, {120, 3, 0, 150, "2.1"},
        {90, 6, 0, 6000, "16.1"},
        // 100 BPM: a beat of 60 hundredths, each boundary a sum that floats round below the beat.
        {100, 2, 10, 10 + 60 * 7, "4.2"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Carte(c.bpm, c.parMesure, c.premier).TexteMesure(c.t).toStdString(), c.texte)
            << c.bpm << " " << c.t;
    EXPECT_TRUE(TCarteTempo().TexteMesure(100).isEmpty());
}

TEST(CarteTempo, BeatsAndBarsOfTheGrid) {
    const TCarteTempo c = Carte(120, 3, 50);
    EXPECT_DOUBLE_EQ(c.TempsProche(74), 50);
    EXPECT_DOUBLE_EQ(c.TempsProche(76), 100);
    EXPECT_DOUBLE_EQ(c.TempsProche(-10), 0);
    EXPECT_EQ(c.IndexTemps(49), -1);
    EXPECT_DOUBLE_EQ(c.TempsDe(-1), 0);
    EXPECT_TRUE(c.EstDebutMesure(0));
    EXPECT_TRUE(c.EstDebutMesure(-3));
    EXPECT_FALSE(c.EstDebutMesure(-1));
    EXPECT_TRUE(c.EstDebutMesure(6));
}

// The section round-trips; one that holds no tempo a music could have gives none.
TEST(CarteTempo, SectionOfTheSidecar) {
    TCarteTempo c = Carte(128.5, 3, 37.25);
    c.Corrigee = true;
    EXPECT_EQ(TCarteTempo::DepuisSection(c.VersSection()), c);
    EXPECT_FALSE(TCarteTempo::DepuisSection({}).Connue());
    EXPECT_FALSE(TCarteTempo::DepuisSection({{"bpm", "fast"}}).Connue());
    EXPECT_FALSE(TCarteTempo::DepuisSection({{"bpm", 0}}).Connue());
    EXPECT_FALSE(TCarteTempo::DepuisSection({{"bpm", 1e300}}).Connue());
    EXPECT_EQ(TCarteTempo::DepuisSection({{"bpm", 100}, {"tempsParMesure", 5}}).TempsParMesure, 4);
}

TEST(CarteTempo, TimeText) {
    EXPECT_EQ(TexteTemps(0).toStdString(), "00:00.00");
    EXPECT_EQ(TexteTemps(1234).toStdString(), "00:12.34");
    EXPECT_EQ(TexteTemps(6000 * 3 + 5 * 100 + 7).toStdString(), "03:05.07");
    EXPECT_EQ(TexteTemps(-250).toStdString(), "-00:02.50");
    EXPECT_EQ(TexteTemps(99.996).toStdString(), "00:01.00");
}

} // namespace
