#include "platform/win/QtFont.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

constexpr int DefaultCellPixels = 16;

QStringList FamiliesOf(const std::string& face) {
    const QString name = QString::fromStdString(face);
    if (name.isEmpty() || name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0)
        return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")};
    return {name, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
}

} // namespace

QFont ToQFont(const TFont& font, int pixelHeight) {
    QFont result;
    result.setFamilies(FamiliesOf(font.GetFace()));
    result.setStyleHint(QFont::SansSerif);
    result.setStyleStrategy(QFont::NoAntialias);
    result.setWeight(static_cast<QFont::Weight>(font.GetWeight() <= 0 ? 400 : std::min(font.GetWeight(), 1000)));
    result.setItalic(font.IsItalic());
    result.setUnderline(font.IsUnderline());

    // Qt sizes by the em (the character height); a positive height asks for the cell height,
    // ascent plus descent, which is larger by the face's own ratio.
    int em = -pixelHeight;
    if (pixelHeight >= 0) {
        const int cell = pixelHeight == 0 ? DefaultCellPixels : pixelHeight;
        QFont probe(result);
        probe.setPixelSize(1000);
        const QFontMetrics metrics(probe);
        const int probeCell = metrics.ascent() + metrics.descent();
        em = probeCell > 0 ? static_cast<int>(std::lround(cell * 1000.0 / probeCell)) : cell;
    }
    result.setPixelSize(std::max(em, 1));
    return result;
}
