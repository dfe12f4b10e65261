#pragma once

#include <QImage>
#include <QRect>
#include <QVector3D>
#include <vector>

// What the viewports of a device drew since its last update, ready for OpenGL: corners in clip
// coordinates with their lit colours, three per triangle.
struct TDrawVertex {
    float x, y, z, w;
    float r, g, b;
};

// A corner of a translucent decoration: clip coordinates and a colour with its opacity.
struct TBlendVertex {
    float x, y, z, w;
    float r, g, b, a;
};

// An image drawn as it is over everything, its top left at a pixel of the pass.
struct TDrawLabel {
    QPoint TopLeft;
    QImage Image; // premultiplied RGBA
};

struct TDrawPass {
    QRect Rect; // in device pixels, top left origin
    bool Clear = false;
    QVector3D Background;
    QImage BackgroundImage;
    std::vector<TDrawVertex> Vertices;
    // Decorations: triangles under every face, triangles over the faces they are in front of,
    // then labels.
    std::vector<TBlendVertex> Underlay;
    std::vector<TBlendVertex> Overlay;
    std::vector<TDrawLabel> Labels;
};

using TDrawList = std::vector<TDrawPass>;
