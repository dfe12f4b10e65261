/*
 * Solves the geometry of segments, arcs and angles for the elements, without any state of its own.
 * CalculArc1 finds a centre from a tangent and two points, and CalculArc4 builds on it; CalculArc2
 * and CalculArc3 instead place the centre on the normal at p1, at distance r. Intermediate values
 * are long double and are narrowed to float on output, which is why some checks are made again on
 * the rounded points.
 */
#include "elements/Outils.h"

#include <climits>
#include <cmath>

#include "elements/Troncature.h"
#include "platform/win/Interaction.h"
#include "platform/win/WinConst.h"

namespace {

typedef long double ldouble;

constexpr float DeuxPi = 6.2831855f;
constexpr float PiSur2 = 1.5707964f;

bool EstNul(ldouble x) {
    return std::fabs(x) <= EpsilonOutils;
}

bool Confondus(const TPointf& a, const TPointf& b) {
    return EstNul(static_cast<ldouble>(a.x) - b.x) && EstNul(static_cast<ldouble>(a.y) - b.y);
}

// Positive when w lies to the left of v with y upward: v (1, 0) and w (0, 1) give 1. The solvers
// read the turning side from this sign.
ldouble Cross(TVect v, ldouble wx, ldouble wy) {
    return v.x * wy - v.y * wx;
}

// The unit normal on the left of v, (sin θ, cos θ) with θ = atan2(-v.y, v.x), taken from v itself
// so that it is exact along the axes.
void NormaleGauche(TVect v, ldouble& nx, ldouble& ny) {
    // v must not be null, or this divides by zero; the callers test that first. For v (3, 4) the
    // normal is (-0.8, 0.6).
    const ldouble norme = std::hypot(static_cast<ldouble>(v.x), static_cast<ldouble>(v.y));
    nx = -static_cast<ldouble>(v.y) / norme;
    ny = static_cast<ldouble>(v.x) / norme;
}

ldouble AnglePolaire(const TPointf& p, const TPointf& c) {
    return std::atan2(static_cast<ldouble>(p.y) - c.y, static_cast<ldouble>(p.x) - c.x);
}

} // namespace

int DistPtSeg(const TPoint& m, const TPoint& a, const TPoint& b, TPoint& h) {
    if (a == b)
        return -1;
    const double abx = static_cast<double>(b.x) - a.x, aby = static_cast<double>(b.y) - a.y;
    // Position of the foot along the segment, 0 at a and 1 at b. With a (0, 0), b (10, 0) and m
    // (4, 3), t is 0.4, the foot (4, 0) and the distance 3.
    const double t = ((static_cast<double>(m.x) - a.x) * abx + (static_cast<double>(m.y) - a.y) * aby) /
                     (abx * abx + aby * aby);
    const double hx = a.x + t * abx, hy = a.y + t * aby;
    const double d = std::hypot(m.x - hx, m.y - hy);
    h.x = a.x == b.x ? a.x : Tronque(hx);
    h.y = a.y == b.y ? a.y : Tronque(hy);
    // The two differences have the same sign only when the foot is beyond an end. A foot exactly
    // on an end gives 0 and still counts as inside.
    if ((static_cast<long long>(h.x) - b.x) * (static_cast<long long>(h.x) - a.x) > 0 ||
        (static_cast<long long>(h.y) - b.y) * (static_cast<long long>(h.y) - a.y) > 0)
        return -1;
    return Tronque(d);
}

int CalculArc1(TVect v, const TPointf& p1, const TPointf& p2, TPointf* centre, bool* sens) {
    const ldouble dx = static_cast<ldouble>(p2.x) - p1.x, dy = static_cast<ldouble>(p2.y) - p1.y;
    if (EstNul(dx) && EstNul(dy))
        return -1;
    // v.x X + v.y Y = c1 (normal to v through p1), dx X + dy Y = c2 (bisector of the chord).
    const ldouble c1 = v.x * static_cast<ldouble>(p1.x) + v.y * static_cast<ldouble>(p1.y);
    const ldouble c2 = dx * (p1.x + dx / 2) + dy * (p1.y + dy / 2);
    const ldouble det = Cross(v, dx, dy);
    // Also catches a null v, for which the determinant is zero too.
    if (EstNul(det))
        return -2;
    // Cramer's rule on the two lines. For v (1, 0), p1 (0, 0) and p2 (1, 1), c1 is 0, c2 is 1 and
    // det is 1, so the centre is (0, 1) and the turn counter-clockwise.
    centre->x = static_cast<float>((c1 * dy - v.y * c2) / det);
    centre->y = static_cast<float>((v.x * c2 - dx * c1) / det);
    *sens = det > 0;
    return 1;
}

