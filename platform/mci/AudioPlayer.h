#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/mci/AudioClip.h"
#include "platform/mci/ClipTrack.h"
#include "platform/mci/PlaybackSync.h"
#include "platform/mci/SoundFile.h"

// Plays one sound file on an audio output of its own, from a position in milliseconds, in step
// with the tick count: from the play on, the music heard is the position asked for plus the
// ticks elapsed since, whatever the pace of the output's own clock (see PlaybackSync).
//
// The output runs at the rate the device takes, the music's own when it can: otherwise the music
// is resampled to it (linearly between its frames). The music is read from its file as it is
// played, a block at a time.
//
// Clips (short sounds such as spoken words) can be laid on the music: they are mixed into the
// output at their positions in the music, and so follow its plays, stops and seeks. The music
// lasts until the end of its last clip; a player without a file plays its clips over silence.
//
// When no output can be opened (no audio driver, no device) the player still keeps its position
// in time, silently, and HasOutput() says so.
//
// Latency: a play starts with exactly the frame asked for, handed out at the output's next
// buffer; a sound card plays that buffer after the one it is playing (LatencyMs(), about 10 ms),
// SDL's disk output writes it at once (0). Each buffer is chosen for the moment it is heard, and
// PositionMs() answers the position being heard, so that a caller comparing it with its own clock
// sees the true offset. Buffers of about 10 ms also bound the wait when the output is closed.
class AudioPlayer {
public:
    explicit AudioPlayer(SoundFile sound);
    // No music: silence of the length of its clips, mono at 32 kHz.
    AudioPlayer();
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    bool HasOutput() const { return Device != 0; }
    int LatencyMs() const;
    // The output's frames per second.
    int OutputRate() const { return OutRate; }

    // Plays from fromMs, or from where the last stop left it. A position before the start plays
    // that much silence first; one beyond the end plays nothing.
    void Play(std::optional<std::int64_t> fromMs);
    void Stop();
    std::int64_t PositionMs() const;
    // Replaces the clips laid on the music; resampled here, on the caller's thread.
    void SetClips(const std::vector<AudioClip>& clips);

private:
    static void Fill(void* player, std::uint8_t* stream, int len);
    // The frame of music k, read from the file into the block when it is not there; null past
    // what the file holds.
    const std::int16_t* MusicFrame(std::int64_t k);
    double FrameOfMs(std::int64_t ms) const;
    double SilentFrame(uint32 tick) const;
    void Lock() const;
    void Unlock() const;

    void OpenOutput();

    SoundFile Sound;
    int InRate;
    int NbChannels;
    bool AudioUp = false;
    std::uint32_t Device = 0;
    int OutRate = 0;
    std::int64_t MusicFrames = 0; // the music's own, in frames of output
    // Frames of music per frame of output.
    double Step = 1;

    // The output thread's: the frames of one buffer, and the block of music last read.
    std::vector<std::int64_t> Indices;
    std::vector<std::int16_t> Block;
    std::int64_t BlockStart = 0;
    std::int64_t BlockFrames = 0;
    std::int64_t Readable = 0; // frames from here on could not be read: a file cut short

    // Shared with the output's thread, under the device lock; counted in frames of output.
    bool Playing = false;
    std::optional<PlaybackSync> Sync;
    std::shared_ptr<const ClipTrack> Clips;
};
