#pragma once

#include <QImage>

#include "platform/rm/RmTypes.h"

// A text in bold Arial pixelSize pixels high, in the colour, ringed with a dark or a light halo,
// whichever stands out from it: readable over sky, clouds and ground alike. Premultiplied RGBA,
// made once for each text, colour and size.
QImage LabelImage(const char* text, const TColourA& colour, int pixelSize);
