#include "export/SceneVideo.h"

#include <algorithm>

#include "demo3d/NumerosCV.h"
#include "demo3d/Pilotes.h"
#include "demo3d/SolDemo.h"
#include "demo3d/TD3DDemo.h"
#include "demo3d/TracesCV.h"
#include "model/Routine.h"
#include "platform/rm/IDirect3DRM3.h"
#include "platform/rm/IDirect3DRMDevice3.h"
#include "platform/rm/IDirect3DRMFrame3.h"
#include "platform/rm/IDirect3DRMInterpolator.h"
#include "platform/rm/IDirect3DRMViewport2.h"
#include "platform/rm/SceneCopy.h"

namespace {

// A pilot's eyes, 1.7 m above the ground at 0.3 m a unit.
constexpr float HauteurYeux = 5.7f;
// From the pilots the flight window, 200 units wide, fills the picture with a margin at whatever
// length of lines: the field is this half width at the distance of the window.
constexpr float DemiLargeurPilotes = 130.0f;

} // namespace

TSceneVideo::TSceneVideo(const TD3DDemo& demo, int largeur, int hauteur, TCameraVideo camera, bool numeros,
                         bool traces)
    : bSol(demo.Options.bSol), bNumeros(numeros), bTraces(traces) {
    IDirect3DRM* rm = nullptr;
    if (Direct3DRMCreate(&rm) != D3DRM_OK)
        return;
    const HRESULT hr = rm->QueryInterface(IID_IDirect3DRM3, reinterpret_cast<void**>(&pRM));
    rm->Release();
    if (hr != D3DRM_OK || !_lpD3DRMF3World || !_lpD3DRMF3View)
        return;
    Copie = std::make_unique<TSceneCopy>(pRM, _lpD3DRMF3World);
    IDirect3DRMFrame3* vue = Copie->CopyOf(_lpD3DRMF3View);
    nbKites = std::clamp(int(demo.nbCV), 0, 6);
    for (int i = 0; i < nbKites; ++i) {
        Couleurs[i] = TabListeElt[i].Couleur;
        // A kite without model moves nothing: it has no number and no trace either.
        if (_lpD3DRMIFrameInterpolator[i] && !_lpD3DRMIFrameInterpolator[i]->GetAttached().empty())
            Kites[i] = Copie->CopyInterpolator(*_lpD3DRMIFrameInterpolator[i]);
    }
    AngleCamera = demo.AngleCamera;
    if (camera == TCameraVideo::Pilotes) {
        AngleCamera = 0;
        const D3DVECTOR pilotes = PositionPilote(0, 1);
        vue->SetPosition(Copie->Root(), pilotes.x, HauteurYeux, pilotes.z);
        // At the middle of the flight window.
        vue->SetOrientation(Copie->Root(), 0, 50 - HauteurYeux, -pilotes.z, 0, 1, 0);
    }
    if (pRM->CreateOffscreenDevice(largeur, hauteur, &pDevice) != D3DRM_OK || !pDevice)
        return;
    pDevice->SetQuality(demo.pDevice ? demo.pDevice->GetQuality() : D3DRMRENDER_FLAT);
    if (pRM->CreateViewport(pDevice, vue, 0, 0, largeur, hauteur, &pViewport) != D3DRM_OK) {
        pViewport = nullptr;
        return;
    }
    if (demo.pViewport) {
        pViewport->SetBack(demo.pViewport->GetBack());
        pViewport->SetField(demo.pViewport->GetField());
    }
    if (camera == TCameraVideo::Pilotes)
        pViewport->SetField(DemiLargeurPilotes / std::max(1.0f, -PositionPilote(0, 1).z));
}

TSceneVideo::~TSceneVideo() {
    for (IDirect3DRMInterpolator* k : Kites)
        if (k)
            k->Release();
    if (pViewport)
        pViewport->Release();
    Copie.reset();
    if (pDevice)
        pDevice->Release();
    if (pRM)
        pRM->Release();
}

QImage TSceneVideo::Image(double t) {
    if (!pViewport || pViewport->Clear(D3DRMCLEAR_ALL) != D3DRM_OK)
        return {};
    const float temps = float(t);
    for (IDirect3DRMInterpolator* k : Kites)
        if (k)
            k->Interpolate(temps, nullptr, D3DRMINTERPOLATION_OPEN | D3DRMINTERPOLATION_LINEAR);
    if (pViewport->Render(Copie->Root()) != D3DRM_OK)
        return {};
    // The same helps as the demonstration's, drawn the same way.
    if (bSol)
        DessinerSol(*pViewport, nbKites);
    for (int i = 0; i < nbKites; ++i) {
        if (!Kites[i])
            continue;
        if (bTraces)
            DessinerTrace(*pViewport, *Kites[i], Couleurs[i], temps);
        if (bNumeros)
            DessinerNumero(*pViewport, *Kites[i], i + 1, Couleurs[i], temps, AngleCamera);
    }
    if (pDevice->Update() != D3DRM_OK)
        return {};
    return pDevice->GrabImage();
}
