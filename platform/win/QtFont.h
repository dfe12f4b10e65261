#pragma once

#include <QFont>

#include "platform/win/TFont.h"

// The Qt font for a font asked for with a height in device pixels (negative: character
// height, positive: cell height, 0: the default size). Sizes are set in pixels, never in
// points, so that the same font has the same size on a printer. Arial is drawn with the
// metric-compatible Liberation Sans, or another sans-serif face.
QFont ToQFont(const TFont& font, int pixelHeight);
