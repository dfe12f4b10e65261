#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/mci/MciError.h"

// A sound file decoded whole, as interleaved 16-bit samples: a few minutes of music are a few
// tens of megabytes, and playing never touches the disk.
class SoundFile {
public:
    // Any format the decoder reads (WAV above all). Answers 0, MciErrorFileNotFound,
    // MciErrorInvalidFile (unreadable, not audio, more channels than an output takes) or
    // MciErrorOutOfMemory; on failure the object is left empty.
    MCIERROR Load(const std::string& path);

    int Channels() const { return NbChannels; }
    int Rate() const { return SampleRate; }
    std::int64_t Frames() const { return NbChannels ? static_cast<std::int64_t>(Samples.size()) / NbChannels : 0; }
    const std::int16_t* Data() const { return Samples.data(); }

    static constexpr int MaxChannels = 8;

private:
    int NbChannels = 0;
    int SampleRate = 0;
    std::vector<std::int16_t> Samples;
};
