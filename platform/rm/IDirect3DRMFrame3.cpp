/*
 * Keeps the scene tree and converts poses between frames. A frame stores only a Local transform
 * relative to its parent, and World multiplies these up the chain on each call, so moving a parent
 * moves its subtree with nothing to refresh. The pose setters turn a pose given against a
 * reference frame into scene coordinates, then SetWorldPosition and SetWorldRotation convert that
 * back into Local. Children, lights and the background image are counted references, released in
 * the destructor.
 */
#include "platform/rm/IDirect3DRMFrame3.h"

#include <algorithm>
#include <utility>

#include "platform/rm/IDirect3DRM3.h"
#include "platform/rm/IDirect3DRMLight.h"
#include "platform/rm/IDirect3DRMTexture3.h"
#include "platform/rm/XFileLoader.h"

namespace {

QVector3D Column(const QMatrix4x4& m, int j) {
    return QVector3D(m(0, j), m(1, j), m(2, j));
}

D3DVECTOR ToVector(const QVector3D& v) {
    return {v.x(), v.y(), v.z()};
}

} // namespace

QMatrix3x3 RotationPart(const QMatrix4x4& m) {
    QMatrix3x3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r(i, j) = m(i, j);
    return r;
}

QMatrix4x4 ReferenceWorld(IDirect3DRMFrame3* ref, const IDirect3DRMFrame3* parentOf) {
    if (ref)
        return ref->World();
    // A root frame with a null reference gets the identity, so its coordinates are scene
    // coordinates.
    const IDirect3DRMFrame3* parent = parentOf->GetParentFrame();
    return parent ? parent->World() : QMatrix4x4();
}

// Takes from up its part along z and crosses the rest with z. With dir (0,0,2) and up (0,3,3), z
// is (0,0,1), y is (0,1,0) and x is (1,0,0). On false, basis is left unwritten.
bool OrthonormalBasis(const QVector3D& dir, const QVector3D& up, QMatrix3x3& basis) {
    if (dir.lengthSquared() == 0)
        return false;
    const QVector3D z = dir.normalized();
    const QVector3D yRaw = up - QVector3D::dotProduct(up, z) * z;
    // The limit grows with the length of up, so a long up nearly along dir is refused as well; the
    // floor of 1 also refuses a zero or vanishingly short up.
    if (yRaw.length() <= 1e-6f * std::max(up.length(), 1.0f))
        return false;
    const QVector3D y = yRaw.normalized();
    // Left-handed axes: x = y × z gives x right for y up and z forward.
    const QVector3D x = QVector3D::crossProduct(y, z);
    const QVector3D axes[3] = {x, y, z};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            basis(i, j) = axes[j][i];
    return true;
}

IDirect3DRMFrame3::IDirect3DRMFrame3(IDirect3DRM3* rm) : IDirect3DRMObject(rm) {}

IDirect3DRMFrame3::~IDirect3DRMFrame3() {
    // A child may outlive this frame through other references, so its back pointer is cleared
    // before the release.
    for (IDirect3DRMFrame3* child : Children) {
        child->pParent = nullptr;
        child->Release();
    }
    for (IDirect3DRMLight* light : Lights)
        light->Release();
    if (pBackgroundImage)
        pBackgroundImage->Release();
}

void* IDirect3DRMFrame3::Interface(REFIID iid) {
    return iid == IID_IDirect3DRMFrame3 ? this : nullptr;
}

HRESULT IDirect3DRMFrame3::AddChild(IDirect3DRMFrame3* child) {
    if (!child || child == this)
        return D3DRMERR_BADOBJECT;
    // An ancestor taken as a child would close a loop, and World and GetRoot would never end.
    for (IDirect3DRMFrame3* f = this; f; f = f->pParent)
        if (f == child)
            return D3DRMERR_BADOBJECT;
    // The child keeps its place in the scene when it changes parent.
    const QMatrix4x4 world = child->World();
    // DeleteChild releases the old parent's reference, which may be the last one. Taking the new
    // reference first keeps the child alive through the move.
    child->AddRef();
    if (child->pParent)
        child->pParent->DeleteChild(child);
    child->pParent = this;
    // Solves World() * Local = world for Local, which is why world was read before the old parent
    // was dropped.
    child->Local = World().inverted() * world;
    Children.push_back(child);
    return D3DRM_OK;
}

HRESULT IDirect3DRMFrame3::DeleteChild(IDirect3DRMFrame3* child) {
    const auto it = std::find(Children.begin(), Children.end(), child);
    if (it == Children.end())
        return D3DRMERR_BADOBJECT;
    Children.erase(it);
    child->pParent = nullptr;
    child->Release();
    return D3DRM_OK;
}

// The caller gets a counted reference to release, unlike with GetParentFrame; a root gives null
// and still succeeds.
HRESULT IDirect3DRMFrame3::GetParent(IDirect3DRMFrame3** ppParent) {
    if (!ppParent)
        return D3DRMERR_BADVALUE;
    *ppParent = pParent;
    if (pParent)
        pParent->AddRef();
    return D3DRM_OK;
}

