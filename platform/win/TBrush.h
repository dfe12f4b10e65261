#pragma once

#include "platform/win/WinTypes.h"

// A solid brush, or the hollow brush that fills nothing.
class TBrush {
public:
    explicit TBrush(const TColor& color) : Color(color) {}
    static TBrush Hollow() {
        TBrush brush(TColor::White);
        brush.Hollow_ = true;
        return brush;
    }
    const TColor& GetColor() const { return Color; }
    bool IsHollow() const { return Hollow_; }

private:
    TColor Color;
    bool Hollow_ = false;
};
