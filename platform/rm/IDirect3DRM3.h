#pragma once

#include <string>
#include <vector>

#include "platform/rm/IDirect3DRMObject.h"

class IDirect3DRMDevice3;
class IDirect3DRMFrame3;
class IDirect3DRMLight;
class IDirect3DRMTexture3;
class IDirect3DRMViewport2;
class IDirectDrawClipper;

// The retained-mode object as Direct3DRMCreate answers it; QueryInterface gives IDirect3DRM3.
class IDirect3DRM : public IDirect3DRMObject {
protected:
    IDirect3DRM() : IDirect3DRMObject(nullptr) {}
};

// The factory of the scene's objects. Files are looked for in the working directory, then in
// the search path (the program's data directory unless set).
class IDirect3DRM3 : public IDirect3DRM {
public:
    IDirect3DRM3();

    HRESULT CreateFrame(IDirect3DRMFrame3* parent, IDirect3DRMFrame3** ppFrame);
    HRESULT CreateLightRGB(D3DRMLIGHTTYPE type, D3DVALUE r, D3DVALUE g, D3DVALUE b, IDirect3DRMLight** ppLight);
    // The only class is the frame interpolator.
    HRESULT CreateObject(REFCLSID clsid, IUnknown* outer, REFIID iid, void** ppv);
    // A device drawing into the clipper's window, w × h pixels at its top left.
    HRESULT CreateDeviceFromClipper(IDirectDrawClipper* clipper, const GUID* driver, int w, int h,
                                    IDirect3DRMDevice3** ppDevice);
    // A device drawing into an offscreen image of w × h pixels, read back by GrabImage.
    HRESULT CreateOffscreenDevice(int w, int h, IDirect3DRMDevice3** ppDevice);
    HRESULT CreateViewport(IDirect3DRMDevice3* device, IDirect3DRMFrame3* camera, DWORD x, DWORD y, DWORD w,
                           DWORD h, IDirect3DRMViewport2** ppViewport);
    // A BMP (or any image Qt reads).
    HRESULT LoadTexture(const char* file, IDirect3DRMTexture3** ppTexture);
    // The object last given that name among those this object made and that still live.
    HRESULT GetNamedObject(const char* name, IDirect3DRMObject** ppObject);

    HRESULT SetSearchPath(const char* path);
    // The file's path where it is found, or an empty string.
    std::string FindFile(const char* file) const;

protected:
    void* Interface(REFIID iid) override;

private:
    friend class IDirect3DRMObject;
    void RememberName(IDirect3DRMObject* object);
    void ForgetName(IDirect3DRMObject* object);

    std::string SearchPath;
    std::vector<IDirect3DRMObject*> Named;
};

HRESULT Direct3DRMCreate(IDirect3DRM** ppRM);
