#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/mci/PlaybackSync.h"
#include "platform/mci/SoundFile.h"

// Plays one decoded sound on an audio output of its own, from a position in milliseconds, in
// step with the tick count: from the play on, the music heard is the position asked for plus the
// ticks elapsed since, whatever the pace of the output's own clock (see PlaybackSync).
//
// When no output can be opened (no audio driver, no device) the player still keeps its position
// in time, silently, and HasOutput() says so.
//
// Latency: a play starts with exactly the frame asked for, handed out at the output's next
// buffer; a sound card plays that buffer after the one it is playing (LatencyMs(), about 10 ms),
// SDL's disk output writes it at once (0). Each buffer is chosen for the moment it is heard, and
// PositionMs() answers the position being heard, so that a caller comparing it with its own clock
// sees the true offset.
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
    static void Fill(void* player, std::uint8_t* stream, int len);
    double FrameOfMs(std::int64_t ms) const;
    double SilentFrame(uint32 tick) const;
    void Lock() const;
    void Unlock() const;

    SoundFile Sound;
    bool AudioUp = false;
    std::uint32_t Device = 0;
    std::vector<std::int64_t> Indices; // the output thread's: the frames of one buffer

    // Shared with the output's thread, under the device lock.
    bool Playing = false;
    PlaybackSync Sync;
};
