#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// A short sound laid on a device's music at a position: mono 16-bit samples at their own rate,
// shared (the same sound may be laid at many positions).
struct AudioClip {
    std::int64_t StartMs = 0;
    int Rate = 0;
    std::shared_ptr<const std::vector<std::int16_t>> Samples;
};
