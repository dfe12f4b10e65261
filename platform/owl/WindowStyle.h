#pragma once

#include "platform/win/WinTypes.h"

// Window style bits, with the window system's values; a window reads them when it is created
// and again on every SetStyle.
inline constexpr uint32 WS_OVERLAPPED = 0x00000000;
inline constexpr uint32 WS_POPUP = 0x80000000;
inline constexpr uint32 WS_CHILD = 0x40000000;
inline constexpr uint32 WS_VISIBLE = 0x10000000;
inline constexpr uint32 WS_CLIPSIBLINGS = 0x04000000;
inline constexpr uint32 WS_CLIPCHILDREN = 0x02000000;
inline constexpr uint32 WS_CAPTION = 0x00C00000;
inline constexpr uint32 WS_BORDER = 0x00800000;
inline constexpr uint32 WS_VSCROLL = 0x00200000;
inline constexpr uint32 WS_HSCROLL = 0x00100000;
inline constexpr uint32 WS_SYSMENU = 0x00080000;
inline constexpr uint32 WS_THICKFRAME = 0x00040000;
inline constexpr uint32 WS_MINIMIZEBOX = 0x00020000;
inline constexpr uint32 WS_MAXIMIZEBOX = 0x00010000;
inline constexpr uint32 WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
