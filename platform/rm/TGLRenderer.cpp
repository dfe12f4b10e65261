/*
 * Turns a draw list into OpenGL calls, one pass after the other. Initialize builds the shader
 * programs and one vertex buffer; Draw then confines each pass to its rectangle, clears it if
 * asked, and draws background, underlay, faces, overlay and labels in that order. The geometry of
 * every step goes through DrawArrays, which refills the shared buffer for each call. Depth and
 * blend state carries over from one step to the next, so the order of the steps matters. Textures
 * are cached by image key, so an unchanged image is not uploaded for each frame.
 */
#include "platform/rm/TGLRenderer.h"

namespace {

// Corners arrive in clip coordinates, so no matrix is applied; the colour is interpolated between
// the three corners.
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

// The texture coordinate is derived from the position: the top left corner (-1, 1) gives (0, 0)
// and the bottom right (1, -1) gives (1, 1).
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

// The colour leaves without its opacity multiplied in; the blend factors of DrawBlended do that.
const char* TranslucentFragment = R"(
varying vec4 cornerColour;
void main() {
    gl_FragColor = cornerColour;
})";

// Position and texture coordinate share one attribute: xy is the corner in clip coordinates, zw
// the point of the image.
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

// Null when a shader does not compile or the link fails, which Initialize reports as false.
std::unique_ptr<QOpenGLShaderProgram> Program(const char* vertex, const char* fragment) {
    auto program = std::make_unique<QOpenGLShaderProgram>();
    if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, vertex) ||
        !program->addShaderFromSourceCode(QOpenGLShader::Fragment, fragment) || !program->link())
        return nullptr;
    return program;
}

std::unique_ptr<QOpenGLTexture> NewTexture(const QImage& image, QOpenGLTexture::Filter filter) {
    auto texture = std::make_unique<QOpenGLTexture>(image, QOpenGLTexture::DontGenerateMipMaps);
    texture->setMinificationFilter(filter);
    texture->setMagnificationFilter(filter);
    // With repeat, a linear filter would mix the opposite edge of the image into its border
    // pixels.
    texture->setWrapMode(QOpenGLTexture::ClampToEdge);
    return texture;
}

} // namespace

bool TGLRenderer::Initialize() {
    initializeOpenGLFunctions();
    Faces = Program(FacesVertex, FacesFragment);
    Backdrop = Program(BackdropVertex, BackdropFragment);
    Translucent = Program(TranslucentVertex, TranslucentFragment);
    Label = Program(LabelVertex, LabelFragment);
    // The buffer is created only once all four programs were built.
    return Faces && Backdrop && Translucent && Label && Buffer.create();
}

// Draw does nothing after this, as it returns when Faces is null.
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
        // With a framebuffer 900 high and a scale of 1.5, a pass at y 100 of height 200 becomes y
        // 150, height 300, so its bottom is 900 - 150 - 300 = 450.
        const int bottom = height - r.y() - r.height();
        glViewport(r.x(), bottom, r.width(), r.height());
        glScissor(r.x(), bottom, r.width(), r.height());
        if (pass.Clear) {
            glClearColor(pass.Background.x(), pass.Background.y(), pass.Background.z(), 1.0f);
            // glClear obeys the depth mask: with it off, the old depths would stay and hide new
            // faces. It obeys the scissor too, which keeps the other passes' pixels.
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            if (!pass.BackgroundImage.isNull())
                DrawBackground(pass.BackgroundImage);
        }
        if (!pass.Underlay.empty()) {
            // With the test off, depth is neither compared nor written, so the faces drawn next
            // cover the underlay wherever they fall.
            glDisable(GL_DEPTH_TEST);
            DrawBlended(pass.Underlay);
        }
        if (!pass.Vertices.empty())
            DrawFaces(pass.Vertices);
        if (!pass.Overlay.empty()) {
            glEnable(GL_DEPTH_TEST);
            // Equal depth passes too, so a decoration at the very depth of a face is still drawn.
            glDepthFunc(GL_LEQUAL);
            DrawBlended(pass.Overlay);
        }
        if (!pass.Labels.empty()) {
            DrawLabels(pass.Labels, pass.Rect, scale);
            // The map node moves with its texture, without a new upload. An image used by two
            // labels of the pass moves at the first; the second finds nothing and is skipped.
            for (const TDrawLabel& label : pass.Labels)
                if (auto it = LabelTextures.find(label.Image.cacheKey()); it != LabelTextures.end())
                    shownLabels.insert(LabelTextures.extract(it));
        }
    }
    // Textures of labels no longer shown go; those shown stay for the next frame.
    LabelTextures = std::move(shownLabels);
    // Left on, the scissor would confine later clears and draws in this context to the last pass.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
}

