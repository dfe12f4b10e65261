/*
 * Converts times in hundredths of a second into a frame count and a display text.
 */
#include "export/ParametresVideo.h"

#include <algorithm>
#include <cmath>

#include "platform/win/Strings.h"

int NbImagesVideo(const TParametresVideo& p) {
    const double secondes = std::max(0.0, (p.Fin - p.Debut) / 100.0);
    // 1.01 s at 30 frames a second gives 30.3, hence 30; a reversed range gives 1.
    return std::max(1, int(std::lround(secondes * p.Ips)));
}

std::string TexteTempsVideo(double t) {
    // The margin makes 1239.9999999 show as 00:12.40, not 00:12.39.
    const long centiemes = std::max(0L, long(std::floor(t + 1e-6)));
    return FormatString("%02ld:%02ld.%02ld", centiemes / 6000, centiemes / 100 % 60, centiemes % 100);
}
