#include "elements/FormeVol.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "elements/BoitePeinture.h"
#include "elements/CadrePeinture.h"
#include "elements/TAllerA.h"
#include "elements/TArc.h"
#include "elements/TFigure.h"
#include "model/Terrain.h"
#include "platform/win/TDC.h"

namespace {

// Chords per whole turn of an arc: finer than a pixel on the sheet's circles.
constexpr int CordesParTour = 96;
// Half the side of the ring at the end of a go-to's path, in pixels.
constexpr int RayonAnneau = 3;

TPointf Plus(const TPointf& a, const TPointf& b) {
    return TPointf(a.x + b.x, a.y + b.y);
}

// The arc from debut to its end around its centre, every point moved by decalage; the end is the
// arc's own, so that the next element starts exactly there.
void AjouteArc(TArc& arc, const TPointf& debut, const TPointf& decalage, std::vector<TPointf>& points) {
    const TPointf fin = arc.Getp2Param();
    const TPointf c = arc.Centre;
    const double a0 = std::atan2(debut.y - c.y, debut.x - c.x);
    const double rayon = std::hypot(debut.x - c.x, debut.y - c.y);
    // Angle is positive clockwise.
    const double balayage = -static_cast<double>(arc.Angle);
    const int nb = std::max(1, static_cast<int>(std::ceil(std::fabs(balayage) / (2 * std::numbers::pi) * CordesParTour)));
    for (int k = 1; k < nb; ++k) {
        const double a = a0 + balayage * k / nb;
        points.push_back(Plus(TPointf(static_cast<float>(c.x + rayon * std::cos(a)),
                                      static_cast<float>(c.y + rayon * std::sin(a))),
                              decalage));
    }
    points.push_back(Plus(fin, decalage));
}

// The figure's elements in their own coordinates, moved so that the first one's end lies on
// debut; a figure among them is followed through its own elements.
void AjouteFigure(TFigure& figure, const TPointf& debut, std::vector<TPointf>& points) {
    auto* premier = static_cast<TElt*>(figure.pListeFigure->Init2());
    if (!premier)
        return;
    TPointf precedent = premier->Getp2Param();
    const TPointf decalage(debut.x - precedent.x, debut.y - precedent.y);
    for (TElt* e = premier->GetEltSuivant(); e; e = e->GetEltSuivant()) {
        if (auto* sous = dynamic_cast<TFigure*>(e))
            AjouteFigure(*sous, Plus(precedent, decalage), points);
        else if (auto* arc = dynamic_cast<TArc*>(e); arc && arc->EstCourbe())
            AjouteArc(*arc, precedent, decalage, points);
        else
            points.push_back(Plus(e->Getp2Param(), decalage));
        precedent = e->Getp2Param();
    }
}

// The point of the flight area (depth 0) on the line from the pilots' eye to p at depth z.
bool VuDesPilotes(const TPointf& p, float z, TPointf& vu) {
    const float distance = TTerrain::EnUnites(Terrain.LongueurLignes);
    if (!(distance + z > 0.0f))
        return false;
    const float k = distance / (distance + z);
    vu = TPointf(p.x * k, p.y * k);
    return std::isfinite(vu.x) && std::isfinite(vu.y);
}

} // namespace

std::vector<TPointf> FormeFigure(TFigure& figure) {
    std::vector<TPointf> points;
    TElt* precedent = figure.GetEltPrecedent();
    if (!precedent)
        return points;
    const TPointf debut = precedent->Getp2Param();
    points.push_back(debut);
    AjouteFigure(figure, debut, points);
    if (points.size() < 2)
        points.clear();
    return points;
}

bool TrajetVuDesPilotes(TAllerA& allerA, TPointf& debut, TPointf& fin) {
    TElt* precedent = allerA.GetEltPrecedent();
    if (!precedent)
        return false;
    auto* allerAvant = dynamic_cast<TAllerA*>(precedent);
    const float zDebut = allerAvant ? allerAvant->z : 0.0f;
    if (zDebut == 0.0f && allerA.z == 0.0f)
        return false;
    return VuDesPilotes(precedent->Getp2Param(), zDebut, debut) && VuDesPilotes(allerA.Getp2Param(), allerA.z, fin);
}

void PaintForme(TCadrePeinture& cadre, TDC& dc, const std::vector<TPointf>& points, bool anneau) {
    if (points.empty())
        return;
    std::vector<TPoint> device;
    device.reserve(points.size());
    for (const TPointf& p : points)
        device.push_back(cadre.Point(p));
    cadre.PlumeForme();
    dc.Polyline(device.data(), static_cast<int>(device.size()));
    if (anneau) {
        const TPoint& e = device.back();
        const int r = cadre.Ech(RayonAnneau);
        dc.SelectStockObject(NULL_BRUSH);
        dc.Ellipse(e.x - r, e.y - r, e.x + r + 1, e.y + r + 1);
    }
}

void AjouteForme(TBoitePeinture& boite, const std::vector<TPointf>& points, bool anneau) {
    const int marge = LargeurFormeImpression;
    for (const TPointf& p : points)
        boite.Ajoute(boite.Point(p), marge);
    if (anneau && !points.empty())
        boite.Ajoute(boite.Point(points.back()), boite.Ech(RayonAnneau) + marge);
}
