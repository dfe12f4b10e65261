#pragma once

#include "platform/win/WinTypes.h"

// A logical point of the flight area: two 32-bit floats, x to the right and y upward.
struct TPointf {
    float x = 0.0f;
    float y = 0.0f;
    constexpr TPointf() = default;
    constexpr TPointf(float px, float py) : x(px), y(py) {}
    constexpr TPointf(const TPoint& p) : x(static_cast<float>(p.x)), y(static_cast<float>(p.y)) {}
    constexpr bool operator==(const TPointf&) const = default;
};

// A direction of travel as an integer vector; (0, 0) means no direction.
struct TVect {
    int32 x = 0;
    int32 y = 0;
    constexpr TVect() = default;
    constexpr TVect(int32 vx, int32 vy) : x(vx), y(vy) {}
    constexpr bool operator==(const TVect&) const = default;
};
