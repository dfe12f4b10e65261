#pragma once

#include "platform/rm/IDirect3DRMObject.h"

// The drawing surface side: a clipper ties the 3D device to a window.
class IDirectDrawClipper : public IDirect3DRMObject {
public:
    IDirectDrawClipper() : IDirect3DRMObject(nullptr) {}

    HRESULT SetHWnd(DWORD flags, HWND hWnd);
    HWND GetHWnd() const { return Window; }

protected:
    void* Interface(REFIID iid) override;

private:
    HWND Window = nullptr;
};

class IDirectDraw : public IDirect3DRMObject {
public:
    IDirectDraw() : IDirect3DRMObject(nullptr) {}

    // The scene always shares the desktop; only the normal level is accepted.
    HRESULT SetCooperativeLevel(HWND hWnd, DWORD flags);
    HRESULT CreateClipper(DWORD flags, IDirectDrawClipper** ppClipper, IUnknown* outer);

protected:
    void* Interface(REFIID iid) override;
};

HRESULT DirectDrawCreate(GUID* driver, IDirectDraw** ppDD, IUnknown* outer);
