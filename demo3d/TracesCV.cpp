/*
 * Draws a kite's recent path as separate line segments whose tint fades with age, in one AddLines
 * call.
 */
#include "demo3d/TracesCV.h"

#include <algorithm>
#include <vector>

#include "demo3d/OptionsDemo.h"
#include "platform/rm/IDirect3DRMInterpolator.h"
#include "platform/rm/IDirect3DRMViewport2.h"

namespace {

constexpr float OpaciteRecente = 0.9f;
constexpr float LargeurTrace = 2.5f;

} // namespace

void DessinerTrace(IDirect3DRMViewport2& vue, const IDirect3DRMInterpolator& kite, TColor couleur, float t) {
    const float debut = std::max(0.0f, t - DureeTrace);
    const auto chemin = kite.PositionPath(debut, t);
    const auto teinte = [&](float instant) {
        // The fade is measured from t - DureeTrace even when debut is clamped to 0: at t = 100,
        // instant 0 gets 0.9 * 100 / 200 = 0.45, not 0.
        return Teinte(couleur, OpaciteRecente * (instant - (t - DureeTrace)) / DureeTrace);
    };
    std::vector<TSceneVertex> traits;
    traits.reserve(2 * chemin.size());
    for (size_t i = 1; i < chemin.size(); ++i) {
        traits.push_back({chemin[i - 1].second, teinte(chemin[i - 1].first)});
        traits.push_back({chemin[i].second, teinte(chemin[i].first)});
    }
    vue.AddLines(traits, LargeurTrace);
}
