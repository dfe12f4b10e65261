#include <gtest/gtest.h>

#include "music/AnnonceAppels.h"

namespace {

// The call just made stays half a second; the next one is counted down in beats with a tempo (a
// beat every 50 hundredths here), in tenths of a second without, never down to 0 before its time.
TEST(AnnonceAppels, CurrentCallAndCountDownToTheNext) {
    const std::vector<TAppel> appels = {
        {100, "In", {1, 2, 3, 4, 5, 6}}, {300, "Break", {2, 3}}, {300, "Up", {1}}, {420, "Out", {1, 2, 3, 4, 5, 6}}};
    TCarteTempo tempo;
    tempo.Bpm = 120;
    struct Cas {
        double t;
        bool avecTempo;
        const char* courant;
        const char* prochain;
    } cas[] = {
        {0, true, "", "Prochain : In dans 2 temps"},
        {0, false, "", "Prochain : In dans 1,0 s"},
        {1, true, "", "Prochain : In dans 2 temps"},
        {51, true, "", "Prochain : In dans 1 temps"},
        {76, false, "", "Prochain : In dans 0,3 s"},
        {99.5, false, "", "Prochain : In dans 0,1 s"},
        {100, true, "In", "Prochain : Break (CV2, CV3) · Up (CV1) dans 4 temps"},
        {149, false, "In", "Prochain : Break (CV2, CV3) · Up (CV1) dans 1,6 s"},
        {150, true, "", "Prochain : Break (CV2, CV3) · Up (CV1) dans 3 temps"},
        {340, true, "Break (CV2, CV3) · Up (CV1)", "Prochain : Out dans 2 temps"},
        {420, true, "Out", ""},
        {470, true, "", ""},
    };
    for (const Cas& c : cas) {
        const TAnnonceAppels a = AnnonceAppels(appels, c.avecTempo ? tempo : TCarteTempo(), c.t);
        EXPECT_EQ(a.Courant.toStdString(), c.courant) << c.t;
        EXPECT_EQ(a.Prochain.toStdString(), c.prochain) << c.t;
    }
    EXPECT_TRUE(AnnonceAppels({}, tempo, 0).Vide());
    EXPECT_EQ(AnnonceAppels(appels, tempo, 100).Texte().toStdString(),
              "In\nProchain : Break (CV2, CV3) · Up (CV1) dans 4 temps");
    EXPECT_EQ(AnnonceAppels(appels, tempo, 420).Texte().toStdString(), "Out");
}

} // namespace
