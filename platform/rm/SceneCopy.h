#pragma once

#include <map>

class IDirect3DRM3;
class IDirect3DRMFrame3;
class IDirect3DRMInterpolator;

// A copy of a scene made by another retained-mode object, to be drawn by another device while
// the original goes on changing: the frame tree under a root with its poses, meshes, lights and
// background, and copies of interpolators moving the copied frames. Nothing is shared that the
// original could change; the background image, which nothing changes, is.
class TSceneCopy {
public:
    TSceneCopy(IDirect3DRM3* rm, IDirect3DRMFrame3* root);
    ~TSceneCopy();
    TSceneCopy(const TSceneCopy&) = delete;
    TSceneCopy& operator=(const TSceneCopy&) = delete;

    IDirect3DRMFrame3* Root() const { return pRoot; }
    // The copy of a frame of the original tree; null for a frame outside it.
    IDirect3DRMFrame3* CopyOf(const IDirect3DRMFrame3* original) const;
    // A new interpolator with the keys of source, moving the copies of the frames it moves; the
    // caller releases it.
    IDirect3DRMInterpolator* CopyInterpolator(const IDirect3DRMInterpolator& source) const;

private:
    IDirect3DRMFrame3* Copy(const IDirect3DRMFrame3& original, IDirect3DRMFrame3* parent);

    IDirect3DRM3* pRM;
    IDirect3DRMFrame3* pRoot = nullptr;
    std::map<const IDirect3DRMFrame3*, IDirect3DRMFrame3*> Copies;
};
