#pragma once

#include <QVector3D>
#include <vector>

// A visual of a frame: triangles in the frame's coordinates, one material. Flat shading takes
// each triangle's own normal; a face is seen from the side where its corners turn clockwise.
struct TMesh {
    std::vector<QVector3D> Positions;
    std::vector<unsigned> Indices;
    QVector3D Diffuse{1, 1, 1};
    QVector3D Emissive{0, 0, 0};
};
