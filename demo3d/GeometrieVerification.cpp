/*
 * Measures the smallest distances between points, segments and discs. Point and segment cases, and
 * parallel discs, are solved directly; the other disc cases minimise a point distance along a rim
 * through MinimumSurBord. Disc normals have to be of unit length, since heights above a disc are
 * plain dot products with them. The functions share no changing state.
 */
#include "demo3d/GeometrieVerification.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr double Pi = 3.141592653589793;

// Two unit vectors square to each other and to n.
void Base(const TV3& n, TV3* u, TV3* v) {
    // The helper axis must not be nearly parallel to n, or the cross product would vanish. When
    // n.x reaches 0.9 in size, n.y is at most about 0.44, so the y axis is then well clear.
    const TV3 autre = std::fabs(n.x) < 0.9 ? TV3{1, 0, 0} : TV3{0, 1, 0};
    *u = Unitaire(Vectoriel(n, autre));
    *v = Vectoriel(n, *u);
}

// The least of f over the rim of d: samples all round, then a golden-section search about the
// best of them, where the distance to a convex shape has no other dip.
template <typename F> double MinimumSurBord(const TDisque& d, F f) {
    TV3 u, v;
    Base(d.Normale, &u, &v);
    const TV3 ru = d.Rayon * u, rv = d.Rayon * v;
    const auto point = [&](double a) { return d.Centre + std::cos(a) * ru + std::sin(a) * rv; };
    constexpr int NbEchantillons = 16;
    constexpr double Pas = 2 * Pi / NbEchantillons;
    // The cosines and sines do not depend on the disc, so they are computed on first use and kept
    // for later calls.
    static const auto CosSin = [] {
        std::array<std::pair<double, double>, NbEchantillons> t{};
        for (int i = 0; i < NbEchantillons; ++i)
            t[i] = {std::cos(i * Pas), std::sin(i * Pas)};
        return t;
    }();
    double meilleur = std::numeric_limits<double>::max();
    double aMeilleur = 0;
    for (int i = 0; i < NbEchantillons; ++i) {
        const double val = f(d.Centre + CosSin[i].first * ru + CosSin[i].second * rv);
        if (val < meilleur) {
            meilleur = val;
            aMeilleur = i * Pas;
        }
    }
    constexpr double Or = 0.6180339887498949;
    // The bracket spans one sample step, 22.5 degrees, on either side of the best sample. It may
    // start below 0 or pass a full turn, which the cosine and sine accept.
    double a = aMeilleur - Pas, b = aMeilleur + Pas;
    double c = b - Or * (b - a), e = a + Or * (b - a);
    double fc = f(point(c)), fe = f(point(e));
    // Since 1 - Or equals Or squared, the inner point that survives serves again and a round costs
    // one call of f. After 22 rounds the 45 degree bracket is down to about 0.001 degree.
    for (int i = 0; i < 22; ++i) {
        if (fc < fe) {
            b = e;
            e = c;
            fe = fc;
            c = b - Or * (b - a);
            fc = f(point(c));
        } else {
            a = c;
            c = e;
            fc = fe;
            e = a + Or * (b - a);
            fe = f(point(e));
        }
    }
    // The best sample stays a candidate, so the search cannot return worse than the sampling did.
    return std::min({meilleur, fc, fe});
}

} // namespace

double DistancePointSegment(const TV3& p, const TV3& a, const TV3& b) {
    const TV3 ab = b - a;
    const double ll = Scalaire(ab, ab);
    // Clamping sends a projection beyond an end back to that end. For a segment from (0, 0, 0) to
    // (10, 0, 0) and p at (13, 4, 0), 1.3 becomes 1 and the distance is 5. A segment of no length
    // counts as its point a.
    const double f = ll > 0 ? std::clamp(Scalaire(p - a, ab) / ll, 0.0, 1.0) : 0.0;
    return Norme(p - (a + f * ab));
}

