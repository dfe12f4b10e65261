/*
 * Paints a label's text with a contrasting halo into a transparent image and keeps the result, so
 * that a label repeated frame after frame is painted once while it stays in the store.
 */
#include "platform/rm/LabelImage.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <map>
#include <string>
#include <tuple>

namespace {

using TKey = std::tuple<std::string, float, float, float, float, int>;

QImage Draw(const char* text, const TColourA& colour, int pixelSize) {
    QFont font("Arial");
    font.setPixelSize(pixelSize);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const QString s = QString::fromUtf8(text);
    // A sixth of the size but at least 2 pixels: 24 gives 4, 10 gives 2. The image is enlarged by
    // it on all sides.
    const int halo = std::max(2, pixelSize / 6);
    QImage image(metrics.horizontalAdvance(s) + 2 * halo + 2, metrics.height() + 2 * halo,
                 QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::transparent);
    QPainterPath path;
    path.addText(halo + 1, halo + metrics.ascent(), font, s);
    const QColor fill = QColor::fromRgbF(colour.r, colour.g, colour.b, colour.a);
    const bool light = 0.299f * colour.r + 0.587f * colour.g + 0.114f * colour.b > 0.5f;
    const QColor ring = light ? QColor(20, 20, 20, int(200 * colour.a)) : QColor(255, 255, 255, int(230 * colour.a));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the outline, so twice the halo leaves one halo outside; the fill comes
    // second to cover the inner half.
    painter.strokePath(path, QPen(ring, 2 * halo, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, fill);
    return image;
}

} // namespace

QImage LabelImage(const char* text, const TColourA& colour, int pixelSize) {
    static std::map<TKey, QImage> made;
    // Colours are compared exactly, and text must not be null.
    const TKey key{text, colour.r, colour.g, colour.b, colour.a, pixelSize};
    auto it = made.find(key);
    if (it == made.end()) {
        // A handful of labels a scene: a bound only against a caller that changes them endlessly.
        if (made.size() > 256)
            made.clear();
        it = made.emplace(key, Draw(text, colour, pixelSize)).first;
    }
    return it->second;
}
