#pragma once

#include <QImage>
#include <memory>

#include "platform/win/WinTypes.h"

class IDirect3DRM3;
class IDirect3DRMDevice3;
class IDirect3DRMInterpolator;
class IDirect3DRMViewport2;
class TD3DDemo;
class TSceneCopy;

// How the video looks at its kites.
enum class TCameraVideo {
    // The demonstration's camera as it is when the export starts.
    Vue,
    // From between the pilots, at the height of their eyes, looking up at the flight window.
    Pilotes,
};

// A copy of the demonstration's scene, drawn off the screen at a size of its own by the same
// renderer as the window: what the demonstration does afterwards (play, a new routine, another
// camera) does not reach it. The ground follows the demonstration's choice; the numbers and the
// traces the video's.
class TSceneVideo {
public:
    TSceneVideo(const TD3DDemo& demo, int largeur, int hauteur, TCameraVideo camera, bool numeros, bool traces);
    ~TSceneVideo();
    TSceneVideo(const TSceneVideo&) = delete;
    TSceneVideo& operator=(const TSceneVideo&) = delete;

    // False when no off-screen device of that size could be had.
    bool Valide() const { return pViewport != nullptr; }
    // The picture at time t of the routine, in hundredths of a second.
    QImage Image(double t);

private:
    IDirect3DRM3* pRM = nullptr;
    std::unique_ptr<TSceneCopy> Copie;
    IDirect3DRMDevice3* pDevice = nullptr;
    IDirect3DRMViewport2* pViewport = nullptr;
    IDirect3DRMInterpolator* Kites[6] = {};
    TColor Couleurs[6];
    int nbKites = 0;
    bool bSol;
    bool bNumeros;
    bool bTraces;
    float AngleCamera = 0;
};
