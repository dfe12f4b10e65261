/*
 * Renders into a framebuffer object without any window. Each operation makes the context current
 * on the surface, works, and releases it again, so no caller finds this context left current. A
 * frame is complete in the framebuffer when Present returns, and Grab copies it out.
 */
#include "platform/rm/TOffscreenTarget.h"

std::unique_ptr<TOffscreenTarget> TOffscreenTarget::Create(int w, int h) {
    std::unique_ptr<TOffscreenTarget> target(new TOffscreenTarget);
    target->Surface.create();
    // On an early return the destructor runs with no framebuffer yet, which its reset accepts.
    if (!target->Context.create() || !target->Context.makeCurrent(&target->Surface))
        return nullptr;
    target->Framebuffer =
        std::make_unique<QOpenGLFramebufferObject>(w, h, QOpenGLFramebufferObject::CombinedDepthStencil);
    const bool ok = target->Framebuffer->isValid() && target->Renderer.Initialize();
    if (ok) {
        target->Framebuffer->bind();
        // A new framebuffer has undefined contents; clearing it makes a Grab before the first
        // Present give opaque black.
        target->Context.functions()->glClearColor(0, 0, 0, 1);
        target->Context.functions()->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        target->Framebuffer->release();
    }
    target->Context.doneCurrent();
    return ok ? std::move(target) : nullptr;
}

TOffscreenTarget::~TOffscreenTarget() {
    // The renderer's resources and the framebuffer belong to this context, so they are freed while
    // it is current.
    if (Context.makeCurrent(&Surface)) {
        Renderer.Release();
        Framebuffer.reset();
        Context.doneCurrent();
    }
}

void TOffscreenTarget::Present(const TDrawList& list) {
    if (!Context.makeCurrent(&Surface))
        return;
    Framebuffer->bind();
    Renderer.Draw(list, Framebuffer->width(), Framebuffer->height(), 1.0);
    Framebuffer->release();
    Context.doneCurrent();
}

QImage TOffscreenTarget::Grab() {
    if (!Context.makeCurrent(&Surface))
        return {};
    QImage image = Framebuffer->toImage();
    Context.doneCurrent();
    return image;
}
