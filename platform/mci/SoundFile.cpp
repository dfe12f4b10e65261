/*
 * Opens a sound file through libsndfile and hands out its frames as 16-bit samples from any
 * position. Open checks everything in locals and fills the members only at the end, so a failed
 * call leaves the object closed. Read keeps in Position where the decoder stands, which spares
 * consecutive reads a seek.
 */
#include "platform/mci/SoundFile.h"

#include <sndfile.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

void SoundFile::TClose::operator()(sf_private_tag* f) const {
    sf_close(f);
}

SoundFile::SoundFile() = default;
SoundFile::~SoundFile() = default;
// The moved-from object keeps its counts but loses File; Read then answers 0 because it tests
// File.
SoundFile::SoundFile(SoundFile&&) noexcept = default;
SoundFile& SoundFile::operator=(SoundFile&&) noexcept = default;

MCIERROR SoundFile::Open(const std::string& path) {
    *this = SoundFile();
    // Without this check a FIFO would wait for a writer, and a directory would be read as one.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? MciErrorFileNotFound : MciErrorInvalidFile;
    if (!S_ISREG(st.st_mode))
        return MciErrorInvalidFile;

    SF_INFO info{};
    std::unique_ptr<sf_private_tag, TClose> file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file)
        return MciErrorInvalidFile;
    if (info.samplerate < MinRate || info.samplerate > MaxRate)
        return MciErrorUnsupportedRate;
    if (info.channels < 1 || info.channels > MaxChannels)
        return MciErrorUnsupportedChannels;
    if (info.frames < 1)
        return MciErrorNoFrame;
    File = std::move(file);
    NbChannels = info.channels;
    SampleRate = info.samplerate;
    NbFrames = info.frames;
    return 0;
}

std::int64_t SoundFile::Read(std::int64_t frame, std::int16_t* out, std::int64_t count) {
    if (!File || frame < 0 || frame >= NbFrames || count <= 0)
        return 0;
    if (frame != Position) {
        if (sf_seek(File.get(), frame, SEEK_SET) < 0) {
            // No valid frame equals -1, so the next read has to seek again.
            Position = -1;
            return 0;
        }
        Position = frame;
    }
    // The request is cut at the end: with 1000 frames, 300 asked from frame 900 become 100.
    const sf_count_t read = sf_readf_short(File.get(), out, std::min<std::int64_t>(count, NbFrames - frame));
    if (read <= 0) {
        Position = -1;
        return 0;
    }
    Position += read;
    return read;
}
