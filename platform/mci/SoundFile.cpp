/*
 * Decodes a sound file into memory through libsndfile. Load empties the object, checks the path
 * and the header, reads into a local buffer, and fills the members only once all of that has
 * succeeded, so an error code goes with an empty object.
 */
#include "platform/mci/SoundFile.h"

#include <sndfile.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>
#include <new>
#include <stdexcept>

namespace {

struct TCloseSndFile {
    void operator()(SNDFILE* f) const { sf_close(f); }
};

} // namespace

MCIERROR SoundFile::Load(const std::string& path) {
    NbChannels = 0;
    SampleRate = 0;
    Samples.clear();

    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? MciErrorFileNotFound : MciErrorInvalidFile;
    // Directories, pipes and devices stop here, before the decoder tries to open them.
    if (!S_ISREG(st.st_mode))
        return MciErrorInvalidFile;

    SF_INFO info{};
    std::unique_ptr<SNDFILE, TCloseSndFile> file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file || info.channels < 1 || info.channels > MaxChannels || info.samplerate < 1 || info.frames < 0)
        return MciErrorInvalidFile;

    std::vector<std::int16_t> samples;
    try {
        // The size comes from the header, so an excessive frame count surfaces here as one of the
        // two exceptions.
        samples.resize(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    } catch (const std::bad_alloc&) {
        return MciErrorOutOfMemory;
    } catch (const std::length_error&) {
        return MciErrorOutOfMemory;
    }
    // A file cut short holds fewer frames than its header says: keep what is there.
    const sf_count_t read = sf_readf_short(file.get(), samples.data(), info.frames);
    if (read < 0)
        return MciErrorInvalidFile;
    // With stereo, 1000 frames announced and 400 read, 2000 samples shrink to 800.
    samples.resize(static_cast<std::size_t>(read) * static_cast<std::size_t>(info.channels));

    NbChannels = info.channels;
    SampleRate = info.samplerate;
    Samples = std::move(samples);
    return 0;
}
