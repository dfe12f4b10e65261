#pragma once

#include <QImage>

#include "platform/rm/TDrawList.h"

// Where a device's frames go: a window or an offscreen image.
class TRenderTarget {
public:
    virtual ~TRenderTarget() = default;
    // Shows the frame (the window may draw it later, and again on each repaint).
    virtual void Present(const TDrawList& list) = 0;
    // Shows the last frame again.
    virtual void Repaint() = 0;
    virtual QImage Grab() = 0;
    // The next frame may be presented now: windows pace their frames to the display.
    virtual bool ReadyForFrame() { return true; }
};
