#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/mci/AudioClip.h"

// Clips laid on the time line of an output's music, at the output's rate, mixed into each buffer
// by the frames of music that the buffer plays: a seek, a stop or a catching up with the clock
// moves the clips exactly as it moves the music. Made (and resampled) once for a set of clips,
// away from the output's thread; never changed afterwards.
class ClipTrack {
public:
    ClipTrack(const std::vector<AudioClip>& clips, int outRate);

    // The output frame just after the end of the last clip (0 without clips).
    std::int64_t End() const { return Fin; }

    // Adds to frame i of out (channels samples a frame) the samples of the clips at output frame
    // indices[i] (-1: none), on every channel, saturating.
    void Mix(std::int16_t* out, int channels, const std::int64_t* indices, int count) const;

private:
    struct TPlaced {
        std::int64_t Start;
        std::shared_ptr<const std::vector<std::int16_t>> Samples;
    };
    std::vector<TPlaced> Placed; // by start
    std::int64_t Longest = 0;
    std::int64_t Fin = 0;
};
