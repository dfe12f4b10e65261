#include "platform/rm/TGLRenderer.h"

namespace {

const char* FacesVertex = R"(
attribute vec4 position;
attribute vec3 colour;
varying vec3 faceColour;
void main() {
    faceColour = colour;
    gl_Position = position;
})";

const char* FacesFragment = R"(
varying vec3 faceColour;
void main() {
    gl_FragColor = vec4(faceColour, 1.0);
})";

const char* BackdropVertex = R"(
attribute vec2 position;
varying vec2 uv;
void main() {
    // The image's first row is at the top.
    uv = vec2(position.x * 0.5 + 0.5, 0.5 - position.y * 0.5);
    gl_Position = vec4(position, 0.0, 1.0);
})";

const char* BackdropFragment = R"(
uniform sampler2D image;
varying vec2 uv;
void main() {
    gl_FragColor = texture2D(image, uv);
})";

const char* TranslucentVertex = R"(
attribute vec4 position;
attribute vec4 colour;
varying vec4 cornerColour;
void main() {
    cornerColour = colour;
    gl_Position = position;
})";

const char* TranslucentFragment = R"(
varying vec4 cornerColour;
void main() {
    gl_FragColor = cornerColour;
})";

const char* LabelVertex = R"(
attribute vec4 position;
varying vec2 uv;
void main() {
    uv = position.zw;
    gl_Position = vec4(position.xy, 0.0, 1.0);
})";

const char* LabelFragment = R"(
uniform sampler2D image;
varying vec2 uv;
void main() {
    gl_FragColor = texture2D(image, uv);
})";

std::unique_ptr<QOpenGLShaderProgram> Program(const char* vertex, const char* fragment) {
    auto program = std::make_unique<QOpenGLShaderProgram>();
    if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, vertex) ||
        !program->addShaderFromSourceCode(QOpenGLShader::Fragment, fragment) || !program->link())
        return nullptr;
    return program;
}

} // namespace

bool TGLRenderer::Initialize() {
    initializeOpenGLFunctions();
    Faces = Program(FacesVertex, FacesFragment);
    Backdrop = Program(BackdropVertex, BackdropFragment);
    Translucent = Program(TranslucentVertex, TranslucentFragment);
    Label = Program(LabelVertex, LabelFragment);
    return Faces && Backdrop && Translucent && Label && Buffer.create();
}

void TGLRenderer::Release() {
    Faces.reset();
    Backdrop.reset();
    Translucent.reset();
    Label.reset();
    Texture.reset();
    LabelTextures.clear();
    Buffer.destroy();
}

void TGLRenderer::Draw(const TDrawList& list, int width, int height, qreal scale) {
    if (!Faces || !Backdrop)
        return;
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    std::map<qint64, std::unique_ptr<QOpenGLTexture>> shownLabels;
    for (const TDrawPass& pass : list) {
        // OpenGL counts rows from the bottom.
        const QRect r(int(pass.Rect.x() * scale), int(pass.Rect.y() * scale), int(pass.Rect.width() * scale),
                      int(pass.Rect.height() * scale));
        const int bottom = height - r.y() - r.height();
        glViewport(r.x(), bottom, r.width(), r.height());
        glScissor(r.x(), bottom, r.width(), r.height());
        if (pass.Clear) {
            glClearColor(pass.Background.x(), pass.Background.y(), pass.Background.z(), 1.0f);
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            if (!pass.BackgroundImage.isNull())
                DrawBackground(pass.BackgroundImage);
        }
        if (!pass.Underlay.empty()) {
            glDisable(GL_DEPTH_TEST);
            DrawBlended(pass.Underlay);
        }
        if (!pass.Vertices.empty())
            DrawFaces(pass.Vertices);
        if (!pass.Overlay.empty()) {
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LEQUAL);
            DrawBlended(pass.Overlay);
        }
        if (!pass.Labels.empty()) {
            DrawLabels(pass.Labels, pass.Rect, scale);
            for (const TDrawLabel& label : pass.Labels)
                if (auto it = LabelTextures.find(label.Image.cacheKey()); it != LabelTextures.end())
                    shownLabels.insert(LabelTextures.extract(it));
        }
    }
    // Textures of labels no longer shown go; those shown stay for the next frame.
    LabelTextures = std::move(shownLabels);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
}

