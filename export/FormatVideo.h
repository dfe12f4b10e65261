#pragma once

#include <string>

// A video file's container and codecs, chosen by its extension.
struct TFormatVideo {
    // The muxer's name and the encoders' (FFmpeg's names).
    const char* Conteneur;
    const char* CodecImage;
    const char* CodecSon;
    // As the user knows them, for the messages.
    const char* NomImage;
    const char* NomSon;
};

// The format of a file named chemin: .mp4 (H.264 and AAC), .webm (VP9 and Opus) or .mkv (H.264
// and AAC), whatever the case of the extension; null for any other name.
const TFormatVideo* FormatVideo(const std::string& chemin);
