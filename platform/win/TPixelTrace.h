#pragma once

#include <vector>

#include "platform/win/WinTypes.h"

// The device pixels of one-pixel-wide lines, split into those the pen's dash pattern draws and
// its gaps. The pattern runs on from line to line, as along a polyline; pixels outside the clip
// rectangle are dropped.
class TPixelTrace {
public:
    TPixelTrace(int penStyle, const TRect& clip);

    // On and off lengths in pixels of a pen style; empty for a solid pen.
    static std::vector<int> DashPattern(int penStyle);

    // The pixels from `from` up to, not including, `to`.
    void Line(const TPoint& from, const TPoint& to);
    void Pixel(const TPoint& point);

    const std::vector<TPoint>& Drawn() const { return DrawnPixels; }
    const std::vector<TPoint>& Gaps() const { return GapPixels; }

private:
    void Advance(int steps);

    std::vector<int> Pattern; // on, off, on, off... lengths; empty for a solid pen
    int Period = 0;
    int Position = 0;
    TRect Clip;
    std::vector<TPoint> DrawnPixels;
    std::vector<TPoint> GapPixels;
};
