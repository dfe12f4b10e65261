#include "demo3d/SolDemo.h"

#include <vector>

#include "demo3d/OptionsDemo.h"
#include "demo3d/Pilotes.h"
#include "model/Routine.h"
#include "platform/rm/IDirect3DRMViewport2.h"

namespace {

// Grass, a little translucent so that the sky's light goes through to the horizon.
constexpr TColourA Herbe{0.34f, 0.50f, 0.24f, 0.85f};
constexpr TColourA Contour{1.0f, 1.0f, 1.0f, 0.55f};
// Beyond the back plane from any camera place: the horizon is where the view ends.
constexpr float EtendueSol = 700;
// A pilot is a post of a man's height on a cross half a metre wide.
constexpr float TaillePilote = 6;
constexpr float DemiCroix = 0.8f;

const std::vector<TSceneVertex>& Sol() {
    static const std::vector<TSceneVertex> sol = [] {
        const TSceneVertex a{{-EtendueSol, 0, -EtendueSol}, Herbe}, b{{EtendueSol, 0, -EtendueSol}, Herbe},
            c{{EtendueSol, 0, EtendueSol}, Herbe}, d{{-EtendueSol, 0, EtendueSol}, Herbe};
        return std::vector<TSceneVertex>{a, b, c, a, c, d};
    }();
    return sol;
}

const std::vector<TSceneVertex>& Fenetre() {
    static const std::vector<TSceneVertex> fenetre = [] {
        const D3DVECTOR coins[4] = {{-100, 0, 0}, {100, 0, 0}, {100, 100, 0}, {-100, 100, 0}};
        std::vector<TSceneVertex> traits;
        for (int i = 0; i < 4; ++i) {
            traits.push_back({coins[i], Contour});
            traits.push_back({coins[(i + 1) % 4], Contour});
        }
        return traits;
    }();
    return fenetre;
}

} // namespace

void DessinerSol(IDirect3DRMViewport2& vue, int nbCV) {
    vue.AddUnderlay(Sol());
    vue.AddLines(Fenetre(), 1.5f);
    std::vector<TSceneVertex> pilotes;
    for (int i = 0; i < nbCV && i < NbMaxCV; ++i) {
        const D3DVECTOR p = PositionPilote(i, nbCV);
        const TColourA c = Teinte(TabListeElt[i].Couleur);
        pilotes.insert(pilotes.end(), {{p, c},
                                       {{p.x, TaillePilote, p.z}, c},
                                       {{p.x - DemiCroix, 0, p.z}, c},
                                       {{p.x + DemiCroix, 0, p.z}, c},
                                       {{p.x, 0, p.z - DemiCroix}, c},
                                       {{p.x, 0, p.z + DemiCroix}, c}});
    }
    vue.AddLines(pilotes, 3.0f);
}
