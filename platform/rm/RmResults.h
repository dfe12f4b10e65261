/*
 * Gives the calls of the layer one shared set of result codes, told apart by sign: negative is
 * failure, zero or above is not.
 */
#pragma once

#include "platform/rm/RmTypes.h"

// Result codes of the layer: 0 is success, every failure has its own negative value.

inline constexpr HRESULT S_OK = 0;
// Not a failure, yet not equal to S_OK either: a test for hr < 0 lets it through, a test for hr ==
// DD_OK does not.
inline constexpr HRESULT S_FALSE = 1;
// The success names share the value 0, so a result may be compared with whichever of them fits the
// interface called.
inline constexpr HRESULT DD_OK = 0;
inline constexpr HRESULT D3DRM_OK = 0;
// Failures are grouped by hundreds: -100 for the general ones, -200 for drawing, -300 for the
// retained mode.
inline constexpr HRESULT E_NOINTERFACE = -100;
inline constexpr HRESULT E_POINTER = -101;

inline constexpr HRESULT DDERR_INVALIDPARAMS = -200;
inline constexpr HRESULT DDERR_NOHWND = -201;

// This group runs without gaps from -300 to -327; a new code needs an unused number to stay
// distinguishable.
inline constexpr HRESULT D3DRMERR_BADALLOC = -300;
inline constexpr HRESULT D3DRMERR_BADDEVICE = -301;
inline constexpr HRESULT D3DRMERR_BADFILE = -302;
inline constexpr HRESULT D3DRMERR_BADMAJORVERSION = -303;
inline constexpr HRESULT D3DRMERR_BADMINORVERSION = -304;
inline constexpr HRESULT D3DRMERR_BADOBJECT = -305;
inline constexpr HRESULT D3DRMERR_BADPMDATA = -306;
inline constexpr HRESULT D3DRMERR_BADTYPE = -307;
inline constexpr HRESULT D3DRMERR_BADVALUE = -308;
inline constexpr HRESULT D3DRMERR_BOXNOTSET = -309;
inline constexpr HRESULT D3DRMERR_CLIENTNOTREGISTERED = -310;
inline constexpr HRESULT D3DRMERR_CONNECTIONLOST = -311;
inline constexpr HRESULT D3DRMERR_ELEMENTINUSE = -312;
inline constexpr HRESULT D3DRMERR_FACEUSED = -313;
inline constexpr HRESULT D3DRMERR_FILENOTFOUND = -314;
inline constexpr HRESULT D3DRMERR_INVALIDLIBRARY = -315;
inline constexpr HRESULT D3DRMERR_LIBRARYNOTFOUND = -316;
inline constexpr HRESULT D3DRMERR_LOADABORTED = -317;
inline constexpr HRESULT D3DRMERR_NOSUCHKEY = -318;
inline constexpr HRESULT D3DRMERR_NOTCREATEDFROMDDS = -319;
inline constexpr HRESULT D3DRMERR_NOTDONEYET = -320;
inline constexpr HRESULT D3DRMERR_NOTENOUGHDATA = -321;
inline constexpr HRESULT D3DRMERR_NOTFOUND = -322;
inline constexpr HRESULT D3DRMERR_PENDING = -323;
inline constexpr HRESULT D3DRMERR_REQUESTTOOLARGE = -324;
inline constexpr HRESULT D3DRMERR_REQUESTTOOSMALL = -325;
inline constexpr HRESULT D3DRMERR_TEXTUREFORMATNOTFOUND = -326;
inline constexpr HRESULT D3DRMERR_UNABLETOEXECUTE = -327;

// The symbolic name of a code the layer defines ("D3DRMERR_FILENOTFOUND"), or null.
const char* ResultName(HRESULT hr);
