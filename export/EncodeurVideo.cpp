/*
 * Encodes a run of images and an optional stretch of music into one video file with FFmpeg. Ouvrir
 * builds the chain held in TEtat (temporary file, muxer, encoders, converters) and writes the
 * header. Image then turns each picture into YUV, passes it through Envoyer and lets
 * EncoderSonJusqua bring the sound level with it. Terminer drains the encoders, writes the trailer
 * and renames the file to its target. Failures go through Echec, which frees TEtat: E is null when
 * no export is open, and must not be touched after a failed call.
 */
#include "export/EncodeurVideo.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/mci/SoundFile.h"
#include "platform/win/RaisonSysteme.h"
#include "platform/win/Strings.h"
#include "platform/win/Traduction.h"

namespace {

// Both codecs of sound take this rate.
constexpr int FrequenceSon = 48000;
// Frames of music read at a time.
constexpr int TailleLecture = 4096;

std::string TexteErreur(int code) {
    char texte[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, texte, sizeof texte);
    return texte;
}

// Qt's ARGB32 formats are words of 0xAARRGGBB, which a little-endian machine stores as B, G, R, A,
// hence BGRA; the RGBA8888 family is fixed byte by byte. NONE tells Image to convert the picture
// first.
AVPixelFormat FormatPixels(QImage::Format f) {
    switch (f) {
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
    case QImage::Format_RGBX8888:
        return AV_PIX_FMT_RGBA;
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGB32:
        return AV_PIX_FMT_BGRA;
    default:
        return AV_PIX_FMT_NONE;
    }
}

} // namespace

// All that one export owns, apart from Source, which stays the caller's. The pointers start null
// so that the destructor can run wherever Ouvrir gives up.
struct TEncodeurVideo::TEtat {
    std::string Cible;
    std::string Temporaire;
    // The temporary file exists and goes if the export does not end.
    bool bTemporaire = false;
    AVFormatContext* Format = nullptr;
    AVCodecContext* Image = nullptr;
    AVCodecContext* Son = nullptr;
    AVStream* FluxImage = nullptr;
    AVStream* FluxSon = nullptr;
    AVFrame* TrameImage = nullptr;
    AVFrame* TrameSon = nullptr;
    AVPacket* Paquet = nullptr;
    SwsContext* Echelle = nullptr;
    // The pixel format Echelle was built for; Image rebuilds the scaler when another one comes.
    AVPixelFormat FormatSource = AV_PIX_FMT_NONE;
    SwrContext* Reechantillonnage = nullptr;
    // Resampled sound waiting to make a whole encoder frame, since a read rarely yields exactly
    // one.
    AVAudioFifo* Fifo = nullptr;
    const TSonVideo* Source = nullptr;
    // Interleaved 16-bit samples, TailleLecture for each channel: 8192 for stereo.
    std::vector<std::int16_t> Lecture;
    // Source frames given to the resampler, and sound frames sent to the encoder.
    std::int64_t TramesLues = 0;
    // Counted at FrequenceSon, whereas TramesLues runs at the source's own rate; it is also the
    // pts of the next sound frame.
    std::int64_t TramesEnvoyees = 0;
    // Images sent so far, hence the pts of the next one.
    std::int64_t nbImages = 0;
    int Ips = 0;
    int Largeur = 0;
    int Hauteur = 0;

    ~TEtat() {
        sws_freeContext(Echelle);
        swr_free(&Reechantillonnage);
        if (Fifo)
            av_audio_fifo_free(Fifo);
        av_frame_free(&TrameImage);
        av_frame_free(&TrameSon);
        av_packet_free(&Paquet);
        avcodec_free_context(&Image);
        avcodec_free_context(&Son);
        // avformat_free_context does not close pb, so the output is closed first.
        if (Format) {
            avio_closep(&Format->pb);
            avformat_free_context(Format);
        }
    }
};

TEncodeurVideo::TEncodeurVideo() = default;

TEncodeurVideo::~TEncodeurVideo() {
    Abandonner();
}

// Keeps the first reason told, then drops the export. E is null on return, so callers leave at
// once with the false it gives.
bool TEncodeurVideo::Echec(const std::string& raison) {
    if (Raison.empty())
        Raison = raison;
    Abandonner();
    return false;
}

// FFmpeg returns a system error as a negated errno, a small number, and its own errors as much
// larger tags. So -28 is worded from errno 28 by RaisonSysteme, while AVERROR_EOF goes to
// TexteErreur. The message reads E->Cible and must be built before Echec frees E.
bool TEncodeurVideo::EchecEcriture(int code) {
    const std::string raison = code < 0 && code > -4096 ? RaisonSysteme(AVUNERROR(code)) : TexteErreur(code);
    return Echec(FormatString(Traduit("Message", "écriture de « %s » impossible : %s").c_str(),
                              E->Cible.c_str(), raison.c_str()));
}

