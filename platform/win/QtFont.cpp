#include "platform/win/QtFont.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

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

// Cell height over em height of a face, measured once per face, weight and slant.
double CellPerEm(const QFont& font) {
    static std::map<std::tuple<QString, int, bool>, double> known;
    const auto key = std::make_tuple(font.families().join(QLatin1Char(',')), static_cast<int>(font.weight()), font.italic());
    auto found = known.find(key);
    if (found == known.end()) {
        QFont probe(font);
        probe.setPixelSize(1000);
        const QFontMetrics metrics(probe);
        const int cell = metrics.ascent() + metrics.descent();
        found = known.emplace(key, cell > 0 ? cell / 1000.0 : 1.0).first;
    }
    return found->second;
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
        em = static_cast<int>(std::lround(cell / CellPerEm(result)));
    }
    result.setPixelSize(std::max(em, 1));
    return result;
}
