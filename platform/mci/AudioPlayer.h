#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/mci/SoundFile.h"

// Plays one decoded sound on an audio output of its own, from a position in milliseconds.
//
// When no output can be opened (no audio driver, no device) the player still keeps its position
// in time, silently, and HasOutput() says so.
//
// Latency: a play starts with exactly the frame asked for; it is heard one output buffer later
// (LatencyMs(), about 10 ms). PositionMs() answers the position being heard, that is the frames
// handed to the output less those still in its buffer, so that a caller comparing it with its own
// clock sees the true offset.
class AudioPlayer {
public:
    explicit AudioPlayer(SoundFile sound);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    bool HasOutput() const { return Device != 0; }
    int LatencyMs() const;

    // Plays from fromMs, or from where the last stop left it. A position before the start plays
    // that much silence first; one beyond the end plays nothing.
    void Play(std::optional<std::int64_t> fromMs);
    void Stop();
    std::int64_t PositionMs() const;

private:
    typedef std::chrono::steady_clock TClock;

    static void Fill(void* player, std::uint8_t* stream, int len);
    std::int64_t FrameOfMs(std::int64_t ms) const;
    std::int64_t HeardFrame() const;
    void Lock() const;
    void Unlock() const;

    SoundFile Sound;
    bool AudioUp = false;
    std::uint32_t Device = 0;
    int BufferFrames = 0;

    // Shared with the output's thread, under the device lock.
    bool Playing = false;
    std::int64_t NextFrame = 0;      // next frame handed out; negative while silence comes first
    std::int64_t PlayFrame = 0;      // where the current play started
    TClock::time_point FilledAt;     // when NextFrame was last moved (or the play started)
};
