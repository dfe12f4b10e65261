#pragma once

#include "model/TPointf.h"
#include "platform/win/WinTypes.h"

// Geometry helpers of the element kinds: distance to a segment for the hit tests, the four arc
// solvers, the bounding square of a circle and the wrapping of an orientation angle.
//
// Arc conventions: a positive swept angle turns clockwise on the sheet (y upward), the centre on
// the right of the tangent; sens true means a counter-clockwise turn. On a failure return the
// out-parameters not yet written keep their values.

// The zero test of the helpers: a magnitude that does not exceed the smallest normal float is zero.
inline constexpr float EpsilonOutils = 1.1754944e-38f;

// Distance in device pixels from m to the segment a-b, or -1 when a = b or when the foot of the
// perpendicular, stored in h, lies outside the segment.
int DistPtSeg(const TPoint& m, const TPoint& a, const TPoint& b, TPoint& h);

// The circle tangent to v at p1 through p2. 1; -1 when p1 = p2; -2 when v is parallel to the chord.
int CalculArc1(TVect v, const TPointf& p1, const TPointf& p2, TPointf* centre, bool* sens);

// The arc of radius r swept by angle from p1. 1; -1 (no radius, no direction); -3 (zero angle,
// p2 = p1).
int CalculArc2(TVect v, const TPointf& p1, float r, float angle, TPointf* centre, TPointf* p2, bool* sens);

// The arc of radius r turning toward q, ending on the ray from its centre through q. 1; -1 (no
// radius, no direction, q at the centre); -4 (zero angle, p2 = p1).
int CalculArc3(TVect v, const TPointf& p1, const TPointf& q, float r, float* angle, TPointf* centre, TPointf* p2,
               bool* sens);

// The arc of the circle tangent to v at p1 through q, swept by the given angle. 1, or -1 (zero
// angle, no such circle: the default beep sounds).
int CalculArc4(TVect v, const TPointf& p1, const TPointf& q, const float* angle, float* r, TPointf* centre,
               TPointf* p2, bool* sens);

// The bounding square in device units of the circle of centre c through p, one unit wider on the
// right and bottom for the exclusive edges of an arc's box.
TRect GetRectCercleInscrit(TPoint c, TPoint p);

// An angle in degrees truncated and wrapped into -179 .. 180.
int AngleModulo2Pi(float a);
