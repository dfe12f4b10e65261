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

struct TDrawPass {
    QRect Rect; // in device pixels, top left origin
    bool Clear = false;
    QVector3D Background;
    QImage BackgroundImage;
    std::vector<TDrawVertex> Vertices;
};

using TDrawList = std::vector<TDrawPass>;