// May be called at any time, and does nothing when no export is open.
void TEncodeurVideo::Abandonner() {
    if (!E)
        return;
    // The name is copied out because the reset destroys it; the reset comes before the unlink so
    // that the file is closed when it is removed.
    const std::string temporaire = E->bTemporaire ? E->Temporaire : std::string();
    E.reset();
    if (!temporaire.empty())
        ::unlink(temporaire.c_str());
}

bool TEncodeurVideo::Ouvrir(const std::string& chemin, const TFormatVideo& format, int largeur, int hauteur,
                            int ips, const TSonVideo* son) {
    // Opening again drops an export still under way, along with its temporary file.
    Abandonner();
    Raison.clear();
    E = std::make_unique<TEtat>();
    E->Cible = chemin;
    E->Ips = ips;
    E->Largeur = largeur;
    E->Hauteur = hauteur;
    av_log_set_level(AV_LOG_ERROR);

    // A name of our own beside the target: the rename at the end stays on one file system.
    std::string modele = chemin + ".XXXXXX";
    // mkstemp replaces the six X in place, so modele holds the real name afterwards.
    const int fd = ::mkstemp(modele.data());
    if (fd < 0)
        return Echec(FormatString(Traduit("Message", "écriture de « %s » impossible : %s").c_str(),
                                  chemin.c_str(), RaisonSysteme(errno).c_str()));
    // The file gets the permissions a new file gets, not mkstemp's owner-only ones.
    const mode_t masque = ::umask(0);
    ::umask(masque);
    ::fchmod(fd, 0666 & ~masque);
    ::close(fd);
    E->Temporaire = modele;
    // From here on, a failure makes Abandonner remove the file.
    E->bTemporaire = true;
    // The container is named outright, since the temporary name ends in random letters and its
    // extension tells nothing.
    if (avformat_alloc_output_context2(&E->Format, nullptr, format.Conteneur, E->Temporaire.c_str()) < 0 ||
        !E->Format)
        return Echec(
            FormatString(Traduit("Message", "le format %s n'est pas disponible").c_str(), format.Conteneur));
    int r = avio_open(&E->Format->pb, E->Temporaire.c_str(), AVIO_FLAG_WRITE);
    if (r < 0)
        return EchecEcriture(r);

    const AVCodec* codecImage = avcodec_find_encoder_by_name(format.CodecImage);
    if (!codecImage)
        return Echec(
            FormatString(Traduit("Message", "l'encodeur %s n'est pas disponible").c_str(), format.NomImage));
    E->Image = avcodec_alloc_context3(codecImage);
    E->Image->width = largeur;
    E->Image->height = hauteur;
    // One tick is one image, so a pts is simply the image's number.
    E->Image->time_base = AVRational{1, ips};
    E->Image->framerate = AVRational{ips, 1};
    E->Image->pix_fmt = AV_PIX_FMT_YUV420P;
    // At most two seconds between key frames, 60 images at 30 per second, which bounds the
    // distance a player decodes when seeking.
    E->Image->gop_size = 2 * ips;
    // Zero lets libavcodec choose the number of threads.
    E->Image->thread_count = 0;
    // Such containers keep the codec's parameters in their header rather than in the stream; the
    // flag has to be set before avcodec_open2, which produces them.
    if (E->Format->oformat->flags & AVFMT_GLOBALHEADER)
        E->Image->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    AVDictionary* options = nullptr;
    if (std::string(format.CodecImage) == "libx264") {
        av_dict_set(&options, "preset", "veryfast", 0);
        av_dict_set(&options, "crf", "20", 0);
    } else {
        // VP9 at constant quality, at a speed made for encoding as the frames come.
        av_dict_set(&options, "crf", "32", 0);
        av_dict_set(&options, "b", "0", 0);
        av_dict_set(&options, "deadline", "realtime", 0);
        av_dict_set(&options, "cpu-used", "8", 0);
        av_dict_set(&options, "row-mt", "1", 0);
    }
    r = avcodec_open2(E->Image, codecImage, &options);
    // avcodec_open2 leaves the options it did not use in the dictionary, which is ours to free
    // whether it succeeded or not.
    av_dict_free(&options);
    if (r < 0)
        return Echec(FormatString(Traduit("Message", "l'encodeur %s refuse la taille %d × %d").c_str(),
                                  format.NomImage, largeur, hauteur));
    // The time base set on a stream is only a wish: avformat_write_header may replace it, which is
    // why Envoyer rescales each packet.
    E->FluxImage = avformat_new_stream(E->Format, nullptr);
    E->FluxImage->time_base = E->Image->time_base;
    E->FluxImage->avg_frame_rate = E->Image->framerate;
    avcodec_parameters_from_context(E->FluxImage->codecpar, E->Image);
    E->TrameImage = av_frame_alloc();
    E->TrameImage->format = E->Image->pix_fmt;
    E->TrameImage->width = largeur;
    E->TrameImage->height = hauteur;
    // The buffers are sized from the format, width and height set just above.
    if (av_frame_get_buffer(E->TrameImage, 0) < 0)
        return Echec("mémoire insuffisante");

    // An empty or undescribed range leaves E->Son null, which the other methods take to mean a
    // file without sound.
    if (son && son->nbTrames > 0 && son->Canaux > 0 && son->Frequence > 0) {
        const AVCodec* codecSon = avcodec_find_encoder_by_name(format.CodecSon);
        if (!codecSon)
            return Echec(FormatString(Traduit("Message", "l'encodeur %s n'est pas disponible").c_str(),
                                      format.NomSon));
        E->Source = son;
        E->Lecture.resize(std::size_t(TailleLecture) * std::size_t(son->Canaux));
        E->Son = avcodec_alloc_context3(codecSon);
        // Mono stays mono; anything wider is mixed down to stereo.
        av_channel_layout_default(&E->Son->ch_layout, son->Canaux == 1 ? 1 : 2);
        E->Son->sample_rate = FrequenceSon;
        // The first format the encoder lists, or planar float when it lists none; the resampler
        // and the FIFO follow this choice.
        E->Son->sample_fmt = codecSon->sample_fmts ? codecSon->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
        E->Son->bit_rate = son->Canaux == 1 ? 96000 : 160000;
        E->Son->time_base = AVRational{1, FrequenceSon};
        if (E->Format->oformat->flags & AVFMT_GLOBALHEADER)
            E->Son->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (avcodec_open2(E->Son, codecSon, nullptr) < 0)
            return Echec(
                FormatString(Traduit("Message", "l'encodeur %s refuse la musique").c_str(), format.NomSon));
        E->FluxSon = avformat_new_stream(E->Format, nullptr);
        E->FluxSon->time_base = E->Son->time_base;
        avcodec_parameters_from_context(E->FluxSon->codecpar, E->Son);
        AVChannelLayout entree;
        av_channel_layout_default(&entree, son->Canaux);
        r = swr_alloc_set_opts2(&E->Reechantillonnage, &E->Son->ch_layout, E->Son->sample_fmt, FrequenceSon,
                                &entree, AV_SAMPLE_FMT_S16, son->Frequence, 0, nullptr);
        av_channel_layout_uninit(&entree);
        if (r < 0 || swr_init(E->Reechantillonnage) < 0)
            return Echec("la musique ne peut être rééchantillonnée");
        // A frame_size of 0 means that the encoder takes frames of varying length, and 1024 then
        // serves. The FIFO grows by itself on writing, so four frames are just its starting room.
        const int taille = E->Son->frame_size > 0 ? E->Son->frame_size : 1024;
        E->Fifo = av_audio_fifo_alloc(E->Son->sample_fmt, E->Son->ch_layout.nb_channels, 4 * taille);
        E->TrameSon = av_frame_alloc();
        E->TrameSon->format = E->Son->sample_fmt;
        E->TrameSon->nb_samples = taille;
        av_channel_layout_copy(&E->TrameSon->ch_layout, &E->Son->ch_layout);
        E->TrameSon->sample_rate = FrequenceSon;
        if (!E->Fifo || av_frame_get_buffer(E->TrameSon, 0) < 0)
            return Echec("mémoire insuffisante");
    }
    E->Paquet = av_packet_alloc();
    AVDictionary* optionsFormat = nullptr;
    // A file that plays while it downloads has its index first.
    if (std::string(format.Conteneur) == "mp4")
        av_dict_set(&optionsFormat, "movflags", "+faststart", 0);
    // Both streams must be declared by now, as the header describes them.
    r = avformat_write_header(E->Format, &optionsFormat);
    av_dict_free(&optionsFormat);
    if (r < 0)
        return EchecEcriture(r);
    return true;
}

