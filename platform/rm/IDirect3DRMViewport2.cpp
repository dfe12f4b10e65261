/*
 * Turns frame trees into lit, clip-space triangles and appends them to the device's pending draw
 * list. Clear opens a pass carrying the background, and Render adds vertices to the last pass if
 * it covers the same rectangle. Lights and background come from the root above the camera,
 * whichever frame is rendered. Lighting and the removal of back faces are done here in scene
 * coordinates, before projection.
 */
#include "platform/rm/IDirect3DRMViewport2.h"

#include <algorithm>

#include "platform/rm/IDirect3DRMDevice3.h"
#include "platform/rm/IDirect3DRMFrame3.h"
#include "platform/rm/IDirect3DRMLight.h"
#include "platform/rm/IDirect3DRMTexture3.h"

namespace {

struct TLighting {
    QVector3D Ambient;
    std::vector<std::pair<QVector3D, QVector3D>> Directional; // direction of travel, colour
};

// Ambient lights add up to one colour. A directional light takes its direction from the z axis of
// the frame holding it, so turning that frame turns the light. Lights of other types are left out.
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

// What one Render call shares down the recursion. Out points into a pass of the device's list, so
// that pass must stay in place while DrawTree runs.
struct TScene {
    QMatrix4x4 Projection;
    QVector3D Eye;
    TLighting Lighting;
    bool Lit;
    std::vector<TDrawVertex>* Out;
};

void DrawTree(const IDirect3DRMFrame3* frame, const QMatrix4x4& parentWorld, const TScene& scene) {
    const QMatrix4x4 world = parentWorld * frame->GetTransform();
    for (const TMesh& mesh : frame->GetMeshes()) {
        // One or two leftover indices are ignored: 7 indices give two triangles.
        for (size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
            QVector3D p[3];
            for (int k = 0; k < 3; ++k)
                p[k] = world.map(mesh.Positions[mesh.Indices[i + k]]);
            // Clockwise corners seen from the front: in left-handed axes this normal faces the viewer.
            const QVector3D normal = QVector3D::crossProduct(p[1] - p[0], p[2] - p[0]).normalized();
            // Skips triangles without area and those seen from behind or edge-on. With the eye at
            // (0,0,-5), a corner at the origin and normal (0,0,-1), the product is -5 and the
            // triangle is drawn.
            if (normal.isNull() || QVector3D::dotProduct(normal, p[0] - scene.Eye) >= 0)
                continue;
            QVector3D colour = mesh.Diffuse;
            if (scene.Lit) {
                QVector3D light = scene.Lighting.Ambient;
                // Light travelling straight against the normal counts fully; light from behind is
                // held at 0, so it cannot darken the face.
                for (const auto& [direction, lightColour] : scene.Lighting.Directional)
                    light += lightColour * std::max(0.0f, -QVector3D::dotProduct(normal, direction));
                colour = mesh.Emissive + mesh.Diffuse * light;
            }
            for (int k = 0; k < 3; ++k) {
                // The vertex keeps its undivided w. Colours are capped because several lights can
                // sum to more than 1.
                const QVector4D clip = scene.Projection * QVector4D(p[k], 1);
                scene.Out->push_back({clip.x(), clip.y(), clip.z(), clip.w(), std::min(colour.x(), 1.0f),
                                      std::min(colour.y(), 1.0f), std::min(colour.z(), 1.0f)});
            }
        }
    }
    for (const IDirect3DRMFrame3* child : frame->GetChildren())
        DrawTree(child, world, scene);
}

} // namespace

// Both device and camera must be non-null, since each is referenced at once and held until
// destruction.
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
    // Counting the new camera first makes it harmless to set the current one again.
    camera->AddRef();
    pCamera->Release();
    pCamera = camera;
    return D3DRM_OK;
}

HRESULT IDirect3DRMViewport2::SetFront(D3DVALUE front) {
    // The negated test also refuses NaN. Moving the range from 1–100 to 150–300 takes SetBack
    // first, because a front of 150 is refused while Back is 100.
    if (!(front > 0) || front >= Back)
        return D3DRMERR_BADVALUE;
    Front = front;
    return D3DRM_OK;
}

HRESULT IDirect3DRMViewport2::SetBack(D3DVALUE back) {
    // Keeping Back above Front keeps the divisor in Projection from being zero.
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
    // Field spans the width until the view is twice as wide as high, then half of it spans the
    // height. At 0.53, 800 × 600 gives halves 0.53 and 0.3975; 1200 × 400 gives 0.795 and 0.265.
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
    // The inverse camera pose applies first, taking scene points into camera axes.
    return perspective * pCamera->World().inverted();
}

TDrawPass& IDirect3DRMViewport2::Pass(bool clear) {
    TDrawList& list = pDevice->Pending();
    const QRect rect(X, Y, Width, Height);
    // Without a clear, drawing continues in the last pass, so several Render calls share one
    // background; another rectangle needs a pass of its own.
    if (clear || list.empty() || list.back().Rect != rect) {
        list.emplace_back();
        list.back().Rect = rect;
    }
    return list.back();
}

HRESULT IDirect3DRMViewport2::Clear(DWORD flags) {
    // Any one of these flags gives the same full clear; with none of them no pass is opened.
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
    TScene scene{Projection(), pCamera->World().column(3).toVector3D(), {},
                 pDevice->GetQuality() != D3DRMRENDER_UNLITFLAT, &Pass(false).Vertices};
    GatherLights(pCamera->GetRoot(), scene.Lighting);
    const IDirect3DRMFrame3* parent = frame->GetParentFrame();
    // DrawTree applies the frame's own transform, so it is handed the parent's pose.
    DrawTree(frame, parent ? parent->World() : QMatrix4x4(), scene);
    return D3DRM_OK;
}

HRESULT IDirect3DRMViewport2::Transform(D3DRMVECTOR4D* dst, const D3DVECTOR* src) {
    if (!dst || !src)
        return D3DRMERR_BADVALUE;
    const QVector4D clip = Projection() * QVector4D(src->x, src->y, src->z, 1);
    const float w = clip.w();
    // Homogeneous pixels: divided by w they are the pixel and the depth.
    dst->x = (clip.x() + w) * 0.5f * Width + X * w;
    // Pixel rows count downwards, so y is flipped. In an 800 × 600 view at X = Y = 0, a centre
    // point with w = 2 gives x = 800 and y = 600, which divide to (400, 300).
    dst->y = (w - clip.y()) * 0.5f * Height + Y * w;
    dst->z = (clip.z() + w) * 0.5f;
    dst->w = w;
    return D3DRM_OK;
}
