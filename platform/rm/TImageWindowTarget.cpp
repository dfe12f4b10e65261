/*
 * Shows frames as plain images: Present draws the list offscreen, reads the result back, hands it
 * to the view and then tells the pacer. The view only stores the image and paints it when Qt asks.
 */
#include "platform/rm/TImageWindowTarget.h"

#include <QPainter>
#include <utility>

TImageView::TImageView(QWidget* parent, int w, int h) : QWidget(parent) {
    // The window underneath keeps its mouse and keyboard.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The image fills the whole view, so Qt need not erase the background before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, w, h);
    show();
}

void TImageView::Show(QImage image) {
    Image = std::move(image);
    update();
}

void TImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, Image);
}

std::unique_ptr<TImageWindowTarget> TImageWindowTarget::Create(QWidget* parent, int w, int h) {
    std::unique_ptr<TOffscreenTarget> offscreen = TOffscreenTarget::Create(w, h);
    if (!offscreen)
        return nullptr;
    return std::unique_ptr<TImageWindowTarget>(new TImageWindowTarget(std::move(offscreen), parent, w, h));
}

// View is declared before Pacer and so is already set when Pacer takes it; with no OpenGL view
// given, the timer alone paces.
TImageWindowTarget::TImageWindowTarget(std::unique_ptr<TOffscreenTarget> offscreen, QWidget* parent, int w, int h)
    : Offscreen(std::move(offscreen)), View(new TImageView(parent, w, h)), Pacer(View, nullptr) {}

TImageWindowTarget::~TImageWindowTarget() {
    // The parent window may have deleted the view already; the pointer is then null and the delete
    // does nothing.
    delete View.data();
}

void TImageWindowTarget::Present(const TDrawList& list) {
    Offscreen->Present(list);
    if (View)
        View->Show(Offscreen->Grab());
    Pacer.FramePresented();
}

void TImageWindowTarget::Repaint() {
    if (View)
        View->update();
}

QImage TImageWindowTarget::Grab() {
    return Offscreen->Grab();
}
