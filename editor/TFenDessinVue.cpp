#include "editor/TFenDessin.h"

#include <algorithm>
#include <cmath>

#include "editor/TFenCadre2.h"
#include "elements/Elt.h"
#include "model/Routine.h"
#include "platform/owl/TClientDC.h"
#include "platform/win/WinConst.h"
#include "resources/Commandes.h"

namespace {

// The normal view shows x from -112 to 108 and y from -8 to 102.
constexpr float LargeurNormale = 220.0f;
constexpr float HauteurNormale = 110.0f;
constexpr TPointf OrigineNormale(-112.0f, 102.0f);
constexpr float ZoomMin = 0.05f;
constexpr float ZoomMax = 40.0f;
// One step of the menu, of the keys, and of a notch of the wheel with Ctrl.
constexpr float PasZoom = 1.25f;
// A notch of the wheel (120 eighths of a degree) pans the view this many pixels.
constexpr int PixelsParCran = 40;
constexpr float CranRoue = 120.0f;
// "Tout voir" leaves this share of the elements' extent around them.
constexpr float MargeToutVoir = 0.05f;

} // namespace

bool TFenDessin::EstTailleNormale() const {
    return ZoomVue == 1.0f && OrigineVue.x == OrigineNormale.x && OrigineVue.y == OrigineNormale.y;
}

float TFenDessin::EchelleVueX() const {
    return std::max(1.0f, std::round(GetClientRect().Width() * ZoomVue)) / LargeurNormale;
}

float TFenDessin::EchelleVueY() const {
    return std::max(1.0f, std::round(GetClientRect().Height() * ZoomVue)) / -HauteurNormale;
}

// The window extent stays the flight area's: the viewport grows with the zoom, and the origin
// falls between whole units so that a pan moves by the pixel.
void TFenDessin::PoseVue(TDC& dc, const TRect& client) {
    const int largeur = std::max(1, static_cast<int>(std::lround(client.Width() * ZoomVue)));
    const int hauteur = std::max(1, static_cast<int>(std::lround(client.Height() * ZoomVue)));
    dc.SetViewportExt(TSize(largeur, hauteur));
    dc.SetWindowOrgExact(OrigineVue.x, OrigineVue.y);
    OrigineFenetre = TPoint(static_cast<int>(std::floor(OrigineVue.x)), static_cast<int>(std::floor(OrigineVue.y)));
    FractionOrigine = TPointf(OrigineVue.x - OrigineFenetre.x, OrigineVue.y - OrigineFenetre.y);
    EchelleX = largeur / LargeurNormale;
    EchelleY = hauteur / -HauteurNormale;
}

TPointf TFenDessin::PointVue(const TPoint& d) const {
    return TPointf(d.x / EchelleVueX() + OrigineVue.x, d.y / EchelleVueY() + OrigineVue.y);
}

void TFenDessin::ZoomAutour(const TPoint& d, float facteur) {
    if (GetClientRect().IsEmpty())
        return;
    const TPointf sous = PointVue(d);
    ZoomVue = std::clamp(ZoomVue * facteur, ZoomMin, ZoomMax);
    OrigineVue = TPointf(sous.x - d.x / EchelleVueX(), sous.y - d.y / EchelleVueY());
    Invalidate();
}

void TFenDessin::Deplace(int dx, int dy) {
    if (GetClientRect().IsEmpty())
        return;
    OrigineVue = TPointf(OrigineVue.x - dx / EchelleVueX(), OrigineVue.y - dy / EchelleVueY());
    Invalidate();
}

void TFenDessin::TailleNormale() {
    ZoomVue = 1.0f;
    OrigineVue = OrigineNormale;
    Invalidate();
}

// The normal view widened to every element of the sheet, marks and labels included: when they
// all lie in it, the view is the normal one.
void TFenDessin::ToutVoir() {
    float gauche = OrigineNormale.x;
    float droite = OrigineNormale.x + LargeurNormale;
    float bas = OrigineNormale.y - HauteurNormale;
    float haut = OrigineNormale.y;
    {
        TClientDC dc(*this);
        SetEchelle(dc);
        for (int k = 0; k < nbCV && k < NbMaxCV; ++k)
            for (TElt* e = static_cast<TElt*>(TabLElt[k].Init2()); e; e = e->GetEltSuivant()) {
                if (e->pFen != this)
                    continue;
                const TRect r = e->GetRectPeinture(dc);
                if (r.IsEmpty())
                    continue;
                const TPointf a = PointVue(r.TopLeft());
                const TPointf b = PointVue(r.BottomRight());
                const float margeX = std::fabs(b.x - a.x) * MargeToutVoir;
                const float margeY = std::fabs(b.y - a.y) * MargeToutVoir;
                gauche = std::min(gauche, std::min(a.x, b.x) - margeX);
                droite = std::max(droite, std::max(a.x, b.x) + margeX);
                bas = std::min(bas, std::min(a.y, b.y) - margeY);
                haut = std::max(haut, std::max(a.y, b.y) + margeY);
            }
    }
    ZoomVue = std::clamp(std::min(LargeurNormale / (droite - gauche), HauteurNormale / (haut - bas)), ZoomMin, 1.0f);
    const float cx = (gauche + droite) / 2;
    const float cy = (bas + haut) / 2;
    OrigineVue = ZoomVue == 1.0f ? OrigineNormale
                                 : TPointf(cx - LargeurNormale / 2 / ZoomVue, cy + HauteurNormale / 2 / ZoomVue);
    Invalidate();
}

void TFenDessin::TrtVue(unsigned id) {
    const TRect client = GetClientRect();
    const TPoint centre(client.Width() / 2, client.Height() / 2);
    switch (id) {
    case CM_ZOOMAVANT:
        ZoomAutour(centre, PasZoom);
        break;
    case CM_ZOOMARRIERE:
        ZoomAutour(centre, 1.0f / PasZoom);
        break;
    case CM_TOUTVOIR:
        ToutVoir();
        break;
    default:
        TailleNormale();
        break;
    }
}

// Ctrl and the wheel zoom about the mouse; the wheel pans up and down, and sideways with Shift.
bool TFenDessin::EvMouseWheel(unsigned modKeys, const TPoint& delta, const TPoint& point) {
    const int crans = delta.y != 0 ? delta.y : delta.x;
    if (modKeys & MK_CONTROL)
        ZoomAutour(point, std::pow(PasZoom, crans / CranRoue));
    else if (modKeys & MK_SHIFT)
        Deplace(static_cast<int>(crans * PixelsParCran / CranRoue), 0);
    else
        Deplace(static_cast<int>(delta.x * PixelsParCran / CranRoue), static_cast<int>(delta.y * PixelsParCran / CranRoue));
    return true;
}