double DistancePointDisque(const TV3& p, const TDisque& d) {
    const TV3 cp = p - d.Centre;
    const double h = Scalaire(cp, d.Normale);
    const TV3 dansPlan = cp - h * d.Normale;
    const double r = Norme(dansPlan);
    if (r <= d.Rayon)
        return std::fabs(h);
    // Outside the rim the nearest point is on it: 3 beyond the rim and 4 above the plane gives 5.
    const double hors = r - d.Rayon;
    return std::sqrt(hors * hors + h * h);
}

// s and u are written in every case, so both pointers have to be valid. A segment of no length is
// handled as a point, with fraction 0.
double DistanceSegments(const TV3& p0, const TV3& p1, const TV3& q0, const TV3& q1, double* s, double* u) {
    const TV3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    const double a = Scalaire(d1, d1), e = Scalaire(d2, d2), f = Scalaire(d2, r);
    double sc = 0, uc = 0;
    if (a <= 0 && e <= 0) {
    } else if (a <= 0) {
        uc = std::clamp(f / e, 0.0, 1.0);
    } else {
        const double c = Scalaire(d1, r);
        if (e <= 0) {
            sc = std::clamp(-c / a, 0.0, 1.0);
        } else {
            const double b = Scalaire(d1, d2);
            const double denominateur = a * e - b * b;
            // Parallel segments have a zero denominator and no single nearest pair, so the start
            // of the first is taken and uc follows from it.
            sc = denominateur > 0 ? std::clamp((b * f - c * e) / denominateur, 0.0, 1.0) : 0.0;
            uc = (b * sc + f) / e;
            // When the best point of the second segment falls past an end, uc is held there and sc
            // is solved again for that end. For (0, 0, 0)-(10, 0, 0) and (4, 3, 0)-(4, 8, 0), uc
            // is first -0.6, then 0 with sc 0.4, and the distance is 3.
            if (uc < 0) {
                uc = 0;
                sc = std::clamp(-c / a, 0.0, 1.0);
            } else if (uc > 1) {
                uc = 1;
                sc = std::clamp((b - c) / a, 0.0, 1.0);
            }
        }
    }
    *s = sc;
    *u = uc;
    return Norme((p0 + sc * d1) - (q0 + uc * d2));
}

double DistanceDisques(const TDisque& a, const TDisque& b, bool* exacte) {
    // Parallel discs, as kites facing their pilots side by side are: apart across and along.
    const TV3 ab = b.Centre - a.Centre;
    const bool paralleles = Norme(Vectoriel(a.Normale, b.Normale)) < 1e-9;
    if (exacte)
        *exacte = paralleles;
    if (paralleles) {
        // Centres 10 apart across and 8 along the normal, with radii of 2, leave a gap of 6 across
        // and a distance of 10.
        const double h = Scalaire(ab, a.Normale);
        const double travers = std::max(0.0, Norme(ab - h * a.Normale) - a.Rayon - b.Rayon);
        return std::sqrt(travers * travers + h * h);
    }
    // The nearest points of two discs that do not meet include a point of one rim; where they
    // meet, a point of one rim lies in the other disc.
    return std::min(MinimumSurBord(a, [&b](const TV3& p) { return DistancePointDisque(p, b); }),
                    MinimumSurBord(b, [&a](const TV3& p) { return DistancePointDisque(p, a); }));
}

double DistanceDisqueSegment(const TDisque& d, const TV3& a, const TV3& b) {
    // Signed heights of the two ends: opposite signs mean the segment crosses the plane. With 3
    // and -1 it does so at fraction 3 / 4.
    const double ha = Scalaire(a - d.Centre, d.Normale), hb = Scalaire(b - d.Centre, d.Normale);
    if ((ha <= 0 && hb >= 0) || (ha >= 0 && hb <= 0)) {
        const double f = ha != hb ? ha / (ha - hb) : 0.0;
        if (Norme((a + f * (b - a)) - d.Centre) <= d.Rayon)
            return 0;
    }
    const double bord = MinimumSurBord(d, [&](const TV3& p) { return DistancePointSegment(p, a, b); });
    // The ends are measured too, because the nearest point may lie inside the disc's face, facing
    // an end of the segment, where the rim search does not look.
    return std::min({bord, DistancePointDisque(a, d), DistancePointDisque(b, d)});
}
