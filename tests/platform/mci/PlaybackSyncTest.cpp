#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/mci/PlaybackSync.h"

namespace {

// An output simulated against the wall clock: it asks for a buffer every PeriodMs (its own
// clock, off from the nominal Buffer / Rate), each call up to JitterMs late, and a buffer is
// heard Latency frames after it was handed out.
struct TDevice {
    const char* Name;
    int Rate;
    int Buffer;
    double PeriodMs;
    double JitterMs;
    std::int64_t Latency;
};

std::ostream& operator<<(std::ostream& os, const TDevice& d) { return os << d.Name; }

struct THeard {
    double AtMs;  // wall clock
    std::int64_t Frame;
};

constexpr std::int64_t Music = 8000 * 100;

// Plays from fromMs, sent at wall time 1000 ms (a whole tick), for durationMs: every output
// frame with the moment it is heard. The first call comes firstMs after the play.
std::vector<THeard> Joue(PlaybackSync& sync, const TDevice& d, double fromMs, double durationMs, double firstMs,
                         double stallAtMs = -1) {
    std::mt19937 alea(7);
    std::uniform_real_distribution<double> retard(0, d.JitterMs);
    const double play = 1000;
    sync.Seek(fromMs * d.Rate / 1000, static_cast<uint32>(play));
    std::vector<THeard> heard;
    std::vector<std::int64_t> indices(static_cast<std::size_t>(d.Buffer));
    double stall = 0;
    for (int k = 0;; ++k) {
        const double nominal = play + firstMs + k * d.PeriodMs;
        if (stallAtMs >= 0 && nominal >= play + stallAtMs)
            stall = 200;
        const double at = nominal + stall + retard(alea);
        if (at > play + durationMs)
            break;
        sync.Fill(static_cast<uint32>(at), indices.data(), d.Buffer);
        const double start = at + double(d.Latency) * 1000 / d.Rate;
        for (int i = 0; i < d.Buffer; ++i)
            heard.push_back({start + i * d.PeriodMs / d.Buffer, indices[static_cast<std::size_t>(i)]});
    }
    return heard;
}

// The offset of the music heard from the wall clock, in ms, over the frames heard in [fromMs, toMs)
// after the play.
struct TOffsets {
    double Min = 1e9, Max = -1e9;
};

TOffsets Offsets(const std::vector<THeard>& heard, int rate, double playFromMs, double fromMs, double toMs) {
    TOffsets o;
    for (const THeard& h : heard) {
        const double since = h.AtMs - 1000;
        if (h.Frame < 0 || since < fromMs || since >= toMs)
            continue;
        const double offset = double(h.Frame) * 1000 / rate - (playFromMs + since);
        o.Min = std::min(o.Min, offset);
        o.Max = std::max(o.Max, offset);
    }
    return o;
}

// The largest step from one frame heard to the next, and whether any went back.
std::int64_t PlusGrandPas(const std::vector<THeard>& heard, bool& recule) {
    std::int64_t pas = 0;
    recule = false;
    for (std::size_t i = 1; i < heard.size(); ++i) {
        if (heard[i].Frame < 0 || heard[i - 1].Frame < 0)
            continue;
        pas = std::max(pas, heard[i].Frame - heard[i - 1].Frame);
        recule = recule || heard[i].Frame < heard[i - 1].Frame;
    }
    return pas;
}

class PlaybackSyncDevices : public ::testing::TestWithParam<TDevice> {};

// Whatever the output's pace, the first frame is the one asked for, the music then keeps within
// a few ms of the clock (once the wait for the first buffer is made up), soon after the start and
// still at the end, by single frames skipped or repeated.
TEST_P(PlaybackSyncDevices, FollowsTheClockGently) {
    const TDevice& d = GetParam();
    PlaybackSync sync(d.Rate, Music);
    sync.SetLatency(d.Latency);
    const double firstMs = d.PeriodMs * 0.9;
    const std::vector<THeard> heard = Joue(sync, d, 1500, 20000, firstMs);

    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(1500 * d.Rate / 1000, heard.front().Frame);
    // Only the wait for the first buffer and its latency: the music starts late by as much.
    const TOffsets debut = Offsets(heard, d.Rate, 1500, 0, 50);
    EXPECT_NEAR(-firstMs - double(d.Latency) * 1000 / d.Rate, debut.Min, 1.5);
    for (const auto& [from, to] : {std::pair{400.0, 1000.0}, std::pair{19000.0, 20000.0}}) {
        const TOffsets o = Offsets(heard, d.Rate, 1500, from, to);
        EXPECT_GE(o.Min, -4 - d.JitterMs) << "from " << from;
        EXPECT_LE(o.Max, 3) << "from " << from;
    }
    bool recule = true;
    EXPECT_EQ(2, PlusGrandPas(heard, recule));
    EXPECT_FALSE(recule);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, PlaybackSyncDevices,
    ::testing::Values(TDevice{"exact", 8000, 128, 16, 0, 0},
                      // The disk output: whole ms of sleep per buffer, plus the time to write it.
                      TDevice{"disk44k", 44100, 512, 11.1, 0.2, 0}, TDevice{"disk8k", 8000, 128, 16.1, 0.3, 0},
                      TDevice{"slow5pc", 44100, 512, 512 * 1000.0 / 44100 * 1.05, 1, 0},
                      TDevice{"card", 48000, 512, 512 * 1000.0 / 48000 * 1.0001, 2, 512}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(PlaybackSync, ClockRatioIsLearntAndKeptForTheNextPlay) {
    const TDevice d{"fast", 44100, 512, 11.1, 0.2, 0};
    PlaybackSync sync(d.Rate, Music);
    Joue(sync, d, 0, 20000, 5);
    const double ratio = 11.1 / (512 * 1000.0 / 44100);
    EXPECT_NEAR(ratio, sync.Ratio(), 0.002);
    // A new play: no learning again, so it is in step as soon as the first wait is made up.
    const std::vector<THeard> heard = Joue(sync, d, 3000, 1000, 10);
    const TOffsets o = Offsets(heard, d.Rate, 3000, 300, 1000);
    EXPECT_GE(o.Min, -3);
    EXPECT_LE(o.Max, 3);
}

TEST(PlaybackSync, SilenceBeforeTheStartTakesUpTheWait) {
    const TDevice d{"disk8k", 8000, 128, 16.1, 0.3, 0};
    PlaybackSync sync(d.Rate, Music);
    const std::vector<THeard> heard = Joue(sync, d, -250, 1000, 12);
    const auto music = std::find_if(heard.begin(), heard.end(), [](const THeard& h) { return h.Frame >= 0; });
    ASSERT_NE(heard.end(), music);
    EXPECT_EQ(0, music->Frame);
    // Heard 250 ms after the play, to within one frame and a tick.
    EXPECT_NEAR(1250, music->AtMs, 1.2);
    EXPECT_TRUE(std::all_of(heard.begin(), music, [](const THeard& h) { return h.Frame == -1; }));
}

TEST(PlaybackSync, StalledOutputJumpsBackInStep) {
    const TDevice d{"exact", 8000, 128, 16, 0, 0};
    PlaybackSync sync(d.Rate, Music);
    const std::vector<THeard> heard = Joue(sync, d, 0, 3000, 0, 1000);
    const TOffsets o = Offsets(heard, d.Rate, 0, 1300, 3000);
    EXPECT_GE(o.Min, -3);
    EXPECT_LE(o.Max, 3);
}

TEST(PlaybackSync, EndOfMusicIsSilenceAndStays) {
    const TDevice d{"exact", 8000, 128, 16, 0, 0};
    PlaybackSync sync(d.Rate, 8000);
    const std::vector<THeard> heard = Joue(sync, d, 500, 1000, 0);
    EXPECT_EQ(7999, std::max_element(heard.begin(), heard.end(), [](auto& a, auto& b) {
                        return a.Frame < b.Frame;
                    })->Frame);
    EXPECT_EQ(-1, heard.back().Frame);
    EXPECT_EQ(8000, sync.Next());
    EXPECT_EQ(8000, sync.Heard(5000));
    // Beyond the end: nothing at all.
    sync.Seek(20000, 6000);
    std::vector<std::int64_t> indices(128);
    sync.Fill(6010, indices.data(), 128);
    EXPECT_TRUE(std::all_of(indices.begin(), indices.end(), [](std::int64_t i) { return i == -1; }));
}

TEST(PlaybackSync, HeardIsTheBufferBeingPlayed) {
    PlaybackSync sync(8000, Music);
    sync.SetLatency(128);
    sync.Seek(8000, 100);
    EXPECT_EQ(8000, sync.Heard(130));
    std::vector<std::int64_t> indices(128);
    sync.Fill(100, indices.data(), 128);
    // The first buffer is heard 16 ms after its hand-out, and not beyond its end.
    EXPECT_EQ(8000, sync.Heard(110));
    EXPECT_EQ(8000 + 40, sync.Heard(121));
    EXPECT_EQ(sync.Next(), sync.Heard(200));
}

} // namespace
