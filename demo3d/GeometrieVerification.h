#pragma once

#include <cmath>

// Distances between the shapes the routine check gives the kites and their lines, in the 3D
// world's units: a kite is a disc of its span's diameter in the plane of its sail, a line the
// segment from its pilot to its kite.

struct TV3 {
    double x = 0, y = 0, z = 0;
};

struct TDisque {
    TV3 Centre;
    // Of unit length.
    TV3 Normale;
    double Rayon = 0;
};

inline TV3 operator+(const TV3& a, const TV3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline TV3 operator-(const TV3& a, const TV3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline TV3 operator*(double k, const TV3& a) {
    return {k * a.x, k * a.y, k * a.z};
}
inline double Scalaire(const TV3& a, const TV3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline TV3 Vectoriel(const TV3& a, const TV3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Norme(const TV3& a) {
    return std::sqrt(Scalaire(a, a));
}
// a made of unit length; a itself when it has none.
inline TV3 Unitaire(const TV3& a) {
    const double n = Norme(a);
    return n > 0 ? (1 / n) * a : a;
}

double DistancePointSegment(const TV3& p, const TV3& a, const TV3& b);
double DistancePointDisque(const TV3& p, const TDisque& d);
// The nearest distance between segments p0 p1 and q0 q1, and where it falls on each, as the
// fractions s of the first and u of the second.
double DistanceSegments(const TV3& p0, const TV3& p1, const TV3& q0, const TV3& q1, double* s, double* u);
// 0 when the discs meet. exacte, when given, tells whether the distance is the true one to
// rounding (parallel discs), not found by a search along the rims, which may find a little more.
double DistanceDisques(const TDisque& a, const TDisque& b, bool* exacte = nullptr);
// 0 when the segment passes through the disc.
double DistanceDisqueSegment(const TDisque& d, const TV3& a, const TV3& b);
