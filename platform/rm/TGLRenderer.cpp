/*
 * Turns a draw list into OpenGL calls, pass by pass: each pass sets its own viewport and scissor,
 * clears and paints its backdrop if asked, then draws its triangles over that. One vertex buffer
 * serves both the backdrop and the triangles, so each draw uploads its data just before using it.
 * Initialize has to succeed before anything can be drawn, and the background texture is kept from
 * one frame to the next until another image comes.
 */
#include "platform/rm/TGLRenderer.h"

namespace {

// Corners arrive already in clip coordinates, so they pass through unchanged; the division by w
// and the clipping are left to OpenGL.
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

// The corner (-1, 1), top left on screen, gets uv (0, 0), the start of the image's first row; (1,
// -1) gets (1, 1).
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

std::unique_ptr<QOpenGLShaderProgram> Program(const char* vertex, const char* fragment) {
    auto program = std::make_unique<QOpenGLShaderProgram>();
    // Stops at the first step that fails and answers null, which Initialize reports as false.
    if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, vertex) ||
        !program->addShaderFromSourceCode(QOpenGLShader::Fragment, fragment) || !program->link())
        return nullptr;
    return program;
}

} // namespace

bool TGLRenderer::Initialize() {
    // Resolves the OpenGL entry points for the current context; the gl calls in Draw depend on it.
    initializeOpenGLFunctions();
    Faces = Program(FacesVertex, FacesFragment);
    Backdrop = Program(BackdropVertex, BackdropFragment);
    return Faces && Backdrop && Buffer.create();
}

// The context must be current, since these objects free OpenGL names. Afterwards the null programs
// make Draw return at once.
void TGLRenderer::Release() {
    Faces.reset();
    Backdrop.reset();
    Texture.reset();
    Buffer.destroy();
}

void TGLRenderer::Draw(const TDrawList& list, int width, int height, qreal scale) {
    if (!Faces || !Backdrop)
        return;
    glEnable(GL_SCISSOR_TEST);
    // Both windings are drawn: nothing here drops a triangle for facing away.
    glDisable(GL_CULL_FACE);
    for (const TDrawPass& pass : list) {
        // OpenGL counts rows from the bottom.
        const QRect r(int(pass.Rect.x() * scale), int(pass.Rect.y() * scale), int(pass.Rect.width() * scale),
                      int(pass.Rect.height() * scale));
        // With height 300, scale 2 and a rectangle at y 10, 100 high, r starts at row 20 and is
        // 200 high, so bottom is 300 - 20 - 200 = 80.
        const int bottom = height - r.y() - r.height();
        glViewport(r.x(), bottom, r.width(), r.height());
        // glClear ignores the viewport; the scissor is what keeps a pass from clearing its
        // neighbours.
        glScissor(r.x(), bottom, r.width(), r.height());
        if (pass.Clear) {
            glClearColor(pass.Background.x(), pass.Background.y(), pass.Background.z(), 1.0f);
            // glClear leaves the depth buffer alone while depth writes are off, so they are turned
            // on first.
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            if (!pass.BackgroundImage.isNull())
                DrawBackground(pass.BackgroundImage);
        }
        if (pass.Vertices.empty())
            continue;
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
        Faces->bind();
        Buffer.bind();
        Buffer.allocate(pass.Vertices.data(), int(pass.Vertices.size() * sizeof(TDrawVertex)));
        const int position = Faces->attributeLocation("position");
        const int colour = Faces->attributeLocation("colour");
        Faces->enableAttributeArray(position);
        Faces->enableAttributeArray(colour);
        Faces->setAttributeBuffer(position, GL_FLOAT, offsetof(TDrawVertex, x), 4, sizeof(TDrawVertex));
        Faces->setAttributeBuffer(colour, GL_FLOAT, offsetof(TDrawVertex, r), 3, sizeof(TDrawVertex));
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(pass.Vertices.size()));
        Faces->disableAttributeArray(position);
        Faces->disableAttributeArray(colour);
        Buffer.release();
        Faces->release();
    }
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
}

void TGLRenderer::DrawBackground(const QImage& image) {
    // The cache key changes when the image's pixels do, so an unchanged background is uploaded
    // only once.
    if (!Texture || TextureKey != image.cacheKey()) {
        Texture = std::make_unique<QOpenGLTexture>(image, QOpenGLTexture::DontGenerateMipMaps);
        Texture->setMinificationFilter(QOpenGLTexture::Linear);
        Texture->setMagnificationFilter(QOpenGLTexture::Linear);
        Texture->setWrapMode(QOpenGLTexture::ClampToEdge);
        TextureKey = image.cacheKey();
    }
    static const GLfloat corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    // The backdrop neither tests nor writes depth, so the triangles drawn next are compared with
    // the cleared depth alone and cover it.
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
