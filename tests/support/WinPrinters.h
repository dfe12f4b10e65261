/*
 * Gives GoogleTest a printer for points, sizes, rectangles and colours, so that a failed
 * comparison shows coordinates instead of raw bytes. The overloads are found through their
 * argument's type, so they must stay in that type's namespace.
 */
#pragma once

#include <ostream>

#include "platform/win/WinTypes.h"

// Readable failure messages for the window system's value types.
inline void PrintTo(const TPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
inline void PrintTo(const TSize& s, std::ostream* os) { *os << s.cx << " x " << s.cy; }
inline void PrintTo(const TRect& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}
inline void PrintTo(const TColor& c, std::ostream* os) {
    *os << "RGB(" << c.Red() << ", " << c.Green() << ", " << c.Blue() << ")";
}
