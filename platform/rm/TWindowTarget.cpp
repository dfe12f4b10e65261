#include "platform/rm/TWindowTarget.h"

TGLView::TGLView(QWidget* parent, int w, int h) : QOpenGLWidget(parent) {
    // The window underneath keeps its mouse and keyboard.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // One swap per refresh where the driver honours it: the frames are paced by the swaps.
    QSurfaceFormat vsync = format();
    vsync.setSwapInterval(1);
    setFormat(vsync);
    setGeometry(0, 0, w, h);
    show();
}

TGLView::~TGLView() {
    makeCurrent();
    Renderer.Release();
    doneCurrent();
}

void TGLView::Reprend(int w, int h) {
    Shown = {};
    setGeometry(0, 0, w, h);
    show();
}

void TGLView::Show(const TDrawList& list) {
    Shown = list;
    update();
}

void TGLView::initializeGL() {
    Renderer.Initialize();
}

void TGLView::paintGL() {
    const qreal scale = devicePixelRatioF();
    Renderer.Draw(Shown, int(width() * scale), int(height() * scale), scale);
}

namespace {

// The view the last target let go, hidden, with its OpenGL context: the next target of the same
// window takes it instead of making a context again (a routine opened rebuilds the demonstration).
QPointer<TGLView>& Reserve() {
    static QPointer<TGLView> reserve;
    return reserve;
}

TGLView* VuePour(QWidget* parent, int w, int h) {
    TGLView* vue = Reserve();
    if (!vue || vue->parentWidget() != parent)
        return new TGLView(parent, w, h);
    Reserve() = nullptr;
    vue->Reprend(w, h);
    return vue;
}

} // namespace

TWindowTarget::TWindowTarget(QWidget* parent, int w, int h) : View(VuePour(parent, w, h)), Pacer(View, View) {}

TWindowTarget::~TWindowTarget() {
    if (!View)
        return;
    delete Reserve().data();
    View->hide();
    Reserve() = View;
}

void TWindowTarget::Present(const TDrawList& list) {
    if (!View)
        return;
    View->Show(list);
    Pacer.FramePresented();
}

// The view keeps its last frame in its framebuffer, which the window composes again on every
// expose: drawing it again would only double the work of each frame.
void TWindowTarget::Repaint() {}

QImage TWindowTarget::Grab() {
    return View ? View->grabFramebuffer() : QImage();
}
