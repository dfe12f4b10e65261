/*
 * Stores a light's kind and colour. Viewports read both while rendering, so a new colour takes
 * effect at the next Render.
 */
#include "platform/rm/IDirect3DRMLight.h"

IDirect3DRMLight::IDirect3DRMLight(IDirect3DRM3* rm, D3DRMLIGHTTYPE type, D3DVALUE r, D3DVALUE g, D3DVALUE b)
    : IDirect3DRMObject(rm), Type(type), Color{r, g, b} {}

HRESULT IDirect3DRMLight::SetColorRGB(D3DVALUE r, D3DVALUE g, D3DVALUE b) {
    Color = {r, g, b};
    return D3DRM_OK;
}

void* IDirect3DRMLight::Interface(REFIID iid) {
    return iid == IID_IDirect3DRMLight ? this : nullptr;
}
