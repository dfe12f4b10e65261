#include "platform/mci/AudioPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace {

// About 10 ms: short enough for sound and picture to stay within a frame of each other.
int BufferFramesFor(int rate) {
    int frames = 64;
    while (frames < rate / 100)
        frames *= 2;
    return frames;
}

} // namespace

AudioPlayer::AudioPlayer(SoundFile sound) : Sound(std::move(sound)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    AudioUp = true;
    SDL_AudioSpec wanted{};
    wanted.freq = Sound.Rate();
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(Sound.Channels());
    wanted.samples = static_cast<Uint16>(BufferFramesFor(Sound.Rate()));
    wanted.callback = &AudioPlayer::Fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (Device != 0)
        BufferFrames = obtained.samples;
}

AudioPlayer::~AudioPlayer() {
    if (Device != 0)
        SDL_CloseAudioDevice(Device);
    if (AudioUp)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioPlayer::LatencyMs() const {
    return Device != 0 ? static_cast<int>(static_cast<std::int64_t>(BufferFrames) * 1000 / Sound.Rate()) : 0;
}

void AudioPlayer::Lock() const {
    if (Device != 0)
        SDL_LockAudioDevice(Device);
}

void AudioPlayer::Unlock() const {
    if (Device != 0)
        SDL_UnlockAudioDevice(Device);
}

std::int64_t AudioPlayer::FrameOfMs(std::int64_t ms) const {
    const std::int64_t limit = INT64_MAX / 1000 / std::max(1, Sound.Rate());
    return std::clamp(ms, -limit, limit) * Sound.Rate() / 1000;
}

void AudioPlayer::Play(std::optional<std::int64_t> fromMs) {
    Lock();
    if (fromMs)
        NextFrame = std::min(FrameOfMs(*fromMs), Sound.Frames());
    else if (Device == 0)
        NextFrame = HeardFrame();
    PlayFrame = NextFrame;
    FilledAt = TClock::now();
    Playing = true;
    Unlock();
    if (Device != 0)
        SDL_PauseAudioDevice(Device, 0);
}

void AudioPlayer::Stop() {
    if (Device != 0)
        SDL_PauseAudioDevice(Device, 1);
    Lock();
    if (Device == 0)
        NextFrame = HeardFrame();
    Playing = false;
    Unlock();
}

std::int64_t AudioPlayer::PositionMs() const {
    Lock();
    const std::int64_t frame = HeardFrame();
    Unlock();
    return frame * 1000 / Sound.Rate();
}

// Without an output the clock alone moves the position; with one, the frames handed out less the
// buffer still to be heard, advanced by the time since the last hand-out.
std::int64_t AudioPlayer::HeardFrame() const {
    if (!Playing)
        return NextFrame;
    const double elapsed = std::chrono::duration<double>(TClock::now() - FilledAt).count();
    const auto advance = static_cast<std::int64_t>(elapsed * Sound.Rate());
    if (Device == 0)
        return std::min(PlayFrame + advance, std::max(PlayFrame, Sound.Frames()));
    return std::clamp(NextFrame - BufferFrames + std::min<std::int64_t>(advance, BufferFrames), PlayFrame,
                      std::max(PlayFrame, NextFrame));
}

void AudioPlayer::Fill(void* player, std::uint8_t* stream, int len) {
    auto* self = static_cast<AudioPlayer*>(player);
    const int channels = self->Sound.Channels();
    const std::int64_t frames = len / static_cast<int>(sizeof(std::int16_t)) / channels;
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    std::memset(stream, 0, static_cast<std::size_t>(len));
    if (!self->Playing)
        return;
    std::int64_t& next = self->NextFrame;
    const std::int64_t silence = std::clamp<std::int64_t>(-next, 0, frames);
    next += silence;
    const std::int64_t copied = std::clamp<std::int64_t>(self->Sound.Frames() - next, 0, frames - silence);
    if (copied > 0) {
        std::memcpy(out + silence * channels, self->Sound.Data() + next * channels,
                    static_cast<std::size_t>(copied * channels) * sizeof(std::int16_t));
        next += copied;
    }
    self->FilledAt = TClock::now();
}
