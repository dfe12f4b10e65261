/*
 * Maps a path's extension, without regard to case, to one of three static descriptors, so the
 * returned pointer stays valid and the caller never frees it.
 */
#include "export/FormatVideo.h"

#include <algorithm>
#include <cctype>

const TFormatVideo* FormatVideo(const std::string& chemin) {
    static const TFormatVideo Mp4{"mp4", "libx264", "aac", "H.264", "AAC"};
    static const TFormatVideo Webm{"webm", "libvpx-vp9", "libopus", "VP9", "Opus"};
    static const TFormatVideo Mkv{"matroska", "libx264", "aac", "H.264", "AAC"};
    // Searching for the slash too keeps a folder's dot out: "a.mp4/film" finds the slash last and
    // gives null.
    const std::size_t point = chemin.find_last_of("./");
    if (point == std::string::npos || chemin[point] != '.')
        return nullptr;
    std::string ext = chemin.substr(point + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == "mp4")
        return &Mp4;
    if (ext == "webm")
        return &Webm;
    if (ext == "mkv")
        return &Mkv;
    return nullptr;
}
