#pragma once

#include <QMatrix4x4>
#include <QVector4D>
#include <vector>

#include "platform/rm/IDirect3DRMObject.h"

class IDirect3DRMDevice3;
class IDirect3DRMFrame3;
struct TDrawPass;

// A view of the scene from a camera frame into a rectangle of a device. The camera looks along
// its z axis with its y axis up. The field is the half width, at unit distance, of the largest
// twice-as-wide-as-high rectangle the view shows whole: 0.53 takes in the flight area from the
// default camera with a small margin.
class IDirect3DRMViewport2 : public IDirect3DRMObject {
public:
    IDirect3DRMViewport2(IDirect3DRM3* rm, IDirect3DRMDevice3* device, IDirect3DRMFrame3* camera, int x, int y,
                         int w, int h);

    // Starts a frame on the background of the camera's scene.
    HRESULT Clear(DWORD flags);
    // Draws the frame's tree, lit by the lights of the camera's scene.
    HRESULT Render(IDirect3DRMFrame3* frame);
    HRESULT SetCamera(IDirect3DRMFrame3* camera);
    HRESULT SetFront(D3DVALUE front);
    HRESULT SetBack(D3DVALUE back);
    HRESULT SetField(D3DVALUE field);
    D3DVALUE GetFront() const { return Front; }
    D3DVALUE GetBack() const { return Back; }
    D3DVALUE GetField() const { return Field; }
    int GetWidth() const { return Width; }
    int GetHeight() const { return Height; }
    // Decorations of the frame being drawn, in scene coordinates, after Clear like Render:
    // translucent triangles laid under every face, a ground the faces stand on;
    HRESULT AddUnderlay(const std::vector<TSceneVertex>& corners);
    // lines, two ends each, width pixels wide, over the faces they are in front of;
    HRESULT AddLines(const std::vector<TSceneVertex>& ends, D3DVALUE width);
    // a text pixelSize pixels high, its left middle (dx, dy) pixels from the point, over
    // everything, moved right past the labels it would cover; nothing when the point is not in
    // front of the camera.
    HRESULT AddLabel(const D3DVECTOR& at, const char* text, const TColourA& colour, int pixelSize, int dx, int dy);
    // A point of the scene to the device's pixels (see D3DRMVECTOR4D).
    HRESULT Transform(D3DRMVECTOR4D* dst, const D3DVECTOR* src);

protected:
    ~IDirect3DRMViewport2() override;
    void* Interface(REFIID iid) override;

private:
    // Scene coordinates to clip coordinates.
    QMatrix4x4 Projection() const;
    TDrawPass& Pass(bool clear);

    IDirect3DRMDevice3* pDevice;
    IDirect3DRMFrame3* pCamera;
    int X, Y, Width, Height;
    D3DVALUE Front = 1.0f;
    D3DVALUE Back = 100.0f;
    D3DVALUE Field = 0.53f;
};
