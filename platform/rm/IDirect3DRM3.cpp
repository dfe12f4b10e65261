/*
 * Makes the objects of a scene and finds them again by name. The creating methods check their
 * arguments, hand the new object out through the last parameter and report the outcome as a result
 * code; the objects receive this factory as their maker. Named objects are listed in Named through
 * RememberName and ForgetName, which GetNamedObject searches, while LoadTexture relies on FindFile
 * and the search path.
 */
#include "platform/rm/IDirect3DRM3.h"

#include <QFileInfo>
#include <QImage>
#include <algorithm>

#include "platform/rm/IDirect3DRMDevice3.h"
#include "platform/rm/IDirect3DRMFrame3.h"
#include "platform/rm/IDirect3DRMInterpolator.h"
#include "platform/rm/IDirect3DRMLight.h"
#include "platform/rm/IDirect3DRMTexture3.h"
#include "platform/rm/IDirect3DRMViewport2.h"
#include "platform/rm/IDirectDraw.h"
#include "platform/win/DossierProgramme.h"

IDirect3DRM3::IDirect3DRM3() : SearchPath(DossierDonneesProgramme()) {}

// The pointer travels as void*, so it is first converted to the type the caller will read it as.
// An id not known here gives null.
void* IDirect3DRM3::Interface(REFIID iid) {
    if (iid == IID_IDirect3DRM)
        return static_cast<IDirect3DRM*>(this);
    return iid == IID_IDirect3DRM3 ? this : nullptr;
}

HRESULT IDirect3DRM3::CreateFrame(IDirect3DRMFrame3* parent, IDirect3DRMFrame3** ppFrame) {
    if (!ppFrame)
        return D3DRMERR_BADVALUE;
    auto* frame = new IDirect3DRMFrame3(this);
    if (parent) {
        // The transform is set after AddChild so that the identity has the last word on where the
        // frame stands. Without a parent, the frame stays as its constructor left it.
        parent->AddChild(frame);
        // A new frame starts at its parent's origin and axes.
        frame->SetTransform(QMatrix4x4());
    }
    *ppFrame = frame;
    return D3DRM_OK;
}

HRESULT IDirect3DRM3::CreateLightRGB(D3DRMLIGHTTYPE type, D3DVALUE r, D3DVALUE g, D3DVALUE b,
                                     IDirect3DRMLight** ppLight) {
    if (!ppLight)
        return D3DRMERR_BADVALUE;
    *ppLight = new IDirect3DRMLight(this, type, r, g, b);
    return D3DRM_OK;
}

HRESULT IDirect3DRM3::CreateObject(REFCLSID clsid, IUnknown* outer, REFIID iid, void** ppv) {
    // Aggregation is not supported, so a non-null outer is refused.
    if (!ppv || outer)
        return D3DRMERR_BADVALUE;
    *ppv = nullptr;
    if (!(clsid == CLSID_CDirect3DRMFrameInterpolator))
        return D3DRMERR_BADOBJECT;
    auto* interpolator = new IDirect3DRMInterpolator(this);
    const HRESULT hr = interpolator->QueryInterface(iid, ppv);
    // Gives back the reference held since creation. After a successful QueryInterface the caller's
    // is the one left (1, 2, 1); after a failed one the interpolator is freed here.
    interpolator->Release();
    return hr;
}

// The driver id is ignored. The clipper must already have its window, and a target that cannot be
// made leaves *ppDevice null with D3DRMERR_BADDEVICE.
HRESULT IDirect3DRM3::CreateDeviceFromClipper(IDirectDrawClipper* clipper, const GUID*, int w, int h,
                                              IDirect3DRMDevice3** ppDevice) {
    if (!ppDevice || !clipper || !clipper->GetHWnd() || w <= 0 || h <= 0)
        return D3DRMERR_BADVALUE;
    *ppDevice = IDirect3DRMDevice3::CreateForWindow(this, clipper->GetHWnd(), w, h);
    return *ppDevice ? D3DRM_OK : D3DRMERR_BADDEVICE;
}

