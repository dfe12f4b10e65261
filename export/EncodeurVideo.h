#pragma once

#include <QImage>
#include <cstdint>
#include <memory>
#include <string>

#include "export/FormatVideo.h"

class SoundFile;

// The music over the exported range, read by the sound layer from its frame Debut on: the
// encoder's thread alone reads it.
struct TSonVideo {
    SoundFile* Fichier = nullptr;
    std::int64_t Debut = 0;
    std::int64_t nbTrames = 0;
    int Canaux = 0;
    int Frequence = 0;
};

// Writes a video file with FFmpeg's libraries: the frames in order, one each 1/fps, and the
// sound, both starting at 0. Everything goes to a temporary file beside the target, renamed over
// it only once the whole file is written: an export that fails or is abandoned leaves nothing.
// Failures are told in French, as a reason ("le disque est plein").
class TEncodeurVideo {
public:
    TEncodeurVideo();
    ~TEncodeurVideo();
    TEncodeurVideo(const TEncodeurVideo&) = delete;
    TEncodeurVideo& operator=(const TEncodeurVideo&) = delete;

    // son may be null (no music): the file has no sound. Its file must stay open until the end.
    bool Ouvrir(const std::string& chemin, const TFormatVideo& format, int largeur, int hauteur, int ips,
                const TSonVideo* son);
    // The next frame, of the size opened; the sound up to its end goes with it.
    bool Image(const QImage& image);
    // The rest of the sound, the encoders emptied, the file closed and renamed.
    bool Terminer();
    // Closes and removes the temporary file; nothing of it stays.
    void Abandonner();

    const std::string& Erreur() const { return Raison; }

private:
    struct TEtat;
    bool Echec(const std::string& raison);
    bool EchecEcriture(int code);
    bool EncoderSonJusqua(std::int64_t trame, bool fin);
    bool Envoyer(struct AVCodecContext* codec, struct AVStream* flux, struct AVFrame* trame);

    std::unique_ptr<TEtat> E;
    std::string Raison;
};
