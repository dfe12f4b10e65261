#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/rm/TFramePacer.h"
#include "platform/rm/TOffscreenTarget.h"
#include "platform/rm/TRenderTarget.h"

// A plain widget showing an image, laid over the top left of a window.
class TImageView : public QWidget {
public:
    TImageView(QWidget* parent, int w, int h);
    void Show(QImage image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage Image;
};

// For platforms that cannot show OpenGL widgets (the offscreen one of the tests): frames are
// drawn offscreen, read back and shown as images.
class TImageWindowTarget : public TRenderTarget {
public:
    // Null when OpenGL is not available.
    static std::unique_ptr<TImageWindowTarget> Create(QWidget* parent, int w, int h);
    ~TImageWindowTarget() override;

    void Present(const TDrawList& list) override;
    void Repaint() override;
    QImage Grab() override;
    bool ReadyForFrame() override { return Pacer.ReadyForFrame(); }

private:
    TImageWindowTarget(std::unique_ptr<TOffscreenTarget> offscreen, QWidget* parent, int w, int h);

    std::unique_ptr<TOffscreenTarget> Offscreen;
    QPointer<TImageView> View;
    TFramePacer Pacer;
};
