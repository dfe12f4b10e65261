/*
 * Turns frame trees, triangles, lines and labels into clip-space vertices and images queued in the
 * device's pending passes; nothing is drawn here. Clear starts a pass with the background of the
 * camera's scene, and the other drawing calls add to the newest pass while its rectangle is this
 * viewport's, so Clear comes first in a frame. Lighting and the removal of back faces are done
 * here, face by face, in scene coordinates. The projection is worked out afresh in each call, so a
 * new camera, field or plane affects what is added later and leaves queued vertices as they are.
 */
#include "platform/rm/IDirect3DRMViewport2.h"

#include <QVector2D>
#include <algorithm>
#include <cmath>

#include "platform/rm/IDirect3DRMDevice3.h"
#include "platform/rm/IDirect3DRMFrame3.h"
#include "platform/rm/IDirect3DRMLight.h"
#include "platform/rm/IDirect3DRMTexture3.h"
#include "platform/rm/LabelImage.h"

namespace {

struct TLighting {
    QVector3D Ambient;
    std::vector<std::pair<QVector3D, QVector3D>> Directional; // direction of travel, colour
};

// Sums the lights of the whole tree under frame. Ambient colours add up without a cap, a
// directional light takes the z column of its frame's world matrix as its direction, and point and
// spot lights add nothing.
void GatherLights(const IDirect3DRMFrame3* frame, TLighting& lighting) {
    for (const IDirect3DRMLight* light : frame->GetLights()) {
        const D3DVECTOR c = light->GetColorRGB();
        const QVector3D colour(c.x, c.y, c.z);
        if (light->GetType() == D3DRMLIGHT_AMBIENT)
            lighting.Ambient += colour;
        else if (light->GetType() == D3DRMLIGHT_DIRECTIONAL)
            lighting.Directional.emplace_back(frame->World().column(2).toVector3D().normalized(), colour);
    }
    for (const IDirect3DRMFrame3* child : frame->GetChildren())
        GatherLights(child, lighting);
}

struct TScene {
    QMatrix4x4 Projection;
    QVector3D Eye;
    TLighting Lighting;
    bool Lit;
    std::vector<TDrawVertex>* Out;
};

// Multiplies each frame's transform onto its parent's on the way down, so parentWorld must not
// already include the frame's own.
void DrawTree(const IDirect3DRMFrame3* frame, const QMatrix4x4& parentWorld, const TScene& scene) {
    const QMatrix4x4 world = parentWorld * frame->GetTransform();
    for (const TMesh& mesh : frame->GetMeshes()) {
        for (size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
            QVector3D p[3];
            for (int k = 0; k < 3; ++k)
                p[k] = world.map(mesh.Positions[mesh.Indices[i + k]]);
            // Clockwise corners seen from the front: in left-handed axes this normal faces the viewer.
            const QVector3D normal = QVector3D::crossProduct(p[1] - p[0], p[2] - p[0]).normalized();
            // A face without area has a null normal and is dropped; so is one seen edge-on or from
            // behind.
            if (normal.isNull() || QVector3D::dotProduct(normal, p[0] - scene.Eye) >= 0)
                continue;
            QVector3D colour = mesh.Diffuse;
            if (scene.Lit) {
                QVector3D light = scene.Lighting.Ambient;
                // The direction is the way the light travels, hence the minus: light going (0, -1,
                // 0) onto a normal (0, 1, 0) counts in full, while a face turned away gets 0
                // instead of losing light.
                for (const auto& [direction, lightColour] : scene.Lighting.Directional)
                    light += lightColour * std::max(0.0f, -QVector3D::dotProduct(normal, direction));
                colour = mesh.Emissive + mesh.Diffuse * light;
            }
            for (int k = 0; k < 3; ++k) {
                const QVector4D clip = scene.Projection * QVector4D(p[k], 1);
                scene.Out->push_back({clip.x(), clip.y(), clip.z(), clip.w(), std::min(colour.x(), 1.0f),
                                      std::min(colour.y(), 1.0f), std::min(colour.z(), 1.0f)});
            }
        }
    }
    for (const IDirect3DRMFrame3* child : frame->GetChildren())
        DrawTree(child, world, scene);
}

TBlendVertex Blend(const QVector4D& clip, const TColourA& c) {
    return {clip.x(), clip.y(), clip.z(), clip.w(), c.r, c.g, c.b, c.a};
}

TColourA Mix(const TColourA& a, const TColourA& b, float f) {
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}

// Cuts the segment to the part in front of the near plane (clip z >= -w); false when none is.
bool InFront(QVector4D& p0, TColourA& c0, QVector4D& p1, TColourA& c1) {
    // Signed distances from the near plane in clip units. With d0 = -1 and d1 = 3, f is 0.25 and
    // the first end moves a quarter of the way, to distance 0; its colour moves by the same share.
    // The signs differ in either cut, so the divisor is not 0.
    const float d0 = p0.z() + p0.w(), d1 = p1.z() + p1.w();
    if (d0 < 0 && d1 < 0)
        return false;
    if (d0 < 0) {
        const float f = d0 / (d0 - d1);
        p0 += (p1 - p0) * f;
        c0 = Mix(c0, c1, f);
    } else if (d1 < 0) {
        const float f = d1 / (d1 - d0);
        p1 += (p0 - p1) * f;
        c1 = Mix(c1, c0, f);
    }
    // AddLines divides by both w next, so neither may be 0 or negative.
    return p0.w() > 0 && p1.w() > 0;
}

} // namespace

