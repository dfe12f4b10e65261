#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/mci/ClipTrack.h"

namespace {

std::shared_ptr<const std::vector<std::int16_t>> Son(std::vector<std::int16_t> echantillons) {
    return std::make_shared<const std::vector<std::int16_t>>(std::move(echantillons));
}

// Mixes into a stereo buffer of music worth 10 on both channels, for the frames given.
std::vector<std::int16_t> Mixe(const ClipTrack& piste, const std::vector<std::int64_t>& trames) {
    std::vector<std::int16_t> sortie(trames.size() * 2, 10);
    piste.Mix(sortie.data(), 2, trames.data(), static_cast<int>(trames.size()));
    return sortie;
}

// At 1000 Hz a frame is a ms: clips are laid on the frames of the music played, whatever order the
// buffer plays them in (a frame repeated, a jump after a seek), sounds laid over each other add up
// and saturate, and silence (-1) takes nothing.
TEST(ClipTrack, ClipsAreMixedAtTheFramesOfMusicPlayed) {
    const auto un = Son({1, 2, 3});
    const ClipTrack piste({{5, 1000, un}, {6, 1000, Son({100, 32760})}, {40, 1000, un}}, 1000);
    EXPECT_EQ(43, piste.End());
    EXPECT_EQ((std::vector<std::int16_t>{10, 10, 11, 11, 112, 112, 112, 112, 32767, 32767, 10, 10, 12, 12, 10,
                                         10, 11, 11}),
              Mixe(piste, {4, 5, 6, 6, 7, -1, 41, 8, 40}));
    EXPECT_EQ(std::vector<std::int16_t>(6, 10), Mixe(piste, {-1, 43, 44}));
}

// A clip at another rate than the output's is resampled once, linearly; clips without sound or
// with no place are left out.
TEST(ClipTrack, ClipsAtAnotherRateAreResampled) {
    const ClipTrack piste({{1000, 2000, Son({0, 100, 200, 300})}, {0, 2000, Son({})}, {-5, 2000, Son({7})}},
                          4000);
    EXPECT_EQ(4000 + 8, piste.End());
    const std::vector<std::int16_t> sortie = Mixe(piste, {4000, 4001, 4002, 4003, 4004, 4005, 4006, 4007});
    const std::vector<std::int16_t> attendue = {10,  10,  60,  60,  110, 110, 160, 160,
                                                210, 210, 260, 260, 310, 310, 310, 310};
    EXPECT_EQ(attendue, sortie);
    EXPECT_EQ(0, ClipTrack({}, 4000).End());
}

} // namespace
