#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/mci/MciError.h"

struct sf_private_tag;

// A sound file read as it is played: interleaved 16-bit frames from any position, straight from
// the file, so that a long piece of music takes no memory and opens at once. One reader for one
// user at a time: an output and an export each open their own.
class SoundFile {
public:
    SoundFile();
    ~SoundFile();
    SoundFile(SoundFile&&) noexcept;
    SoundFile& operator=(SoundFile&&) noexcept;

    // Any format the decoder reads (WAV above all), a regular file of 8 to 384 kHz, 1 to 8
    // channels and at least one frame. Answers 0, MciErrorFileNotFound, MciErrorInvalidFile (not a
    // regular file, unreadable, not audio), MciErrorUnsupportedRate, MciErrorUnsupportedChannels
    // or MciErrorNoFrame; on failure the object is left closed.
    MCIERROR Open(const std::string& path);

    int Channels() const { return NbChannels; }
    int Rate() const { return SampleRate; }
    // As the header says: a file cut short reads as silence past its end.
    std::int64_t Frames() const { return NbFrames; }
    // Up to count frames from frame on into out (count * Channels() samples); answers how many
    // were read: fewer at the end of the file, 0 past it or on a read error.
    std::int64_t Read(std::int64_t frame, std::int16_t* out, std::int64_t count);

    static constexpr int MinRate = 8000;
    static constexpr int MaxRate = 384000;
    static constexpr int MaxChannels = 8;

private:
    struct TClose {
        void operator()(sf_private_tag* f) const;
    };
    std::unique_ptr<sf_private_tag, TClose> File;
    int NbChannels = 0;
    int SampleRate = 0;
    std::int64_t NbFrames = 0;
    std::int64_t Position = 0; // where the next read starts without a seek
};
