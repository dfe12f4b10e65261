#pragma once

#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <memory>

#include "platform/rm/TDrawList.h"

// Draws a draw list into the framebuffer bound in the current OpenGL context. Its resources
// belong to that context: Initialize and Release with it current.
class TGLRenderer : protected QOpenGLFunctions {
public:
    bool Initialize();
    void Draw(const TDrawList& list, int width, int height, qreal scale);
    void Release();

private:
    void DrawBackground(const QImage& image);

    std::unique_ptr<QOpenGLShaderProgram> Faces;
    std::unique_ptr<QOpenGLShaderProgram> Backdrop;
    std::unique_ptr<QOpenGLTexture> Texture;
    qint64 TextureKey = 0;
    QOpenGLBuffer Buffer{QOpenGLBuffer::VertexBuffer};
};
