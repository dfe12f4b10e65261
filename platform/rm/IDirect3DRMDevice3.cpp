/*
 * Makes devices that draw to a window, to an image shown in a window or offscreen, the render
 * target being chosen once at creation. Viewports build a draw list in Frame through Pending, and
 * Update passes it to the target and starts the next. Repainting and grabbing ask the target
 * alone.
 */
#include "platform/rm/IDirect3DRMDevice3.h"

#include <QGuiApplication>
#include <QOpenGLContext>

#include "platform/owl/TWindow.h"
#include "platform/rm/TImageWindowTarget.h"
#include "platform/rm/TOffscreenTarget.h"
#include "platform/rm/TWindowTarget.h"

IDirect3DRMDevice3::IDirect3DRMDevice3(IDirect3DRM3* rm, std::unique_ptr<TRenderTarget> target, int w, int h)
    : IDirect3DRMObject(rm), Target(std::move(target)), Width(w), Height(h) {}

// Defined here because the header only declares TRenderTarget, and unique_ptr needs the whole type
// to delete it.
IDirect3DRMDevice3::~IDirect3DRMDevice3() = default;

IDirect3DRMDevice3* IDirect3DRMDevice3::CreateForWindow(IDirect3DRM3* rm, HWND hWnd, int w, int h) {
    if (!hWnd || !hWnd->GetHandle())
        return nullptr;
    QWidget* parent = hWnd->GetHandle();
    // The offscreen platform cannot show OpenGL widgets (painting one crashes there).
    if (QGuiApplication::platformName() == "offscreen" || QGuiApplication::platformName() == "minimal") {
        std::unique_ptr<TImageWindowTarget> target = TImageWindowTarget::Create(parent, w, h);
        // Create may answer null, and then no device is made.
        return target ? new IDirect3DRMDevice3(rm, std::move(target), w, h) : nullptr;
    }
    // Whether OpenGL contexts can be made at all, asked once: a context made only to ask costs as
    // much as the view's own.
    static const bool openGL = QOpenGLContext().create();
    if (!openGL)
        return nullptr;
    return new IDirect3DRMDevice3(rm, std::make_unique<TWindowTarget>(parent, w, h), w, h);
}

IDirect3DRMDevice3* IDirect3DRMDevice3::CreateOffscreen(IDirect3DRM3* rm, int w, int h) {
    std::unique_ptr<TOffscreenTarget> target = TOffscreenTarget::Create(w, h);
    return target ? new IDirect3DRMDevice3(rm, std::move(target), w, h) : nullptr;
}

void* IDirect3DRMDevice3::Interface(REFIID iid) {
    if (iid == IID_IDirect3DRMDevice3)
        return this;
    // WinDevice is a member that passes its reference calls to the device, so both interfaces
    // share one count and holding either keeps the device alive.
    return iid == IID_IDirect3DRMWinDevice ? &WinDevice : nullptr;
}

HRESULT IDirect3DRMDevice3::SetQuality(D3DRMRENDERQUALITY quality) {
    // Just these four exact values are taken; after a refusal the earlier quality stays.
    if (quality != D3DRMRENDER_WIREFRAME && quality != D3DRMRENDER_UNLITFLAT && quality != D3DRMRENDER_FLAT &&
        quality != D3DRMRENDER_GOURAUD)
        return D3DRMERR_BADVALUE;
    Quality = quality;
    return D3DRM_OK;
}

HRESULT IDirect3DRMDevice3::Update() {
    Target->Present(Frame);
    // Without this the next frame's drawing would be added to the one just presented.
    Frame.clear();
    return D3DRM_OK;
}

bool IDirect3DRMDevice3::ReadyForFrame() const {
    return Target->ReadyForFrame();
}

QImage IDirect3DRMDevice3::GrabImage() {
    return Target->Grab();
}

HRESULT IDirect3DRMDevice3::TWinDevice::HandlePaint(void*) {
    // Frame is left alone, so a paint that comes while viewports are still building a frame does
    // not empty it.
    Owner.Target->Repaint();
    return D3DRM_OK;
}

HRESULT IDirect3DRMDevice3::TWinDevice::HandleActivate(unsigned short) {
    return D3DRM_OK;
}
