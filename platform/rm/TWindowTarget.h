#pragma once

#include <QOpenGLWidget>
#include <QPointer>

#include "platform/rm/TFramePacer.h"
#include "platform/rm/TGLRenderer.h"
#include "platform/rm/TRenderTarget.h"

// An OpenGL widget laid over the top left of a window; it draws the last frame it was given
// whenever it is painted.
class TGLView : public QOpenGLWidget {
public:
    TGLView(QWidget* parent, int w, int h);
    ~TGLView() override;

    void Show(const TDrawList& list);
    // Shown again for another target, at that size, with nothing drawn yet.
    void Reprend(int w, int h);

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    TGLRenderer Renderer;
    TDrawList Shown;
};

// The view may go with its window before the device lets it go; a target let go keeps its view
// for the next target of the same window.
class TWindowTarget : public TRenderTarget {
public:
    TWindowTarget(QWidget* parent, int w, int h);
    ~TWindowTarget() override;

    void Present(const TDrawList& list) override;
    void Repaint() override;
    QImage Grab() override;
    bool ReadyForFrame() override { return Pacer.ReadyForFrame(); }

private:
    QPointer<TGLView> View;
    TFramePacer Pacer;
};
