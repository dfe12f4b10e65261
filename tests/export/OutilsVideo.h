#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// What the tests read back of a written video, through Debian's ffprobe and ffmpeg.

// ffprobe's entries of one stream ("v:0", "a:0") or of the format (empty): name to value.
inline std::map<std::string, std::string> Sonde(const QString& fichier, const QString& flux) {
    QStringList args{"-v", "error", "-of", "default=noprint_wrappers=1"};
    if (flux.isEmpty())
        args << "-show_entries" << "format=duration,nb_streams";
    else
        args << "-select_streams" << flux << "-show_entries"
             << "stream=codec_name,width,height,r_frame_rate,duration,nb_read_frames,sample_rate" << "-count_frames";
    QProcess p;
    p.start("ffprobe", args << fichier);
    p.waitForFinished(60000);
    std::map<std::string, std::string> entrees;
    for (const QByteArray& ligne : p.readAllStandardOutput().split('\n'))
        if (const int egal = ligne.indexOf('='); egal > 0)
            entrees[ligne.left(egal).toStdString()] = ligne.mid(egal + 1).trimmed().toStdString();
    return entrees;
}

// The frames of the file, in order, as images.
inline std::vector<QImage> Images(const QString& fichier, const QDir& dossier) {
    dossier.mkpath("images");
    QProcess p;
    p.start("ffmpeg", {"-v", "error", "-y", "-i", fichier, "-vsync", "passthrough", dossier.filePath("images/%04d.png")});
    p.waitForFinished(120000);
    std::vector<QImage> images;
    for (int n = 1;; ++n) {
        QImage i(dossier.filePath(QString("images/%1.png").arg(n, 4, 10, QChar('0'))));
        if (i.isNull())
            return images;
        images.push_back(i.convertToFormat(QImage::Format_RGB32));
    }
}

// The sound of the file mixed to mono at 48 kHz.
inline std::vector<std::int16_t> Son(const QString& fichier) {
    QProcess p;
    p.start("ffmpeg", {"-v", "error", "-i", fichier, "-vn", "-ac", "1", "-ar", "48000", "-f", "s16le", "-"});
    p.waitForFinished(60000);
    const QByteArray octets = p.readAllStandardOutput();
    std::vector<std::int16_t> s(std::size_t(octets.size()) / 2);
    std::memcpy(s.data(), octets.constData(), s.size() * 2);
    return s;
}

// A WAV file of 16-bit mono at rate, silent but for a 10 ms burst at 2 kHz at each click time
// (seconds).
inline void EcrireClics(const QString& chemin, double duree, const std::vector<double>& clics, int rate = 44100) {
    std::vector<std::int16_t> s(std::size_t(duree * rate), 0);
    for (double c : clics)
        for (int i = 0; i < rate / 100; ++i)
            if (const std::size_t n = std::size_t(std::lround(c * rate)) + i; n < s.size())
                s[n] = std::int16_t(20000 * std::sin(2 * M_PI * 2000.0 * i / rate));
    QByteArray w;
    const auto u32 = [&w](std::uint32_t v) { w.append(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&w](std::uint16_t v) { w.append(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t donnees = std::uint32_t(s.size() * 2);
    w.append("RIFF");
    u32(36 + donnees);
    w.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(std::uint32_t(rate));
    u32(std::uint32_t(rate * 2));
    u16(2);
    u16(16);
    w.append("data");
    u32(donnees);
    w.append(reinterpret_cast<const char*>(s.data()), int(donnees));
    QFile f(chemin);
    f.open(QIODevice::WriteOnly);
    f.write(w);
}

// The centre of the kites: of the dark pixels, which neither the sky nor the clouds have, by their
// luma, which the encoding keeps at every pixel. A negative x when there are none.
inline QPointF CentreKites(const QImage& image) {
    double x = 0, y = 0;
    int n = 0;
    for (int j = 0; j < image.height(); ++j)
        for (int i = 0; i < image.width(); ++i) {
            const QRgb p = image.pixel(i, j);
            if (0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p) < 130) {
                x += i;
                y += j;
                ++n;
            }
        }
    return n ? QPointF(x / n, y / n) : QPointF(-1, -1);
}

// The mean absolute difference of two images of the same size, over every channel, in 0-255.
inline double Ecart(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double somme = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
            somme += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return somme / (3.0 * x.width() * x.height());
}
