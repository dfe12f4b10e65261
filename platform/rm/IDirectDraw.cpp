/*
 * Hands out the drawing objects through out parameters: DirectDrawCreate gives an IDirectDraw,
 * whose CreateClipper gives a clipper that remembers one window. The creating calls check their
 * arguments first and leave the out pointer untouched when they fail.
 */
#include "platform/rm/IDirectDraw.h"

HRESULT IDirectDrawClipper::SetHWnd(DWORD, HWND hWnd) {
    if (!hWnd)
        return DDERR_NOHWND;
    Window = hWnd;
    return DD_OK;
}

void* IDirectDrawClipper::Interface(REFIID iid) {
    return iid == IID_IDirectDrawClipper ? this : nullptr;
}

HRESULT IDirectDraw::SetCooperativeLevel(HWND hWnd, DWORD flags) {
    if (!hWnd)
        return DDERR_NOHWND;
    return flags == DDSCL_NORMAL ? DD_OK : DDERR_INVALIDPARAMS;
}

HRESULT IDirectDraw::CreateClipper(DWORD, IDirectDrawClipper** ppClipper, IUnknown* outer) {
    // Aggregation is not supported, so a non-null outer fails just like a null out pointer.
    if (!ppClipper || outer)
        return DDERR_INVALIDPARAMS;
    *ppClipper = new IDirectDrawClipper;
    return DD_OK;
}

void* IDirectDraw::Interface(REFIID iid) {
    return iid == IID_IDirectDraw ? this : nullptr;
}

HRESULT DirectDrawCreate(GUID* driver, IDirectDraw** ppDD, IUnknown* outer) {
    if (!ppDD || driver || outer)
        return DDERR_INVALIDPARAMS;
    *ppDD = new IDirectDraw;
    return DD_OK;
}
