#include <gtest/gtest.h>

#include <QTest>

#include <cstdlib>

#include "music/SyntheseVoix.h"
#include "music/TPreparationVoix.h"

namespace {

double Secondes(const std::vector<std::int16_t>& v) {
    return double(v.size()) / RateVoix();
}

// A call is said from its first sample (the silence before and after cut off), once per text and
// language; in English too, and in French for a language without a voice; nothing is said for no
// text.
TEST(SyntheseVoix, ACallIsSaidFromItsFirstSampleOncePerTextAndLanguage) {
    ASSERT_GT(RateVoix(), 0) << "eSpeak NG's voices are missing";
    const auto in = Voix("In", "fr");
    ASSERT_NE(nullptr, in);
    EXPECT_GT(Secondes(*in), 0.1);
    EXPECT_LT(Secondes(*in), 1.0);
    EXPECT_GE(std::abs(int(in->front())), 300);
    EXPECT_GE(std::abs(int(in->back())), 300);
    EXPECT_EQ(in, Voix("In", "fr"));

    EXPECT_NE(nullptr, Voix("In", "en"));
    EXPECT_NE(nullptr, Voix("In", "xx"));

    EXPECT_EQ(nullptr, Voix("", "fr"));
    // Markup and phoneme codes are said as text, not obeyed: no pause of ten seconds here.
    const auto balise = Voix("<break time=\"10s\"/>In", "fr");
    ASSERT_NE(nullptr, balise);
    EXPECT_LT(Secondes(*balise), 5.0);
}

// Each call's voice is laid at its time, the voice of a text shared by its calls.
TEST(SyntheseVoix, EachCallsVoiceIsLaidAtItsTime) {
    const std::atomic<bool> abandon = false;
    const std::vector<AudioClip> voix =
        VoixDesAppels({{150, "In"}, {420, "Out"}, {900, "In"}}, "fr", abandon);
    ASSERT_EQ(3u, voix.size());
    EXPECT_EQ(1500, voix[0].StartMs);
    EXPECT_EQ(4200, voix[1].StartMs);
    EXPECT_EQ(9000, voix[2].StartMs);
    EXPECT_EQ(RateVoix(), voix[0].Rate);
    EXPECT_EQ(voix[0].Samples, voix[2].Samples);
    EXPECT_NE(*voix[0].Samples, *voix[1].Samples);
}

// The worker's voices are told on the GUI thread, only those of the last request.
TEST(SyntheseVoix, OnlyTheLastRequestIsTold) {
    TPreparationVoix preparation;
    std::vector<std::vector<AudioClip>> dites;
    preparation.QuandPretes([&](std::vector<AudioClip> voix, bool parle) {
        EXPECT_TRUE(parle);
        dites.push_back(std::move(voix));
    });
    preparation.Prepare({{100, "Break"}}, "fr");
    preparation.Prepare({{200, "Land"}, {300, "Stop"}}, "fr");
    QTRY_COMPARE_WITH_TIMEOUT(dites.size(), 1u, 60000);
    QTest::qWait(50);
    ASSERT_EQ(1u, dites.size());
    ASSERT_EQ(2u, dites[0].size());
    EXPECT_EQ(2000, dites[0][0].StartMs);
}

} // namespace