IDirect3DRMViewport2::IDirect3DRMViewport2(IDirect3DRM3* rm, IDirect3DRMDevice3* device, IDirect3DRMFrame3* camera,
                                           int x, int y, int w, int h)
    : IDirect3DRMObject(rm), pDevice(device), pCamera(camera), X(x), Y(y), Width(w), Height(h) {
    pDevice->AddRef();
    pCamera->AddRef();
}

IDirect3DRMViewport2::~IDirect3DRMViewport2() {
    pCamera->Release();
    pDevice->Release();
}

void* IDirect3DRMViewport2::Interface(REFIID iid) {
    return iid == IID_IDirect3DRMViewport2 ? this : nullptr;
}

HRESULT IDirect3DRMViewport2::SetCamera(IDirect3DRMFrame3* camera) {
    if (!camera)
        return D3DRMERR_BADOBJECT;
    // Counted before the old one is released: if the same camera is passed again, its count cannot
    // touch zero in between.
    camera->AddRef();
    pCamera->Release();
    pCamera = camera;
    return D3DRM_OK;
}

HRESULT IDirect3DRMViewport2::SetFront(D3DVALUE front) {
    // The negated test refuses NaN too. Front stays below Back because Projection divides by their
    // difference, so the order of calls matters: from 1 and 100 to 200 and 500, SetBack must come
    // first.
    if (!(front > 0) || front >= Back)
        return D3DRMERR_BADVALUE;
    Front = front;
    return D3DRM_OK;
}

HRESULT IDirect3DRMViewport2::SetBack(D3DVALUE back) {
    if (!(back > Front))
        return D3DRMERR_BADVALUE;
    Back = back;
    return D3DRM_OK;
}

HRESULT IDirect3DRMViewport2::SetField(D3DVALUE field) {
    if (!(field > 0))
        return D3DRMERR_BADVALUE;
    Field = field;
    return D3DRM_OK;
}

QMatrix4x4 IDirect3DRMViewport2::Projection() const {
    // With a field of 0.53, 800 x 600 pixels give half sizes 0.53 and 0.3975; 1200 x 400 is wider
    // than two to one, so the height is fixed at 0.265 and the width grows to 0.795. At exactly
    // two to one both ways agree.
    float halfWidth = Field;
    float halfHeight = Field * Height / Width;
    if (Width >= 2 * Height) {
        halfHeight = Field / 2;
        halfWidth = halfHeight * Width / Height;
    }
    // Camera axes are left-handed like the scene's, with z the distance in front: x and y go
    // straight to the screen's right and up, z to OpenGL depth from -1 (front) to 1 (back).
    const QMatrix4x4 perspective(1 / halfWidth, 0, 0, 0, 0, 1 / halfHeight, 0, 0, 0, 0, (Back + Front) / (Back - Front),
                                 -2 * Back * Front / (Back - Front), 0, 0, 1, 0);
    // The inverse brings scene points into camera axes, where w becomes the distance in front.
    // With planes 1 and 100, a point at distance 1 gets z = -1, w = 1, and one at 100 gets z =
    // 100, w = 100.
    return perspective * pCamera->World().inverted();
}

// Gives the newest pass if its rectangle matches, otherwise a new one. Callers finish with the
// reference before asking for another pass, as the list may grow then.
TDrawPass& IDirect3DRMViewport2::Pass(bool clear) {
    TDrawList& list = pDevice->Pending();
    const QRect rect(X, Y, Width, Height);
    if (clear || list.empty() || list.back().Rect != rect) {
        list.emplace_back();
        list.back().Rect = rect;
    }
    return list.back();
}

HRESULT IDirect3DRMViewport2::Clear(DWORD flags) {
    // Either bit is enough, since a pass has a single clear flag; with neither, no pass is
    // started.
    if (!(flags & D3DRMCLEAR_ALL))
        return D3DRM_OK;
    TDrawPass& pass = Pass(true);
    pass.Clear = true;
    const IDirect3DRMFrame3* scene = pCamera->GetRoot();
    pass.Background = scene->GetBackgroundColor();
    if (const IDirect3DRMTexture3* image = scene->GetBackgroundImage())
        pass.BackgroundImage = image->GetImage();
    return D3DRM_OK;
}

HRESULT IDirect3DRMViewport2::Render(IDirect3DRMFrame3* frame) {
    if (!frame)
        return D3DRMERR_BADOBJECT;
    // Out points into the current pass, which holds because nothing in the walk below asks for
    // another pass.
    TScene scene{Projection(), pCamera->World().column(3).toVector3D(), {},
                 pDevice->GetQuality() != D3DRMRENDER_UNLITFLAT, &Pass(false).Vertices};
    // Gathered from the root, not from frame, so a part of the scene drawn alone keeps the light
    // of the whole.
    GatherLights(pCamera->GetRoot(), scene.Lighting);
    const IDirect3DRMFrame3* parent = frame->GetParentFrame();
    DrawTree(frame, parent ? parent->World() : QMatrix4x4(), scene);
    return D3DRM_OK;
}

