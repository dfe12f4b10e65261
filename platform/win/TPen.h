#pragma once

#include "platform/win/WinConst.h"
#include "platform/win/WinTypes.h"

// A pen: colour, width in logical units (0 = one device pixel at any mapping) and style.
class TPen {
public:
    explicit TPen(const TColor& color, int width = 0, int style = PS_SOLID)
        : Color(color), Width(width), Style(style) {}
    const TColor& GetColor() const { return Color; }
    int GetWidth() const { return Width; }
    int GetStyle() const { return Style; }
    bool IsNull() const { return Style == PS_NULL; }

private:
    TColor Color;
    int Width;
    int Style;
};