// Hands one frame to an encoder and writes out the packets it has ready; a null trame asks it to
// give up all it still holds. An encoder may keep several frames before its first packet, so one
// call can write none or several.
bool TEncodeurVideo::Envoyer(AVCodecContext* codec, AVStream* flux, AVFrame* trame) {
    int r = avcodec_send_frame(codec, trame);
    if (r < 0)
        return Echec(
            FormatString(Traduit("Message", "l'encodage a échoué (%s)").c_str(), TexteErreur(r).c_str()));
    for (;;) {
        r = avcodec_receive_packet(codec, E->Paquet);
        // EAGAIN means that it wants another frame, EOF that it is drained. Emptying it at each
        // call keeps the next avcodec_send_frame from being refused for lack of room.
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
            return true;
        if (r < 0)
            return Echec(
                FormatString(Traduit("Message", "l'encodage a échoué (%s)").c_str(), TexteErreur(r).c_str()));
        // From the codec's ticks to the muxer's: with 1/30 on one side and 1/15360 on the other,
        // pts 1 becomes 512.
        av_packet_rescale_ts(E->Paquet, codec->time_base, flux->time_base);
        E->Paquet->stream_index = flux->index;
        // The muxer takes over the packet's data and leaves Paquet blank, ready for the next
        // round.
        r = av_interleaved_write_frame(E->Format, E->Paquet);
        if (r < 0)
            return EchecEcriture(r);
    }
}

