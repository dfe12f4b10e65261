#pragma once

#include <QImage>
#include <memory>

#include "platform/rm/IDirect3DRMObject.h"
#include "platform/rm/TDrawList.h"

class TRenderTarget;

// The window-message side of a device (QueryInterface of the device).
class IDirect3DRMWinDevice : public IUnknown {
public:
    virtual HRESULT HandlePaint(void* hdc) = 0;
    virtual HRESULT HandleActivate(unsigned short active) = 0;
};

// A rendering device: what its viewports clear and render is shown by Update.
class IDirect3DRMDevice3 : public IDirect3DRMObject {
public:
    // Null when no OpenGL context can be had.
    static IDirect3DRMDevice3* CreateForWindow(IDirect3DRM3* rm, HWND hWnd, int w, int h);
    static IDirect3DRMDevice3* CreateOffscreen(IDirect3DRM3* rm, int w, int h);

    HRESULT SetQuality(D3DRMRENDERQUALITY quality);
    D3DRMRENDERQUALITY GetQuality() const { return Quality; }
    HRESULT Update();
    // The next frame may be drawn now; a window's frames follow its display's refresh.
    bool ReadyForFrame() const;
    int GetWidth() const { return Width; }
    int GetHeight() const { return Height; }
    // The last frame shown, as drawn (tests and picture exports).
    QImage GrabImage();

    // The frame being built by the viewports.
    TDrawList& Pending() { return Frame; }

protected:
    ~IDirect3DRMDevice3() override;
    void* Interface(REFIID iid) override;

private:
    class TWinDevice : public IDirect3DRMWinDevice {
    public:
        explicit TWinDevice(IDirect3DRMDevice3& owner) : Owner(owner) {}
        ULONG AddRef() override { return Owner.AddRef(); }
        ULONG Release() override { return Owner.Release(); }
        HRESULT QueryInterface(REFIID iid, void** ppv) override { return Owner.QueryInterface(iid, ppv); }
        HRESULT HandlePaint(void* hdc) override;
        HRESULT HandleActivate(unsigned short active) override;

    private:
        IDirect3DRMDevice3& Owner;
    };

    IDirect3DRMDevice3(IDirect3DRM3* rm, std::unique_ptr<TRenderTarget> target, int w, int h);

    std::unique_ptr<TRenderTarget> Target;
    int Width;
    int Height;
    D3DRMRENDERQUALITY Quality = D3DRMRENDER_FLAT;
    TDrawList Frame;
    TWinDevice WinDevice{*this};
};
