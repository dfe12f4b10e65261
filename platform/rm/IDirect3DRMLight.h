#pragma once

#include "platform/rm/IDirect3DRMObject.h"

// A light; a directional light shines along the z axis of the frame it is added to.
class IDirect3DRMLight : public IDirect3DRMObject {
public:
    IDirect3DRMLight(IDirect3DRM3* rm, D3DRMLIGHTTYPE type, D3DVALUE r, D3DVALUE g, D3DVALUE b);

    D3DRMLIGHTTYPE GetType() const { return Type; }
    HRESULT SetColorRGB(D3DVALUE r, D3DVALUE g, D3DVALUE b);
    D3DVECTOR GetColorRGB() const { return Color; }

protected:
    void* Interface(REFIID iid) override;

private:
    D3DRMLIGHTTYPE Type;
    D3DVECTOR Color;
};