int CalculArc2(TVect v, const TPointf& p1, float r, float angle, TPointf* centre, TPointf* p2, bool* sens) {
    // Written as a negation so that a NaN radius is refused as well.
    if (!(r > EpsilonOutils))
        return -1;
    // Tested before the direction, so a zero angle returns -3 even when v is null; centre is not
    // written in that case.
    if (EstNul(angle)) {
        *p2 = p1;
        *sens = true;
        return -3;
    }
    if (v == TVect(0, 0))
        return -1;
    ldouble nx, ny;
    NormaleGauche(v, nx, ny);
    const ldouble cote = angle >= 0 ? -1 : 1;
    const TPointf c(static_cast<float>(p1.x + cote * r * nx), static_cast<float>(p1.y + cote * r * ny));
    *centre = c;
    // A radius too small for the float precision of p1 rounds the centre onto p1, which leaves no
    // usable polar angle.
    if (Confondus(c, p1))
        return -1;
    // Polar angles grow counter-clockwise, so a clockwise sweep is subtracted. With v (1, 0), p1
    // (0, 0), r 1 and a quarter turn, the centre is (0, -1), phi is 0 and p2 is (1, -1).
    const ldouble phi = AnglePolaire(p1, c) - angle;
    *p2 = TPointf(static_cast<float>(c.x + r * std::cos(phi)), static_cast<float>(c.y + r * std::sin(phi)));
    *sens = Cross(v, static_cast<ldouble>(p2->x) - p1.x, static_cast<ldouble>(p2->y) - p1.y) > 0;
    return 1;
}

int CalculArc3(TVect v, const TPointf& p1, const TPointf& q, float r, float* angle, TPointf* centre, TPointf* p2,
               bool* sens) {
    if (!(r > EpsilonOutils) || v == TVect(0, 0))
        return -1;
    ldouble nx, ny;
    NormaleGauche(v, nx, ny);
    const bool gauche = Cross(v, static_cast<ldouble>(q.x) - p1.x, static_cast<ldouble>(q.y) - p1.y) >= 0;
    const ldouble cote = gauche ? 1 : -1;
    const TPointf c(static_cast<float>(p1.x + cote * r * nx), static_cast<float>(p1.y + cote * r * ny));
    *centre = c;
    *sens = gauche;
    if (Confondus(c, p1) || Confondus(c, q))
        return -1;
    const ldouble alpha2 = AnglePolaire(q, c);
    // The raw difference may have the wrong sign for the side chosen, and one full turn corrects
    // it. With v (1, 0), p1 (0, 0), r 1 and q (-5, -1), the turn is to the right and the
    // difference is minus a quarter turn, which becomes three quarters.
    float a = static_cast<float>(AnglePolaire(p1, c) - alpha2);
    if (!gauche && a < 0)
        a += DeuxPi;
    else if (gauche && a > 0)
        a -= DeuxPi;
    *angle = a;
    if (EstNul(a)) {
        *p2 = p1;
        *sens = true;
        return -4;
    }
    *p2 = TPointf(static_cast<float>(c.x + r * std::cos(alpha2)), static_cast<float>(c.y + r * std::sin(alpha2)));
    return 1;
}

int CalculArc4(TVect v, const TPointf& p1, const TPointf& q, const float* angle, float* r, TPointf* centre,
               TPointf* p2, bool* sens) {
    if (EstNul(*angle))
        return -1;
    if (CalculArc1(v, p1, q, centre, sens) != 1) {
        MessageBeep(MB_OK);
        return -1;
    }
    *r = static_cast<float>(std::hypot(static_cast<ldouble>(p1.x) - centre->x, static_cast<ldouble>(p1.y) - centre->y));
    if (v == TVect(0, 0))
        return -1;
    // Angles here are measured with y downward, hence the negated v.y and the subtracted sine
    // below. beta points from the centre to p1 provided the sign of the angle matches the turn:
    // negative when sens is true.
    const ldouble theta = std::atan2(static_cast<ldouble>(-v.y), static_cast<ldouble>(v.x));
    const ldouble beta = *angle < 0 ? theta + PiSur2 : theta - PiSur2;
    const ldouble gamma = beta + *angle;
    *p2 = TPointf(static_cast<float>(centre->x + *r * std::cos(gamma)),
                  static_cast<float>(centre->y - *r * std::sin(gamma)));
    return 1;
}

TRect GetRectCercleInscrit(TPoint c, TPoint p) {
    // The subtraction is done in 64 bits because the difference of two far coordinates can
    // overflow an int.
    const float dx = static_cast<float>(static_cast<long long>(p.x) - c.x);
    const float dy = static_cast<float>(static_cast<long long>(p.y) - c.y);
    const float r2 = dx * dx + dy * dy;
    if (r2 < 0) {
        MessageBox(nullptr, "Outils: GetRectCercleInscrit()", " R < 0 !!!!", MB_OK);
        return TRect(0, 0, 0, 0);
    }
    const float r = std::sqrt(r2);
    // For c (100, 100) and p (103, 104) the radius is 5 and the square is (95, 95, 106, 106).
    return TRect(Tronque(c.x - r), Tronque(c.y - r), Tronque(c.x + r + 1), Tronque(c.y + r + 1));
}

int AngleModulo2Pi(float a) {
    // The remainder keeps the sign of the angle, so it lies in -359 .. 359: 270 becomes -90, and
    // -180 becomes 180.
    const int reste = Tronque(a) % 360;
    if (reste > 180)
        return reste - 360;
    if (reste < -179)
        return reste + 360;
    return reste;
}
