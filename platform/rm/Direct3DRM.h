#pragma once

// Every interface of the retained-mode layer, for the scene.
#include "platform/rm/IDirect3DRM3.h"
#include "platform/rm/IDirect3DRMDevice3.h"
#include "platform/rm/IDirect3DRMFrame3.h"
#include "platform/rm/IDirect3DRMInterpolator.h"
#include "platform/rm/IDirect3DRMLight.h"
#include "platform/rm/IDirect3DRMTexture3.h"
#include "platform/rm/IDirect3DRMViewport2.h"
#include "platform/rm/IDirectDraw.h"
