#pragma once

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <memory>

#include "platform/rm/TGLRenderer.h"
#include "platform/rm/TRenderTarget.h"

// Draws into a framebuffer object of its own context, at once.
class TOffscreenTarget : public TRenderTarget {
public:
    ~TOffscreenTarget() override;
    // Null when OpenGL is not available.
    static std::unique_ptr<TOffscreenTarget> Create(int w, int h);

    void Present(const TDrawList& list) override;
    void Repaint() override {}
    QImage Grab() override;

private:
    TOffscreenTarget() = default;

    QOffscreenSurface Surface;
    QOpenGLContext Context;
    std::unique_ptr<QOpenGLFramebufferObject> Framebuffer;
    TGLRenderer Renderer;
};