void TGLRenderer::DrawFaces(const std::vector<TDrawVertex>& vertices) {
    glEnable(GL_DEPTH_TEST);
    // Of two faces at equal depth, the one drawn first stays.
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    Faces->bind();
    // A vertex is seven floats, 28 bytes: the position from byte 0, the colour from byte 16.
    DrawArrays(*Faces, GL_TRIANGLES, vertices.data(), int(vertices.size()), sizeof(TDrawVertex),
               {{Faces->attributeLocation("position"), offsetof(TDrawVertex, x), 4},
                {Faces->attributeLocation("colour"), offsetof(TDrawVertex, r), 3}});
    Faces->release();
}

// Blended over what is drawn, hiding nothing drawn after; the framebuffer stays opaque, as the
// window composes it.
void TGLRenderer::DrawBlended(const std::vector<TBlendVertex>& vertices) {
    // The caller chooses the depth test, off for the underlay and on for the overlay; only depth
    // writes are stopped here.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // A colour of 1.0 at opacity 0.25 over 0.4 gives 0.25 + 0.75 * 0.4 = 0.55; the alpha factors
    // keep the destination's alpha.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    Translucent->bind();
    DrawArrays(*Translucent, GL_TRIANGLES, vertices.data(), int(vertices.size()), sizeof(TBlendVertex),
               {{Translucent->attributeLocation("position"), offsetof(TBlendVertex, x), 4},
                {Translucent->attributeLocation("colour"), offsetof(TBlendVertex, r), 4}});
    Translucent->release();
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// Each label pixel for pixel, its corners on whole device pixels.
void TGLRenderer::DrawLabels(const std::vector<TDrawLabel>& labels, const QRect& pass, qreal scale) {
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // The image is premultiplied, so its colour is added whole; multiplying by alpha again would
    // darken soft edges.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    Label->bind();
    Label->setUniformValue("image", 0);
    const int position = Label->attributeLocation("position");
    const float w = float(pass.width()), h = float(pass.height());
    for (const TDrawLabel& label : labels) {
        std::unique_ptr<QOpenGLTexture>& texture = LabelTextures[label.Image.cacheKey()];
        if (!texture)
            texture =
                NewTexture(label.Image, scale == 1.0 ? QOpenGLTexture::Nearest : QOpenGLTexture::Linear);
        // Positions are relative to the pass, before scaling. In a pass 200 wide, a label at x 50
        // and 20 wide spans 2 * 50 / 200 - 1 = -0.5 to -0.3; y is negated, as clip coordinates
        // grow upwards.
        const float x0 = 2 * label.TopLeft.x() / w - 1, x1 = 2 * (label.TopLeft.x() + label.Image.width()) / w - 1;
        const float y0 = 1 - 2 * label.TopLeft.y() / h, y1 = 1 - 2 * (label.TopLeft.y() + label.Image.height()) / h;
        const GLfloat corners[] = {x0, y0, 0, 0, x1, y0, 1, 0, x0, y1, 0, 1, x1, y1, 1, 1};
        texture->bind(0);
        DrawArrays(*Label, GL_TRIANGLE_STRIP, corners, 4, 4 * sizeof(GLfloat), {{position, 0, 4}});
        texture->release();
    }
    Label->release();
    glDisable(GL_BLEND);
}

void TGLRenderer::DrawBackground(const QImage& image) {
    // The cache key changes when the image's pixels are modified, so an edited image is uploaded
    // anew. One background is kept at a time.
    if (!Texture || TextureKey != image.cacheKey()) {
        Texture = NewTexture(image, QOpenGLTexture::Linear);
        TextureKey = image.cacheKey();
    }
    // The strip covers the whole viewport, so the image is stretched to the pass whatever its
    // proportions.
    static const GLfloat corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    Backdrop->bind();
    Texture->bind(0);
    Backdrop->setUniformValue("image", 0);
    DrawArrays(*Backdrop, GL_TRIANGLE_STRIP, corners, 4, 2 * sizeof(GLfloat),
               {{Backdrop->attributeLocation("position"), 0, 2}});
    Texture->release();
    Backdrop->release();
    // Faces and the next pass's clear need depth writes on again.
    glDepthMask(GL_TRUE);
}

void TGLRenderer::DrawArrays(QOpenGLShaderProgram& program, GLenum mode, const void* data, int count,
                             int stride, std::initializer_list<TAttribute> attributes) {
    Buffer.bind();
    // The data is copied into the buffer, replacing the previous draw's, so the caller's array
    // need not outlive the call.
    Buffer.allocate(data, count * stride);
    for (const TAttribute& attribute : attributes) {
        program.enableAttributeArray(attribute.Location);
        // The offset counts from the start of the bound buffer, so the buffer must stay bound
        // until here, and the program must have been bound by the caller.
        program.setAttributeBuffer(attribute.Location, GL_FLOAT, attribute.Offset, attribute.Floats, stride);
    }
    glDrawArrays(mode, 0, count);
    // An array left enabled would still be fetched by later draws whose program does not use it.
    for (const TAttribute& attribute : attributes)
        program.disableAttributeArray(attribute.Location);
    Buffer.release();
}
