#pragma once

#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <initializer_list>
#include <map>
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
    void DrawFaces(const std::vector<TDrawVertex>& vertices);
    void DrawBlended(const std::vector<TBlendVertex>& vertices);
    void DrawLabels(const std::vector<TDrawLabel>& labels, const QRect& pass, qreal scale);
    // A vertex attribute of the bound program: its location, its offset in the vertex and its
    // number of floats.
    struct TAttribute {
        int Location;
        int Offset;
        int Floats;
    };
    // Draws count vertices of stride bytes each from data, through the buffer.
    void DrawArrays(QOpenGLShaderProgram& program, GLenum mode, const void* data, int count, int stride,
                    std::initializer_list<TAttribute> attributes);

    std::unique_ptr<QOpenGLShaderProgram> Faces;
    std::unique_ptr<QOpenGLShaderProgram> Backdrop;
    std::unique_ptr<QOpenGLShaderProgram> Translucent;
    std::unique_ptr<QOpenGLShaderProgram> Label;
    std::unique_ptr<QOpenGLTexture> Texture;
    qint64 TextureKey = 0;
    // The labels' images, by cache key, kept while they are shown.
    std::map<qint64, std::unique_ptr<QOpenGLTexture>> LabelTextures;
    QOpenGLBuffer Buffer{QOpenGLBuffer::VertexBuffer};
};
