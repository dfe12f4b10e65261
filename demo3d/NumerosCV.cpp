#include "demo3d/NumerosCV.h"

#include <cmath>
#include <string>

#include "demo3d/OptionsDemo.h"
#include "platform/rm/IDirect3DRMInterpolator.h"
#include "platform/rm/IDirect3DRMViewport2.h"

namespace {

// Just clear of a kite's wing tips whichever way it turns (a model reaches 6 units from its
// centre), in scene units so that the number stays beside the kite as the camera comes closer.
constexpr float Cote = 6.0f;
constexpr int HauteurTexte = 15;

} // namespace

void DessinerNumero(IDirect3DRMViewport2& vue, const IDirect3DRMInterpolator& kite, int numero, TColor couleur,
                    float t, float angleCamera) {
    const auto chemin = kite.PositionPath(t, t);
    if (chemin.empty())
        return;
    const D3DVECTOR p = chemin.front().second;
    // The camera's right, square to its horizontal direction (sin, 0, cos).
    const D3DVECTOR a{p.x + Cote * std::cos(angleCamera), p.y, p.z - Cote * std::sin(angleCamera)};
    vue.AddLabel(a, std::to_string(numero).c_str(), Teinte(couleur), HauteurTexte, 0, 0);
}
