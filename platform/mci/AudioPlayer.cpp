#include "platform/mci/AudioPlayer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/win/TickCount.h"

namespace {

// About 10 ms: short enough for sound and picture to stay within a frame of each other.
int BufferFramesFor(int rate) {
    int frames = 64;
    while (frames < rate / 100)
        frames *= 2;
    return frames;
}

// The disk output writes each buffer as soon as it is filled; a sound card plays it once the
// buffer it is playing is done.
bool WritesAtOnce() {
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver && std::strcmp(driver, "disk") == 0;
}

// Ample for speech, which synthesis makes at 22050 Hz or less.
constexpr int SpeechRate = 32000;

} // namespace

AudioPlayer::AudioPlayer(SoundFile sound)
    : Sound(std::move(sound)), InRate(Sound.Rate()), NbChannels(Sound.Channels()), Readable(Sound.Frames()) {
    OpenOutput();
}

AudioPlayer::AudioPlayer() : InRate(SpeechRate), NbChannels(1) {
    OpenOutput();
}

void AudioPlayer::OpenOutput() {
    OutRate = InRate;
    // SDL would otherwise take SIGINT and SIGTERM for an event queue that nothing reads, and the
    // program would no longer end on them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        AudioUp = true;
        SDL_AudioSpec wanted{};
        wanted.freq = InRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = static_cast<Uint8>(NbChannels);
        wanted.samples = static_cast<Uint16>(BufferFramesFor(InRate));
        wanted.callback = &AudioPlayer::Fill;
        wanted.userdata = this;
        SDL_AudioSpec obtained{};
        Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (Device != 0) {
            OutRate = obtained.freq;
            Indices.resize(obtained.samples);
        }
    }
    Step = double(InRate) / OutRate;
    const double outFrames = std::ceil(double(Sound.Frames()) / Step);
    MusicFrames = outFrames < 0x1p62 ? static_cast<std::int64_t>(outFrames) : std::int64_t(1) << 62;
    Sync.emplace(OutRate, MusicFrames);
    if (Device == 0)
        return;
    // A block holds a few buffers' worth of music, so that the file is read once per block.
    const std::size_t blockFrames = std::max<std::size_t>(4096, static_cast<std::size_t>(4 * Indices.size() * Step) + 2);
    Block.resize(blockFrames * static_cast<std::size_t>(NbChannels));
    Sync->SetLatency(WritesAtOnce() ? 0 : static_cast<std::int64_t>(Indices.size()));
}

AudioPlayer::~AudioPlayer() {
    if (Device != 0)
        SDL_CloseAudioDevice(Device);
    if (AudioUp)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioPlayer::LatencyMs() const {
    return Device != 0 ? static_cast<int>(Sync->Latency() * 1000 / OutRate) : 0;
}

void AudioPlayer::Lock() const {
    if (Device != 0)
        SDL_LockAudioDevice(Device);
}

void AudioPlayer::Unlock() const {
    if (Device != 0)
        SDL_UnlockAudioDevice(Device);
}

double AudioPlayer::FrameOfMs(std::int64_t ms) const {
    const std::int64_t limit = INT64_MAX / 1000 / std::max(1, OutRate);
    return double(std::clamp(ms, -limit, limit) * OutRate / 1000);
}

// Without an output the clock alone moves the position.
double AudioPlayer::SilentFrame(uint32 tick) const {
    return std::min(Sync->Target(tick), double(Sync->Frames()));
}

void AudioPlayer::Play(std::optional<std::int64_t> fromMs) {
    Lock();
    const uint32 tick = GetTickCount();
    const double frame = fromMs ? FrameOfMs(*fromMs) : Playing && Device == 0 ? SilentFrame(tick) : Sync->Next();
    Sync->Seek(frame, tick);
    Playing = true;
    Unlock();
    if (Device != 0)
        SDL_PauseAudioDevice(Device, 0);
}

void AudioPlayer::Stop() {
    if (Device != 0)
        SDL_PauseAudioDevice(Device, 1);
    Lock();
    if (Device == 0 && Playing) {
        const uint32 tick = GetTickCount();
        Sync->Seek(SilentFrame(tick), tick);
    }
    Playing = false;
    Unlock();
}

// Stopped, the position is where the next play resumes: the end of what was handed out.
std::int64_t AudioPlayer::PositionMs() const {
    Lock();
    const uint32 tick = GetTickCount();
    const double frame = !Playing ? Sync->Next() : Device != 0 ? Sync->Heard(tick) : SilentFrame(tick);
    Unlock();
    return static_cast<std::int64_t>(std::floor(frame * 1000 / OutRate));
}

const std::int16_t* AudioPlayer::MusicFrame(std::int64_t k) {
    if (k >= Readable)
        return nullptr;
    const std::size_t channels = static_cast<std::size_t>(NbChannels);
    if (k < BlockStart || k >= BlockStart + BlockFrames) {
        BlockStart = k;
        BlockFrames = Sound.Read(k, Block.data(), static_cast<std::int64_t>(Block.size() / channels));
        if (BlockFrames == 0) {
            Readable = k;
            return nullptr;
        }
    }
    return Block.data() + static_cast<std::size_t>(k - BlockStart) * channels;
}

void AudioPlayer::Fill(void* player, std::uint8_t* stream, int len) {
    auto* self = static_cast<AudioPlayer*>(player);
    std::memset(stream, 0, static_cast<std::size_t>(len));
    if (!self->Playing)
        return;
    const int channels = self->NbChannels;
    const int frames = std::min(len / static_cast<int>(sizeof(std::int16_t)) / channels,
                                static_cast<int>(self->Indices.size()));
    self->Sync->Fill(GetTickCount(), self->Indices.data(), frames);
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    for (int i = 0; i < frames; ++i) {
        const std::int64_t index = self->Indices[static_cast<std::size_t>(i)];
        if (index < 0)
            continue;
        // Between two frames of music, their weighted mean; at the music's own rate, the frame.
        const double position = double(index) * self->Step;
        const std::int64_t k = static_cast<std::int64_t>(position);
        const double weight = position - double(k);
        const std::int16_t* a = self->MusicFrame(k);
        if (!a)
            continue;
        std::int16_t* o = out + i * channels;
        if (weight == 0.0) {
            std::memcpy(o, a, static_cast<std::size_t>(channels) * sizeof(std::int16_t));
            continue;
        }
        std::int16_t first[SoundFile::MaxChannels];
        std::memcpy(first, a, static_cast<std::size_t>(channels) * sizeof(std::int16_t));
        const std::int16_t* b = self->MusicFrame(k + 1);
        if (!b)
            b = first;
        for (int c = 0; c < channels; ++c)
            o[c] = static_cast<std::int16_t>(std::lround(first[c] + (b[c] - first[c]) * weight));
    }
    if (self->Clips)
        self->Clips->Mix(out, channels, self->Indices.data(), frames);
}

// The new clips are made before the lock; the old ones are let go after it, away from the output.
void AudioPlayer::SetClips(const std::vector<AudioClip>& clips) {
    std::shared_ptr<const ClipTrack> track = clips.empty() ? nullptr : std::make_shared<const ClipTrack>(clips, OutRate);
    Lock();
    Clips.swap(track);
    Sync->SetFrames(std::max(MusicFrames, Clips ? Clips->End() : 0));
    Unlock();
}