// Sends the sound up to source frame trame (the whole rest at the end), in the encoder's frames.
bool TEncodeurVideo::EncoderSonJusqua(std::int64_t trame, bool fin) {
    // No music is a success, not a failure.
    if (!E->Son)
        return true;
    const TSonVideo& s = *E->Source;
    // The video may outlast the music; the sound then stops at its own end.
    trame = std::min(trame, s.nbTrames);
    const int taille = E->TrameSon->nb_samples;
    // Goes on while source remains before trame, while a whole frame waits or, at the end, while
    // anything waits. With frames of 1024, an advance of 1470 at 44100 Hz makes about 1600 at
    // 48000 Hz: one frame leaves and some 576 stay for the next call.
    while (E->TramesLues < trame || (fin && av_audio_fifo_size(E->Fifo) > 0) || av_audio_fifo_size(E->Fifo) >= taille) {
        // Reads only when the FIFO cannot fill a frame, so that it stays small however long the
        // music is.
        if (av_audio_fifo_size(E->Fifo) < taille && E->TramesLues < trame) {
            const int n = int(std::min<std::int64_t>(trame - E->TramesLues, TailleLecture));
            // A file cut short reads as silence past its end.
            std::fill(E->Lecture.begin(), E->Lecture.end(), 0);
            s.Fichier->Read(s.Debut + E->TramesLues, E->Lecture.data(), n);
            const uint8_t* entree = reinterpret_cast<const uint8_t*>(E->Lecture.data());
            // An upper bound that counts what the resampler kept from earlier calls; swr_convert
            // returns the number really made.
            const int place = swr_get_out_samples(E->Reechantillonnage, n);
            uint8_t** sortie = nullptr;
            if (av_samples_alloc_array_and_samples(&sortie, nullptr, E->Son->ch_layout.nb_channels, place,
                                                   E->Son->sample_fmt, 0) < 0)
                return Echec("mémoire insuffisante");
            const int faites = swr_convert(E->Reechantillonnage, sortie, place, &entree, n);
            if (faites > 0)
                av_audio_fifo_write(E->Fifo, reinterpret_cast<void**>(sortie), faites);
            // The planes share one block, held by the first pointer; the array of pointers is a
            // second allocation.
            av_freep(&sortie[0]);
            av_freep(&sortie);
            // Advances by what was asked, even where silence stood in for missing samples, so the
            // sound keeps its place in time.
            E->TramesLues += n;
            continue;
        }
        if (fin && E->TramesLues >= trame && av_audio_fifo_size(E->Fifo) < taille) {
            // What the resampler still holds, then a last frame shorter than the others.
            const int place = swr_get_out_samples(E->Reechantillonnage, 0);
            if (place > 0) {
                uint8_t** sortie = nullptr;
                if (av_samples_alloc_array_and_samples(&sortie, nullptr, E->Son->ch_layout.nb_channels, place,
                                                       E->Son->sample_fmt, 0) < 0)
                    return Echec("mémoire insuffisante");
                // A null input makes the resampler hand over its delayed samples.
                const int faites = swr_convert(E->Reechantillonnage, sortie, place, nullptr, 0);
                if (faites > 0)
                    av_audio_fifo_write(E->Fifo, reinterpret_cast<void**>(sortie), faites);
                av_freep(&sortie[0]);
                av_freep(&sortie);
                // Whole frames are available again, so the loop sends those before the last, short
                // one.
                if (faites > 0 && av_audio_fifo_size(E->Fifo) >= taille)
                    continue;
            }
            if (av_audio_fifo_size(E->Fifo) == 0)
                break;
        }
        // The encoder may still hold a reference to the previous frame's buffer; this gives a
        // fresh one when it does.
        if (av_frame_make_writable(E->TrameSon) < 0)
            return Echec("mémoire insuffisante");
        // At most taille samples; fewer can come only once the source is used up at the end.
        const int n = av_audio_fifo_read(E->Fifo, reinterpret_cast<void**>(E->TrameSon->data), taille);
        E->TrameSon->nb_samples = n;
        E->TrameSon->pts = E->TramesEnvoyees;
        E->TramesEnvoyees += n;
        const bool ok = Envoyer(E->Son, E->FluxSon, E->TrameSon);
        if (!ok)
            return false;
        // The full length is put back because the next call takes taille from this field.
        E->TrameSon->nb_samples = taille;
        // A short frame is the last one an encoder accepts, so nothing may follow it.
        if (n < taille)
            break;
    }
    return true;
}

