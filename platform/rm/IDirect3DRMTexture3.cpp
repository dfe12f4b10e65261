/*
 * Holds a background image for as long as the texture lives; viewports read it in Clear.
 */
#include "platform/rm/IDirect3DRMTexture3.h"

#include <utility>

IDirect3DRMTexture3::IDirect3DRMTexture3(IDirect3DRM3* rm, QImage image)
    : IDirect3DRMObject(rm), Image(std::move(image)) {}

void* IDirect3DRMTexture3::Interface(REFIID iid) {
    return iid == IID_IDirect3DRMTexture3 ? this : nullptr;
}
