#pragma once

#include <cstdint>

class TWindow;

// Basic types, identifiers and flags of the retained-mode layer. The world is left-handed:
// x right, y up, z away from the default camera.

typedef long HRESULT;
typedef unsigned long ULONG;
typedef std::uint32_t DWORD;
typedef float D3DVALUE;
typedef TWindow* HWND;
typedef DWORD D3DRMLOADOPTIONS;
typedef DWORD D3DRMRENDERQUALITY;
typedef DWORD D3DRMINTERPOLATIONOPTIONS;

constexpr D3DVALUE D3DVAL(double v) {
    return static_cast<D3DVALUE>(v);
}

struct D3DVECTOR {
    D3DVALUE x = 0;
    D3DVALUE y = 0;
    D3DVALUE z = 0;
};

// A transformed point: x / w and y / w are pixels from the viewport's top left, z / w the depth
// from 0 (front plane) to 1 (back plane).
struct D3DRMVECTOR4D {
    D3DVALUE x = 0;
    D3DVALUE y = 0;
    D3DVALUE z = 0;
    D3DVALUE w = 0;
};

// A colour with its opacity, each from 0 to 1.
struct TColourA {
    D3DVALUE r = 0;
    D3DVALUE g = 0;
    D3DVALUE b = 0;
    D3DVALUE a = 1;
};

// A point of the scene with the colour of what is drawn there.
struct TSceneVertex {
    D3DVECTOR Position;
    TColourA Colour;
};

// Interface and class identifiers, compared by value.
struct GUID {
    int id = 0;
    constexpr bool operator==(const GUID&) const = default;
};
typedef const GUID& REFIID;
typedef const GUID& REFCLSID;

inline constexpr GUID IID_IUnknown{1};
inline constexpr GUID IID_IDirect3DRM{2};
inline constexpr GUID IID_IDirect3DRM3{3};
inline constexpr GUID IID_IDirect3DRMFrame3{4};
inline constexpr GUID IID_IDirect3DRMInterpolator{5};
inline constexpr GUID IID_IDirect3DRMDevice3{6};
inline constexpr GUID IID_IDirect3DRMWinDevice{7};
inline constexpr GUID IID_IDirect3DRMViewport2{8};
inline constexpr GUID IID_IDirect3DRMLight{9};
inline constexpr GUID IID_IDirect3DRMTexture3{10};
inline constexpr GUID IID_IDirectDraw{11};
inline constexpr GUID IID_IDirectDrawClipper{12};
inline constexpr GUID CLSID_CDirect3DRMFrameInterpolator{100};

inline constexpr DWORD DDSCL_NORMAL = 0x8;

inline constexpr D3DRMLOADOPTIONS D3DRMLOAD_FROMFILE = 0x00;
inline constexpr D3DRMLOADOPTIONS D3DRMLOAD_FIRST = 0x00;
inline constexpr D3DRMLOADOPTIONS D3DRMLOAD_FROMRESOURCE = 0x100;
inline constexpr D3DRMLOADOPTIONS D3DRMLOAD_FROMMEMORY = 0x200;
inline constexpr D3DRMLOADOPTIONS D3DRMLOAD_FROMSTREAM = 0x400;
inline constexpr D3DRMLOADOPTIONS D3DRMLOAD_FROMURL = 0x800;

inline constexpr DWORD D3DRMCLEAR_TARGET = 0x1;
inline constexpr DWORD D3DRMCLEAR_ZBUFFER = 0x2;
inline constexpr DWORD D3DRMCLEAR_ALL = D3DRMCLEAR_TARGET | D3DRMCLEAR_ZBUFFER;

inline constexpr D3DRMRENDERQUALITY D3DRMRENDER_WIREFRAME = 0x40;
inline constexpr D3DRMRENDERQUALITY D3DRMRENDER_UNLITFLAT = 0x80;
inline constexpr D3DRMRENDERQUALITY D3DRMRENDER_FLAT = 0x88;
inline constexpr D3DRMRENDERQUALITY D3DRMRENDER_GOURAUD = 0x89;

inline constexpr D3DRMINTERPOLATIONOPTIONS D3DRMINTERPOLATION_OPEN = 0x01;
inline constexpr D3DRMINTERPOLATIONOPTIONS D3DRMINTERPOLATION_CLOSED = 0x02;
inline constexpr D3DRMINTERPOLATIONOPTIONS D3DRMINTERPOLATION_NEAREST = 0x0100;
inline constexpr D3DRMINTERPOLATIONOPTIONS D3DRMINTERPOLATION_LINEAR = 0x04;
inline constexpr D3DRMINTERPOLATIONOPTIONS D3DRMINTERPOLATION_SPLINE = 0x08;

enum D3DRMLIGHTTYPE { D3DRMLIGHT_AMBIENT, D3DRMLIGHT_POINT, D3DRMLIGHT_SPOT, D3DRMLIGHT_DIRECTIONAL };