// Converts, numbers and encodes one picture, then the sound that goes with it. False once an
// export has failed or ended, as E is then null.
bool TEncodeurVideo::Image(const QImage& image) {
    if (!E)
        return false;
    if (image.width() != E->Largeur || image.height() != E->Hauteur)
        return Echec("image de taille inattendue");
    // QImage shares its pixels, so this copies none unless a conversion is needed.
    QImage source = image;
    AVPixelFormat format = FormatPixels(source.format());
    if (format == AV_PIX_FMT_NONE) {
        source = image.convertToFormat(QImage::Format_RGBA8888);
        format = AV_PIX_FMT_RGBA;
    }
    // The scaler only changes the pixel format, at equal size; it is kept from one image to the
    // next while the source format holds.
    if (!E->Echelle || format != E->FormatSource) {
        sws_freeContext(E->Echelle);
        E->FormatSource = format;
        E->Echelle = sws_getContext(E->Largeur, E->Hauteur, format, E->Largeur, E->Hauteur, AV_PIX_FMT_YUV420P,
                                    SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!E->Echelle)
            return Echec("conversion des images impossible");
    }
    if (av_frame_make_writable(E->TrameImage) < 0)
        return Echec("mémoire insuffisante");
    // Packed RGBA or BGRA is a single plane; the step between rows comes from Qt, which may pad
    // them.
    const uint8_t* lignes[1] = {source.constBits()};
    const int pas[1] = {int(source.bytesPerLine())};
    sws_scale(E->Echelle, lignes, pas, 0, E->Hauteur, E->TrameImage->data, E->TrameImage->linesize);
    E->TrameImage->pts = E->nbImages++;
    if (!Envoyer(E->Image, E->FluxImage, E->TrameImage))
        return false;
    // The sound runs as far as the end of this frame, so that the muxer has both to interleave.
    const std::int64_t trame = E->Source ? E->nbImages * E->Source->Frequence / E->Ips : 0;
    // At 44100 Hz and 30 images per second, the first image asks for 1 × 44100 / 30 = 1470 source
    // frames. Working from the image count rather than adding steps keeps rounding from building
    // up.
    return EncoderSonJusqua(trame, false);
}

// The order matters: the last sound must be sent before the encoders are drained, and both drained
// before the trailer, which closes the container's structure.
bool TEncodeurVideo::Terminer() {
    if (!E)
        return false;
    if (!EncoderSonJusqua(E->Source ? E->Source->nbTrames : 0, true))
        return false;
    // A drained encoder takes no more frames, so this comes once, at the very end.
    if (!Envoyer(E->Image, E->FluxImage, nullptr) || (E->Son && !Envoyer(E->Son, E->FluxSon, nullptr)))
        return false;
    int r = av_write_trailer(E->Format);
    if (r < 0)
        return EchecEcriture(r);
    // Closed here rather than in the destructor, because the last buffered bytes are written now
    // and a full disk must be noticed before the rename. The pointer is nulled, so the destructor
    // does not close it again.
    r = avio_closep(&E->Format->pb);
    if (r < 0)
        return EchecEcriture(r);
    // Replaces a file already at the target in one step; until then that file is untouched.
    if (std::rename(E->Temporaire.c_str(), E->Cible.c_str()) != 0)
        return Echec(FormatString(Traduit("Message", "écriture de « %s » impossible : %s").c_str(),
                                  E->Cible.c_str(), RaisonSysteme(errno).c_str()));
    // The temporary name no longer exists, so there is nothing left to unlink.
    E->bTemporaire = false;
    E.reset();
    return true;
}
