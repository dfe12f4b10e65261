/*
 * Places short sounds on a time line counted in output frames and adds them to buffers already
 * holding music. The constructor does the costly work: it resamples, converts start times and
 * sorts by start. Mix then finds the clips a buffer can touch by binary search and only reads the
 * shared samples.
 */
#include "platform/mci/ClipTrack.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace {

// Linearly between the samples; at the same rate, the samples themselves.
std::shared_ptr<const std::vector<std::int16_t>> Resample(const std::vector<std::int16_t>& in, int inRate,
                                                          int outRate) {
    if (inRate == outRate || in.empty())
        return std::make_shared<const std::vector<std::int16_t>>(in);
    const double step = double(inRate) / outRate;
    // From 22050 to 44100 Hz the step is 0.5, so 3 samples give 6. The last falls at position 2.5,
    // where no following sample exists, and repeats sample 2.
    const auto n = static_cast<std::size_t>(std::ceil(double(in.size()) / step));
    std::vector<std::int16_t> out(n);
    for (std::size_t j = 0; j < n; ++j) {
        const double position = double(j) * step;
        const auto k = std::min(static_cast<std::size_t>(position), in.size() - 1);
        const double weight = position - double(k);
        const double b = k + 1 < in.size() ? in[k + 1] : in[k];
        out[j] = static_cast<std::int16_t>(std::lround(in[k] + (b - in[k]) * weight));
    }
    return std::make_shared<const std::vector<std::int16_t>>(std::move(out));
}

} // namespace

ClipTrack::ClipTrack(const std::vector<AudioClip>& clips, int outRate) {
    // Each sound is resampled once, however many times it is laid.
    std::map<const std::vector<std::int16_t>*, std::shared_ptr<const std::vector<std::int16_t>>> resampled;
    // Keeps StartMs * outRate within 64 bits for output rates up to 400000 and beyond.
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / 1000 / 400000;
    for (const AudioClip& clip : clips) {
        if (!clip.Samples || clip.Samples->empty() || clip.Rate <= 0 || clip.StartMs < 0 ||
            clip.StartMs > limit)
            continue;
        // Keyed by the address of the samples: clips sharing one vector share one resampled copy,
        // while equal sounds in separate vectors do not.
        auto& samples = resampled[clip.Samples.get()];
        if (!samples)
            samples = Resample(*clip.Samples, clip.Rate, outRate);
        Placed.push_back({clip.StartMs * outRate / 1000, samples});
    }
    // Both binary searches in Mix depend on this order.
    std::stable_sort(Placed.begin(), Placed.end(),
                     [](const TPlaced& a, const TPlaced& b) { return a.Start < b.Start; });
    for (const TPlaced& p : Placed) {
        const auto length = static_cast<std::int64_t>(p.Samples->size());
        Longest = std::max(Longest, length);
        Fin = std::max(Fin, p.Start + length);
    }
}

void ClipTrack::Mix(std::int16_t* out, int channels, const std::int64_t* indices, int count) const {
    // Frames marked -1 play no music and are left out of the range; a buffer made only of them
    // leaves hi at -1.
    std::int64_t lo = std::numeric_limits<std::int64_t>::max(), hi = -1;
    for (int i = 0; i < count; ++i)
        if (indices[i] >= 0) {
            lo = std::min(lo, indices[i]);
            hi = std::max(hi, indices[i]);
        }
    if (hi < 0)
        return;
    // The clips that can sound within [lo, hi]: starting at most Longest before lo, and by hi.
    const auto first = std::lower_bound(Placed.begin(), Placed.end(), lo - Longest + 1,
                                        [](const TPlaced& p, std::int64_t s) { return p.Start < s; });
    const auto last = std::upper_bound(Placed.begin(), Placed.end(), hi,
                                       [](std::int64_t s, const TPlaced& p) { return s < p.Start; });
    // With lo = 1000 and Longest = 300, the search starts at 701: a clip starting there has its
    // last sample at 1000. A shorter clip in the range may already be over, so k is still checked
    // for each frame.
    for (auto p = first; p != last; ++p) {
        const std::vector<std::int16_t>& samples = *p->Samples;
        const auto length = static_cast<std::int64_t>(samples.size());
        for (int i = 0; i < count; ++i) {
            const std::int64_t k = indices[i] - p->Start;
            if (indices[i] < 0 || k < 0 || k >= length)
                continue;
            std::int16_t* o = out + std::int64_t(i) * channels;
            // The sum is made in int and clamped before narrowing: 30000 + 5000 gives 32767
            // instead of wrapping to a negative sample.
            for (int c = 0; c < channels; ++c)
                o[c] = static_cast<std::int16_t>(
                    std::clamp(o[c] + samples[static_cast<std::size_t>(k)], -32768, 32767));
        }
    }
}