void TGLRenderer::DrawFaces(const std::vector<TDrawVertex>& vertices) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    Faces->bind();
    Buffer.bind();
    Buffer.allocate(vertices.data(), int(vertices.size() * sizeof(TDrawVertex)));
    const int position = Faces->attributeLocation("position");
    const int colour = Faces->attributeLocation("colour");
    Faces->enableAttributeArray(position);
    Faces->enableAttributeArray(colour);
    Faces->setAttributeBuffer(position, GL_FLOAT, offsetof(TDrawVertex, x), 4, sizeof(TDrawVertex));
    Faces->setAttributeBuffer(colour, GL_FLOAT, offsetof(TDrawVertex, r), 3, sizeof(TDrawVertex));
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
    Faces->disableAttributeArray(position);
    Faces->disableAttributeArray(colour);
    Buffer.release();
    Faces->release();
}

// Blended over what is drawn, hiding nothing drawn after; the framebuffer stays opaque, as the
// window composes it.
void TGLRenderer::DrawBlended(const std::vector<TBlendVertex>& vertices) {
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    Translucent->bind();
    Buffer.bind();
    Buffer.allocate(vertices.data(), int(vertices.size() * sizeof(TBlendVertex)));
    const int position = Translucent->attributeLocation("position");
    const int colour = Translucent->attributeLocation("colour");
    Translucent->enableAttributeArray(position);
    Translucent->enableAttributeArray(colour);
    Translucent->setAttributeBuffer(position, GL_FLOAT, offsetof(TBlendVertex, x), 4, sizeof(TBlendVertex));
    Translucent->setAttributeBuffer(colour, GL_FLOAT, offsetof(TBlendVertex, r), 4, sizeof(TBlendVertex));
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
    Translucent->disableAttributeArray(position);
    Translucent->disableAttributeArray(colour);
    Buffer.release();
    Translucent->release();
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// Each label pixel for pixel, its corners on whole device pixels.
void TGLRenderer::DrawLabels(const std::vector<TDrawLabel>& labels, const QRect& pass, qreal scale) {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    Label->bind();
    Label->setUniformValue("image", 0);
    const int position = Label->attributeLocation("position");
    const float w = float(pass.width()), h = float(pass.height());
    for (const TDrawLabel& label : labels) {
        std::unique_ptr<QOpenGLTexture>& texture = LabelTextures[label.Image.cacheKey()];
        if (!texture) {
            texture = std::make_unique<QOpenGLTexture>(label.Image, QOpenGLTexture::DontGenerateMipMaps);
            const QOpenGLTexture::Filter filter = scale == 1.0 ? QOpenGLTexture::Nearest : QOpenGLTexture::Linear;
            texture->setMinificationFilter(filter);
            texture->setMagnificationFilter(filter);
            texture->setWrapMode(QOpenGLTexture::ClampToEdge);
        }
        const float x0 = 2 * label.TopLeft.x() / w - 1, x1 = 2 * (label.TopLeft.x() + label.Image.width()) / w - 1;
        const float y0 = 1 - 2 * label.TopLeft.y() / h, y1 = 1 - 2 * (label.TopLeft.y() + label.Image.height()) / h;
        const GLfloat corners[] = {x0, y0, 0, 0, x1, y0, 1, 0, x0, y1, 0, 1, x1, y1, 1, 1};
        texture->bind(0);
        Buffer.bind();
        Buffer.allocate(corners, sizeof(corners));
        Label->enableAttributeArray(position);
        Label->setAttributeBuffer(position, GL_FLOAT, 0, 4);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        Label->disableAttributeArray(position);
        Buffer.release();
        texture->release();
    }
    Label->release();
    glDisable(GL_BLEND);
}

void TGLRenderer::DrawBackground(const QImage& image) {
    if (!Texture || TextureKey != image.cacheKey()) {
        Texture = std::make_unique<QOpenGLTexture>(image, QOpenGLTexture::DontGenerateMipMaps);
        Texture->setMinificationFilter(QOpenGLTexture::Linear);
        Texture->setMagnificationFilter(QOpenGLTexture::Linear);
        Texture->setWrapMode(QOpenGLTexture::ClampToEdge);
        TextureKey = image.cacheKey();
    }
    static const GLfloat corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    Backdrop->bind();
    Texture->bind(0);
    Backdrop->setUniformValue("image", 0);
    const int position = Backdrop->attributeLocation("position");
    Buffer.bind();
    Buffer.allocate(corners, sizeof(corners));
    Backdrop->enableAttributeArray(position);
    Backdrop->setAttributeBuffer(position, GL_FLOAT, 0, 2);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    Backdrop->disableAttributeArray(position);
    Buffer.release();
    Texture->release();
    Backdrop->release();
    glDepthMask(GL_TRUE);
}
