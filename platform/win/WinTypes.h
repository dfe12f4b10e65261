/*
 * Small value types that own nothing, start at zero and work in constant expressions. Rectangles
 * are built from edges or two corner points and hand back points and sizes; crossed edges are
 * stored as given until Normalized is asked for. Colours pack their parts in one constructor,
 * which RGB also goes through, so the byte order is set in a single place.
 */
#pragma once

#include <cstdint>

// Integer geometry and colours of the window system: points, sizes, rectangles with exclusive
// right and bottom edges, and RGB colours held as 0x00BBGGRR.

typedef std::int32_t int32;
typedef std::uint32_t uint32;
typedef std::uint32_t COLORREF;

struct TPoint {
    int x = 0;
    int y = 0;
    constexpr TPoint() = default;
    constexpr TPoint(int px, int py) : x(px), y(py) {}
    constexpr bool operator==(const TPoint&) const = default;
    constexpr TPoint operator+(const TPoint& o) const { return {x + o.x, y + o.y}; }
    constexpr TPoint operator-(const TPoint& o) const { return {x - o.x, y - o.y}; }
};

struct TSize {
    int cx = 0;
    int cy = 0;
    constexpr TSize() = default;
    constexpr TSize(int w, int h) : cx(w), cy(h) {}
    constexpr bool operator==(const TSize&) const = default;
};

struct TRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    constexpr TRect() = default;
    constexpr TRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    constexpr TRect(const TPoint& topLeft, const TPoint& bottomRight)
        : left(topLeft.x), top(topLeft.y), right(bottomRight.x), bottom(bottomRight.y) {}
    constexpr bool operator==(const TRect&) const = default;
    // Negative while the edges are crossed, and the difference has to fit an int.
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr TSize Size() const { return {Width(), Height()}; }
    constexpr TPoint TopLeft() const { return {left, top}; }
    constexpr TPoint BottomRight() const { return {right, bottom}; }
    constexpr bool IsEmpty() const { return left >= right || top >= bottom; }
    // With exclusive far edges, (0, 0, 10, 10) holds (9, 9) but not (10, 9), so adjoining
    // rectangles share no pixel. An empty rectangle contains no point.
    constexpr bool Contains(const TPoint& p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    // Puts left <= right and top <= bottom.
    constexpr TRect Normalized() const {
        return {left < right ? left : right, top < bottom ? top : bottom, left < right ? right : left,
                top < bottom ? bottom : top};
    }
    // Moves both edges of an axis, so the width changes by 2 * dx. Negative amounts shrink and can
    // cross the edges: width 4 with dx = -3 becomes -2. Changes this rectangle, unlike Normalized,
    // which returns a new one.
    constexpr TRect& Inflate(int dx, int dy) {
        left -= dx;
        top -= dy;
        right += dx;
        bottom += dy;
        return *this;
    }
    constexpr TRect& Offset(int dx, int dy) {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
        return *this;
    }
};

class TColor {
public:
    constexpr TColor() = default;
    // Keeps the word as given, top byte included, and equality compares that byte too.
    constexpr explicit TColor(COLORREF value) : Value(value) {}
    // Each part is cut to its low byte so that it cannot spill into its neighbour: 256 becomes 0.
    // (255, 128, 0) gives 0x000080FF.
    constexpr TColor(int r, int g, int b)
        : Value(static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16))) {}
    constexpr COLORREF GetValue() const { return Value; }
    constexpr int Red() const { return Value & 0xFF; }
    constexpr int Green() const { return (Value >> 8) & 0xFF; }
    constexpr int Blue() const { return (Value >> 16) & 0xFF; }
    constexpr bool operator==(const TColor&) const = default;

    // Only declared here, since the class is still incomplete inside its own body; the constexpr
    // definitions follow it.
    static const TColor Black;
    static const TColor White;
    static const TColor LtGray;
    static const TColor Gray;
    static const TColor LtRed;
    static const TColor LtGreen;
    static const TColor LtBlue;
    static const TColor LtYellow;
    static const TColor LtMagenta;
    static const TColor LtCyan;

private:
    COLORREF Value = 0;
};

inline constexpr TColor TColor::Black{0, 0, 0};
inline constexpr TColor TColor::White{255, 255, 255};
inline constexpr TColor TColor::LtGray{192, 192, 192};
inline constexpr TColor TColor::Gray{128, 128, 128};
inline constexpr TColor TColor::LtRed{255, 0, 0};
inline constexpr TColor TColor::LtGreen{0, 255, 0};
inline constexpr TColor TColor::LtBlue{0, 0, 255};
inline constexpr TColor TColor::LtYellow{255, 255, 0};
inline constexpr TColor TColor::LtMagenta{255, 0, 255};
inline constexpr TColor TColor::LtCyan{0, 255, 255};

constexpr COLORREF RGB(int r, int g, int b) { return TColor(r, g, b).GetValue(); }