HRESULT IDirect3DRM3::CreateOffscreenDevice(int w, int h, IDirect3DRMDevice3** ppDevice) {
    if (!ppDevice || w <= 0 || h <= 0)
        return D3DRMERR_BADVALUE;
    *ppDevice = IDirect3DRMDevice3::CreateOffscreen(this, w, h);
    return *ppDevice ? D3DRM_OK : D3DRMERR_BADDEVICE;
}

HRESULT IDirect3DRM3::CreateViewport(IDirect3DRMDevice3* device, IDirect3DRMFrame3* camera, DWORD x, DWORD y,
                                     DWORD w, DWORD h, IDirect3DRMViewport2** ppViewport) {
    if (!ppViewport || !device || !camera || w == 0 || h == 0)
        return D3DRMERR_BADVALUE;
    // The viewport may touch the device's edge but not cross it: on a device 640 wide, x 320 with
    // w 320 is accepted, w 321 is refused.
    if (int(x + w) > device->GetWidth() || int(y + h) > device->GetHeight())
        return D3DRMERR_BADVALUE;
    *ppViewport = new IDirect3DRMViewport2(this, device, camera, int(x), int(y), int(w), int(h));
    return D3DRM_OK;
}

// A missing file and one Qt cannot decode give different errors; in both cases *ppTexture is left
// untouched.
HRESULT IDirect3DRM3::LoadTexture(const char* file, IDirect3DRMTexture3** ppTexture) {
    if (!ppTexture || !file)
        return D3DRMERR_BADVALUE;
    const std::string path = FindFile(file);
    if (path.empty())
        return D3DRMERR_FILENOTFOUND;
    QImage image(QString::fromStdString(path));
    if (image.isNull())
        return D3DRMERR_BADFILE;
    *ppTexture = new IDirect3DRMTexture3(this, std::move(image));
    return D3DRM_OK;
}

HRESULT IDirect3DRM3::GetNamedObject(const char* name, IDirect3DRMObject** ppObject) {
    if (!ppObject || !name)
        return D3DRMERR_BADVALUE;
    *ppObject = nullptr;
    // Searched from the end, so when two live objects share a name the later named one is found.
    // The caller gets a reference of its own and must release it.
    const auto it = std::find_if(Named.rbegin(), Named.rend(),
                                 [name](const IDirect3DRMObject* o) { return o->GetName() == name; });
    if (it == Named.rend())
        return D3DRMERR_NOTFOUND;
    (*it)->AddRef();
    *ppObject = *it;
    return D3DRM_OK;
}

HRESULT IDirect3DRM3::SetSearchPath(const char* path) {
    // Null empties the path rather than restoring the initial directory; FindFile then tries only
    // the name as given.
    SearchPath = path ? path : "";
    return D3DRM_OK;
}

std::string IDirect3DRM3::FindFile(const char* file) const {
    const QString name = QString::fromUtf8(file);
    if (QFileInfo(name).isFile())
        return file;
    // An absolute name is not retried under the search path, which is one directory and not a
    // list: with "/data", "tex/a.bmp" becomes "/data/tex/a.bmp".
    if (QFileInfo(name).isAbsolute() || SearchPath.empty())
        return {};
    const QString inPath = QString::fromStdString(SearchPath) + '/' + name;
    return QFileInfo(inPath).isFile() ? inPath.toStdString() : std::string();
}

void IDirect3DRM3::RememberName(IDirect3DRMObject* object) {
    // Removing first keeps each object listed once and moves a renamed one to the end: with A, B
    // listed, renaming A gives B, A. An emptied name just takes the object off the list.
    ForgetName(object);
    if (!object->GetName().empty())
        Named.push_back(object);
}

// Named holds plain pointers without references, so an object must be taken off before it dies.
// One that is not listed changes nothing.
void IDirect3DRM3::ForgetName(IDirect3DRMObject* object) {
    Named.erase(std::remove(Named.begin(), Named.end(), object), Named.end());
}

HRESULT Direct3DRMCreate(IDirect3DRM** ppRM) {
    if (!ppRM)
        return D3DRMERR_BADVALUE;
    *ppRM = new IDirect3DRM3;
    return D3DRM_OK;
}
