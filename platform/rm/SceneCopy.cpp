/*
 * Rebuilds a frame tree with objects made by another retained-mode object, remembering which copy
 * stands for which original. That map then lets interpolators be copied onto the new frames, so
 * the tree is copied first, in the constructor.
 */
#include "platform/rm/SceneCopy.h"

#include "platform/rm/IDirect3DRM3.h"
#include "platform/rm/IDirect3DRMFrame3.h"
#include "platform/rm/IDirect3DRMInterpolator.h"
#include "platform/rm/IDirect3DRMLight.h"

TSceneCopy::TSceneCopy(IDirect3DRM3* rm, IDirect3DRMFrame3* root) : pRM(rm) {
    pRM->AddRef();
    if (root)
        pRoot = Copy(*root, nullptr);
}

// Releasing the root is enough for the tree, since parents hold their children; the pointers in
// Copies are not counted.
TSceneCopy::~TSceneCopy() {
    if (pRoot)
        pRoot->Release();
    pRM->Release();
}

// The caller owns the reference returned. The transform is taken relative to the parent, so a
// root's copy does not include frames above it. If a child cannot be created, it is left out with
// its subtree.
IDirect3DRMFrame3* TSceneCopy::Copy(const IDirect3DRMFrame3& original, IDirect3DRMFrame3* parent) {
    IDirect3DRMFrame3* copy = nullptr;
    if (pRM->CreateFrame(parent, &copy) != D3DRM_OK)
        return nullptr;
    copy->SetTransform(original.GetTransform());
    if (!original.GetName().empty())
        copy->SetName(original.GetName().c_str());
    for (const TMesh& mesh : original.GetMeshes())
        copy->AddMesh(mesh);
    for (IDirect3DRMLight* light : original.GetLights()) {
        const D3DVECTOR c = light->GetColorRGB();
        IDirect3DRMLight* l = nullptr;
        if (pRM->CreateLightRGB(light->GetType(), c.x, c.y, c.z, &l) == D3DRM_OK) {
            copy->AddLight(l);
            // The frame keeps the light from here on, so the creation reference is given up.
            l->Release();
        }
    }
    const QVector3D fond = original.GetBackgroundColor();
    copy->SetSceneBackgroundRGB(fond.x(), fond.y(), fond.z());
    copy->SetSceneBackgroundImage(original.GetBackgroundImage());
    Copies[&original] = copy;
    for (const IDirect3DRMFrame3* child : original.GetChildren())
        if (IDirect3DRMFrame3* c = Copy(*child, copy))
            // The parent holds its children.
            c->Release();
    return copy;
}

IDirect3DRMFrame3* TSceneCopy::CopyOf(const IDirect3DRMFrame3* original) const {
    const auto it = Copies.find(original);
    return it == Copies.end() ? nullptr : it->second;
}

IDirect3DRMInterpolator* TSceneCopy::CopyInterpolator(const IDirect3DRMInterpolator& source) const {
    IDirect3DRMInterpolator* copy = nullptr;
    if (pRM->CreateObject(CLSID_CDirect3DRMFrameInterpolator, nullptr, IID_IDirect3DRMInterpolator,
                          reinterpret_cast<void**>(&copy)) != D3DRM_OK)
        return nullptr;
    copy->CopyKeys(source);
    // Attached frames outside the copied tree have no copy and are skipped.
    for (IDirect3DRMFrame3* frame : source.GetAttached())
        if (IDirect3DRMFrame3* c = CopyOf(frame))
            copy->AttachObject(c);
    return copy;
}
