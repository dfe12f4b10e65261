#pragma once

#include <QMatrix4x4>
#include <QVector3D>
#include <vector>

#include "platform/rm/IDirect3DRMObject.h"
#include "platform/rm/TMesh.h"

class IDirect3DRMLight;
class IDirect3DRMTexture3;

// A frame of the scene: a pose relative to its parent, child frames, meshes and lights. A frame
// holds its children, lights and background; a child only points back to its parent.
// Positions and orientations are given relative to a reference frame; a null reference is the
// parent.
class IDirect3DRMFrame3 : public IDirect3DRMObject {
public:
    explicit IDirect3DRMFrame3(IDirect3DRM3* rm);

    HRESULT AddChild(IDirect3DRMFrame3* child);
    HRESULT DeleteChild(IDirect3DRMFrame3* child);
    HRESULT GetParent(IDirect3DRMFrame3** ppParent);

    virtual HRESULT SetPosition(IDirect3DRMFrame3* ref, D3DVALUE x, D3DVALUE y, D3DVALUE z);
    // z along dir; y along the part of up square to dir. Both vectors may be of any length;
    // a zero dir or an up along dir is refused.
    virtual HRESULT SetOrientation(IDirect3DRMFrame3* ref, D3DVALUE dx, D3DVALUE dy, D3DVALUE dz, D3DVALUE ux,
                                   D3DVALUE uy, D3DVALUE uz);
    HRESULT GetPosition(IDirect3DRMFrame3* ref, D3DVECTOR* pos);
    HRESULT GetOrientation(IDirect3DRMFrame3* ref, D3DVECTOR* dir, D3DVECTOR* up);

    HRESULT AddLight(IDirect3DRMLight* light);
    // Reads a .x file (source is its name) into this frame: its top frames become children, with
    // their names, transforms, meshes and material colours as written (left-handed).
    HRESULT Load(const void* source, const void* id, D3DRMLOADOPTIONS options, void* textureCallback = nullptr,
                 void* arg = nullptr);

    // The background of the scene whose root this frame is.
    HRESULT SetSceneBackgroundRGB(D3DVALUE r, D3DVALUE g, D3DVALUE b);
    HRESULT SetSceneBackgroundImage(IDirect3DRMTexture3* texture);

    // The layer's own access to the scene, for loading and rendering.
    void AddMesh(TMesh mesh);
    const std::vector<TMesh>& GetMeshes() const { return Meshes; }
    const std::vector<IDirect3DRMFrame3*>& GetChildren() const { return Children; }
    const std::vector<IDirect3DRMLight*>& GetLights() const { return Lights; }
    IDirect3DRMFrame3* GetParentFrame() const { return pParent; }
    IDirect3DRMFrame3* GetRoot();
    const QMatrix4x4& GetTransform() const { return Local; }
    void SetTransform(const QMatrix4x4& local) { Local = local; }
    QMatrix4x4 World() const;
    QVector3D GetBackgroundColor() const { return Background; }
    IDirect3DRMTexture3* GetBackgroundImage() const { return pBackgroundImage; }
    // Puts the frame at a pose given in scene coordinates (rotation columns x, y, z).
    void SetWorldPosition(const QVector3D& pos);
    void SetWorldRotation(const QMatrix3x3& rotation);

protected:
    ~IDirect3DRMFrame3() override;
    void* Interface(REFIID iid) override;

private:
    QMatrix4x4 Local;
    IDirect3DRMFrame3* pParent = nullptr;
    std::vector<IDirect3DRMFrame3*> Children;
    std::vector<IDirect3DRMLight*> Lights;
    std::vector<TMesh> Meshes;
    QVector3D Background{0, 0, 0};
    IDirect3DRMTexture3* pBackgroundImage = nullptr;
};

// The pose of a reference frame in scene coordinates; a null reference stands for parentOf's parent.
QMatrix4x4 ReferenceWorld(IDirect3DRMFrame3* ref, const IDirect3DRMFrame3* parentOf);
// The upper 3 × 3 part of a transform.
QMatrix3x3 RotationPart(const QMatrix4x4& m);
// Columns x, y, z of the orthonormal basis with z along dir and y towards up; false when
// dir is zero or up lies along it.
bool OrthonormalBasis(const QVector3D& dir, const QVector3D& up, QMatrix3x3& basis);
