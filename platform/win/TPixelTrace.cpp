#include "platform/win/TPixelTrace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/win/WinConst.h"

namespace {

// Cuts the segment a-b to the rectangle (Liang-Barsky); false when nothing is left. t0 and t1
// are the kept part as fractions of the segment.
bool ClipSegment(double ax, double ay, double bx, double by, const TRect& r, double& t0, double& t1) {
    t0 = 0;
    t1 = 1;
    const double dx = bx - ax;
    const double dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - r.left, r.right - ax, ay - r.top, r.bottom - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    return t0 <= t1;
}

} // namespace

std::vector<int> TPixelTrace::DashPattern(int penStyle) {
    switch (penStyle) {
    case PS_DASH:
        return {18, 6};
    case PS_DOT:
        return {3, 3};
    default:
        return {};
    }
}

TPixelTrace::TPixelTrace(int penStyle, const TRect& clip) : Pattern(DashPattern(penStyle)), Clip(clip) {
    for (int length : Pattern)
        Period += length;
}

void TPixelTrace::Advance(int steps) {
    if (Period > 0)
        Position = static_cast<int>((Position + static_cast<long long>(steps)) % Period);
}

void TPixelTrace::Pixel(const TPoint& point) {
    bool on = true;
    if (Period > 0) {
        int rest = Position;
        for (size_t i = 0; i < Pattern.size(); ++i) {
            if (rest < Pattern[i]) {
                on = i % 2 == 0;
                break;
            }
            rest -= Pattern[i];
        }
    }
    if (Clip.Contains(point))
        (on ? DrawnPixels : GapPixels).push_back(point);
    Advance(1);
}

void TPixelTrace::Line(const TPoint& from, const TPoint& to) {
    long long dx = static_cast<long long>(to.x) - from.x;
    long long dy = static_cast<long long>(to.y) - from.y;
    const long long steps = std::max(std::llabs(dx), std::llabs(dy));
    if (steps == 0)
        return;

    // Far outside the clip rectangle, walk only the part that can show, keeping the pattern
    // where it would have been.
    long long first = 0;
    long long last = steps;
    const TRect near(Clip.left - 2, Clip.top - 2, Clip.right + 2, Clip.bottom + 2);
    if (!near.Contains(from) || !near.Contains(to)) {
        double t0 = 0;
        double t1 = 1;
        if (!ClipSegment(from.x, from.y, to.x, to.y, near, t0, t1)) {
            Advance(static_cast<int>(steps % std::max(Period, 1)));
            return;
        }
        first = std::max(0LL, static_cast<long long>(std::floor(t0 * steps)) - 1);
        last = std::min(steps, static_cast<long long>(std::ceil(t1 * steps)) + 1);
    }
    Advance(static_cast<int>(first % std::max(Period, 1)));

    // Bresenham along the major axis: the pixel at step i lies at the minor offset rounded to
    // the nearest, halves toward the start.
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long major = xMajor ? dx : dy;
    const long long minor = xMajor ? dy : dx;
    const int majorStep = major > 0 ? 1 : -1;
    for (long long i = first; i < last; ++i) {
        const long long num = minor * i;
        const long long den = std::llabs(major);
        const long long offset = num >= 0 ? (2 * num + den - 1) / (2 * den) : -((-2 * num + den - 1) / (2 * den));
        const long long a = i * majorStep;
        const TPoint p = xMajor ? TPoint(static_cast<int>(from.x + a), static_cast<int>(from.y + offset))
                                : TPoint(static_cast<int>(from.x + offset), static_cast<int>(from.y + a));
        Pixel(p);
    }
    Advance(static_cast<int>((steps - last) % std::max(Period, 1)));
}
