#include "platform/mci/PlaybackSync.h"

#include <algorithm>
#include <cmath>

namespace {

// An offset within this is left alone: the tick count itself moves by whole ms. Beyond it, the
// offset is pulled in as if over PullMs, at most MaxPull faster or slower, until under SettledMs.
constexpr double DeadMs = 2;
constexpr double SettledMs = 0.5;
constexpr double PullMs = 100;
constexpr double MaxPull = 0.05;
// An offset this large would take seconds to pull in: the output stalled, the music jumps.
constexpr double JumpMs = 50;
// No output plays that far off its rate.
constexpr double MinRatio = 0.8;
constexpr double MaxRatio = 1.25;
// The output's clock is learnt from the ticks between its calls, over the whole of each play,
// starting from what earlier plays taught (at most this many seconds' worth), or from its
// nominal rate as if it had been heard for a fifth of a second.
constexpr double KeptSeconds = 10;
constexpr double GuessSeconds = 0.1;
// A call this many buffers late is a stall, not the output's pace.
constexpr double StallBuffers = 4;

} // namespace

PlaybackSync::PlaybackSync(int rate, std::int64_t frames)
    : Rate(std::max(1, rate)), NbFrames(std::max<std::int64_t>(0, frames)), KnownFrames(GuessSeconds * Rate) {}

void PlaybackSync::SetFrames(std::int64_t frames) {
    NbFrames = std::max<std::int64_t>(0, frames);
}

void PlaybackSync::Seek(double frame, uint32 tick) {
    Pos = std::min(frame, double(NbFrames));
    PlayFrame = Pos;
    PlayTick = tick;
    First = true;
    LastTick = tick;
    LastFrom = Pos;
    LastTo = Pos;
    Restart();
}

double PlaybackSync::Target(uint32 tick) const {
    return PlayFrame + double(static_cast<int32>(tick - PlayTick)) * Rate / 1000.0;
}

double PlaybackSync::Heard(uint32 tick) const {
    const double elapsed = double(static_cast<int32>(tick - LastTick)) * Rate / 1000.0;
    return std::clamp(LastFrom + elapsed - double(LatencyFrames), std::min(PlayFrame, LastFrom), LastTo);
}

// What was measured so far becomes the starting point of a new measure.
void PlaybackSync::Restart() {
    KnownRatio = ClockRatio;
    KnownFrames = std::min(KnownFrames + OutputFrames, KeptSeconds * Rate);
    WallFrames = 0;
    OutputFrames = 0;
}

// The ticks since the last call, against the frames the output played in between.
void PlaybackSync::Learn(uint32 tick) {
    const double wall = double(static_cast<int32>(tick - LastTick)) * Rate / 1000.0;
    if (wall > StallBuffers * LastCount) {
        Restart();
        return;
    }
    WallFrames += wall;
    OutputFrames += LastCount;
    ClockRatio = std::clamp((KnownRatio * KnownFrames + WallFrames) / (KnownFrames + OutputFrames), MinRatio, MaxRatio);
}

// The step through the music for the buffer about to be handed out; may first move Pos where
// moving it cannot be heard, or must be.
double PlaybackSync::Step(uint32 tick) {
    const bool first = First;
    First = false;
    if (!first)
        Learn(tick);
    const double target = Target(tick) + double(LatencyFrames);
    if (Pos < 0) {
        Pos = std::min(std::round(target), 0.0);
        return ClockRatio;
    }
    if (Pos >= double(NbFrames))
        return ClockRatio;
    const double offsetMs = (Pos - target) * 1000.0 / Rate;
    if (!first && std::abs(offsetMs) > JumpMs) {
        Pos = std::clamp(target, 0.0, double(NbFrames));
        return ClockRatio;
    }
    Pulling = std::abs(offsetMs) > (Pulling ? SettledMs : DeadMs);
    const double pull = Pulling ? std::clamp(offsetMs / PullMs, -MaxPull, MaxPull) : 0;
    return std::clamp(ClockRatio - pull, MinRatio, MaxRatio);
}

void PlaybackSync::Fill(uint32 tick, std::int64_t* indices, int count) {
    const double step = Step(tick);
    const double end = double(NbFrames);
    LastTick = tick;
    LastCount = count;
    LastFrom = Pos;
    for (int i = 0; i < count; ++i) {
        if (Pos < 0) {
            indices[i] = -1;
            Pos += 1;
        } else if (Pos >= end) {
            indices[i] = -1;
        } else {
            indices[i] = static_cast<std::int64_t>(Pos);
            Pos = std::min(Pos + step, end);
        }
    }
    LastTo = Pos;
}