IDirect3DRMFrame3* IDirect3DRMFrame3::GetRoot() {
    IDirect3DRMFrame3* f = this;
    while (f->pParent)
        f = f->pParent;
    return f;
}

QMatrix4x4 IDirect3DRMFrame3::World() const {
    return pParent ? pParent->World() * Local : Local;
}

void IDirect3DRMFrame3::SetWorldPosition(const QVector3D& pos) {
    // Example: under an unrotated, unscaled parent at (10,0,0), scene position (12,0,0) is stored
    // as (2,0,0).
    const QVector3D local = pParent ? pParent->World().inverted().map(pos) : pos;
    Local.setColumn(3, QVector4D(local, 1));
}

void IDirect3DRMFrame3::SetWorldRotation(const QMatrix3x3& rotation) {
    const QMatrix4x4 world = QMatrix4x4(rotation);
    const QMatrix3x3 local = RotationPart(pParent ? pParent->World().inverted() * world : world);
    // Rebuilding Local from the 3 × 3 part clears its translation, so that is saved and put back.
    // Any scale Local had is replaced along with the rotation.
    const QVector4D translation = Local.column(3);
    Local = QMatrix4x4(local);
    Local.setColumn(3, translation);
}

HRESULT IDirect3DRMFrame3::SetPosition(IDirect3DRMFrame3* ref, D3DVALUE x, D3DVALUE y, D3DVALUE z) {
    SetWorldPosition(ReferenceWorld(ref, this).map(QVector3D(x, y, z)));
    return D3DRM_OK;
}

HRESULT IDirect3DRMFrame3::SetOrientation(IDirect3DRMFrame3* ref, D3DVALUE dx, D3DVALUE dy, D3DVALUE dz,
                                          D3DVALUE ux, D3DVALUE uy, D3DVALUE uz) {
    QMatrix3x3 basis;
    if (!OrthonormalBasis({dx, dy, dz}, {ux, uy, uz}, basis))
        return D3DRMERR_BADVALUE;
    SetWorldRotation(RotationPart(ReferenceWorld(ref, this) * QMatrix4x4(basis)));
    return D3DRM_OK;
}

HRESULT IDirect3DRMFrame3::GetPosition(IDirect3DRMFrame3* ref, D3DVECTOR* pos) {
    if (!pos)
        return D3DRMERR_BADVALUE;
    *pos = ToVector(ReferenceWorld(ref, this).inverted().map(Column(World(), 3)));
    return D3DRM_OK;
}

HRESULT IDirect3DRMFrame3::GetOrientation(IDirect3DRMFrame3* ref, D3DVECTOR* dir, D3DVECTOR* up) {
    if (!dir || !up)
        return D3DRMERR_BADVALUE;
    // The columns of relative are this frame's axes seen from the reference: 2 is forward, 1 is
    // up. Normalizing removes scale from their lengths.
    const QMatrix4x4 relative = ReferenceWorld(ref, this).inverted() * World();
    *dir = ToVector(Column(relative, 2).normalized());
    *up = ToVector(Column(relative, 1).normalized());
    return D3DRM_OK;
}

HRESULT IDirect3DRMFrame3::AddLight(IDirect3DRMLight* light) {
    if (!light)
        return D3DRMERR_BADOBJECT;
    light->AddRef();
    Lights.push_back(light);
    return D3DRM_OK;
}

HRESULT IDirect3DRMFrame3::Load(const void* source, const void*, D3DRMLOADOPTIONS options, void*, void*) {
    if (!source)
        return D3DRMERR_BADVALUE;
    if (options & (D3DRMLOAD_FROMRESOURCE | D3DRMLOAD_FROMMEMORY | D3DRMLOAD_FROMSTREAM | D3DRMLOAD_FROMURL))
        return D3DRMERR_BADVALUE;
    // A frame made without a retained-mode object has nothing to find files with.
    if (!GetRM())
        return D3DRMERR_BADOBJECT;
    const std::string path = GetRM()->FindFile(static_cast<const char*>(source));
    if (path.empty())
        return D3DRMERR_FILENOTFOUND;
    return LoadXFile(path, this);
}

HRESULT IDirect3DRMFrame3::SetSceneBackgroundRGB(D3DVALUE r, D3DVALUE g, D3DVALUE b) {
    Background = {r, g, b};
    return D3DRM_OK;
}

HRESULT IDirect3DRMFrame3::SetSceneBackgroundImage(IDirect3DRMTexture3* texture) {
    // Counted before the old image is released, so setting the same texture again cannot destroy
    // it. Null removes the image.
    if (texture)
        texture->AddRef();
    if (pBackgroundImage)
        pBackgroundImage->Release();
    pBackgroundImage = texture;
    return D3DRM_OK;
}

void IDirect3DRMFrame3::AddMesh(TMesh mesh) {
    Meshes.push_back(std::move(mesh));
}
