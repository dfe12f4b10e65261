#pragma once

#include <cstdint>

#include "platform/win/WinTypes.h"

// Chooses the frames of the music an output hands out, so that what is heard follows the tick
// count rather than the output's own clock (which runs a little fast or slow, and whose buffers
// come when it pleases).
//
// A play from a frame at a tick means: the frame heard at tick t is that frame plus (t - tick)
// worth of frames. The first buffer of a play starts exactly at the frame asked for; after that,
// each buffer is compared with where the music should be when it is heard (the tick of its
// hand-out plus the output's latency), and the step through the music, in frames of music per
// frame of output, is adjusted: a learnt ratio for the output's own clock, plus a gentle pull
// once the offset passes a few ms. Frames are skipped or repeated singly and evenly spread: no
// frame is ever invented, and a step near 1 cannot be heard. Silence before the
// start is lengthened or shortened at once, being inaudible; only an offset too large to pull in
// soon (a stalled output) is jumped over.
//
// Not thread-safe: the caller guards it (the output's lock).
class PlaybackSync {
public:
    PlaybackSync(int rate, std::int64_t frames);

    // Frames between the hand-out of a buffer and the moment its first frame is heard.
    void SetLatency(std::int64_t frames) { LatencyFrames = frames; }
    std::int64_t Latency() const { return LatencyFrames; }

    // The length of what is played, in frames; a play beyond it is silent.
    std::int64_t Frames() const { return NbFrames; }
    void SetFrames(std::int64_t frames);

    // A play from frame (negative: that much silence first) at tick. Frames beyond the end are
    // taken as the end.
    void Seek(double frame, uint32 tick);

    // One buffer handed out at tick: indices[i] receives the frame of music for output frame i,
    // or -1 for silence (before the start, after the end).
    void Fill(uint32 tick, std::int64_t* indices, int count);

    // The frame that the next buffer starts with: where a stop leaves the music.
    double Next() const { return Pos; }
    // The frame heard at tick, from the last buffer handed out (or the seek, before any).
    double Heard(uint32 tick) const;
    // Where the music should be heard at tick, by the clock alone.
    double Target(uint32 tick) const;
    // The learnt ratio of the output's clock: frames of music per frame of output.
    double Ratio() const { return ClockRatio; }

private:
    double Step(uint32 tick);
    void Learn(uint32 tick);
    void Restart();

    const int Rate;
    std::int64_t NbFrames;
    std::int64_t LatencyFrames = 0;

    double PlayFrame = 0;
    uint32 PlayTick = 0;
    double Pos = 0;           // next frame handed out; a whole number while silence comes first
    bool First = true;        // the next buffer is the first of the play
    bool Pulling = false;     // the offset went beyond the dead band and is not yet pulled in

    // The output's clock, kept from one play to the next: it belongs to the output. The ratio
    // known before this play, and over how many frames it was measured; the ticks (in frames)
    // and output frames since.
    double ClockRatio = 1;
    double KnownRatio = 1;
    double KnownFrames;
    double WallFrames = 0;
    double OutputFrames = 0;

    // The last buffer handed out: at which tick, from which frame to which.
    uint32 LastTick = 0;
    int LastCount = 0;
    double LastFrom = 0;
    double LastTo = 0;
};