HRESULT IDirect3DRMViewport2::Transform(D3DRMVECTOR4D* dst, const D3DVECTOR* src) {
    if (!dst || !src)
        return D3DRMERR_BADVALUE;
    const QVector4D clip = Projection() * QVector4D(src->x, src->y, src->z, 1);
    // Behind the camera w is negative and the call still succeeds, so callers must check w before
    // dividing. For Width 800, X 10, clip x 0 and w 2, dst->x is 820, which is pixel 410.
    const float w = clip.w();
    // Homogeneous pixels: divided by w they are the pixel and the depth.
    dst->x = (clip.x() + w) * 0.5f * Width + X * w;
    // Clip y grows upwards and pixel rows downwards, hence the subtraction.
    dst->y = (w - clip.y()) * 0.5f * Height + Y * w;
    dst->z = (clip.z() + w) * 0.5f;
    dst->w = w;
    return D3DRM_OK;
}

HRESULT IDirect3DRMViewport2::AddUnderlay(const std::vector<TSceneVertex>& corners) {
    if (corners.size() % 3)
        return D3DRMERR_BADVALUE;
    const QMatrix4x4 projection = Projection();
    std::vector<TBlendVertex>& out = Pass(false).Underlay;
    for (const TSceneVertex& v : corners)
        out.push_back(Blend(projection * QVector4D(v.Position.x, v.Position.y, v.Position.z, 1), v.Colour));
    return D3DRM_OK;
}

// Each line is a quad of its width on the screen, whatever its depth.
HRESULT IDirect3DRMViewport2::AddLines(const std::vector<TSceneVertex>& ends, D3DVALUE width) {
    if (ends.size() % 2 || !(width > 0))
        return D3DRMERR_BADVALUE;
    const QMatrix4x4 projection = Projection();
    std::vector<TBlendVertex>& out = Pass(false).Overlay;
    for (size_t i = 0; i < ends.size(); i += 2) {
        const D3DVECTOR& a = ends[i].Position;
        const D3DVECTOR& b = ends[i + 1].Position;
        QVector4D p0 = projection * QVector4D(a.x, a.y, a.z, 1), p1 = projection * QVector4D(b.x, b.y, b.z, 1);
        TColourA c0 = ends[i].Colour, c1 = ends[i + 1].Colour;
        if (!InFront(p0, c0, p1, c1))
            continue;
        // Along the line and across it in pixels, then back to normalised device units.
        const QVector2D along((p1.x() / p1.w() - p0.x() / p0.w()) * Width, (p1.y() / p1.w() - p0.y() / p0.w()) * Height);
        if (along.lengthSquared() < 1e-12f)
            continue;
        const QVector2D across = QVector2D(-along.y(), along.x()).normalized() * (width / 2);
        const QVector4D n(across.x() * 2 / Width, across.y() * 2 / Height, 0, 0);
        const TBlendVertex q[4] = {Blend(p0 - n * p0.w(), c0), Blend(p0 + n * p0.w(), c0), Blend(p1 - n * p1.w(), c1),
                                   Blend(p1 + n * p1.w(), c1)};
        out.insert(out.end(), {q[0], q[1], q[2], q[2], q[1], q[3]});
    }
    return D3DRM_OK;
}

HRESULT IDirect3DRMViewport2::AddLabel(const D3DVECTOR& at, const char* text, const TColourA& colour, int pixelSize,
                                      int dx, int dy) {
    if (!text || pixelSize <= 0)
        return D3DRMERR_BADVALUE;
    D3DRMVECTOR4D p;
    Transform(&p, &at);
    // Drops points outside the front and back planes; the sides of the view are not tested.
    if (!(p.w > 0) || p.z < 0 || p.z > p.w)
        return D3DRM_OK;
    QImage image = LabelImage(text, colour, pixelSize);
    // Transform counts pixels from the device's corner, labels from the pass's, so X and Y come
    // off again.
    QRect place(int(std::lround(p.x / p.w)) - X + dx, int(std::lround(p.y / p.w)) - Y + dy - image.height() / 2,
                image.width(), image.height());
    // None hides another: a label over one already placed goes on to its right.
    std::vector<TDrawLabel>& labels = Pass(false).Labels;
    // A move can land on a label checked earlier, so the scan repeats until nothing moves. It ends
    // because each move goes further right past one of finitely many labels.
    for (bool moved = true; moved;) {
        moved = false;
        for (const TDrawLabel& other : labels)
            if (const QRect r(other.TopLeft, other.Image.size()); r.intersects(place)) {
                place.moveLeft(r.right() + 1);
                moved = true;
            }
    }
    labels.push_back({place.topLeft(), std::move(image)});
    return D3DRM_OK;
}
