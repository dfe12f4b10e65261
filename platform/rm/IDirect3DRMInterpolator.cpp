#include "platform/rm/IDirect3DRMInterpolator.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The first key at or after time, from a key near it.
template <typename Value>
typename std::map<float, Value>::const_iterator LowerBoundFrom(const std::map<float, Value>& keys, float time,
                                                              typename std::map<float, Value>::const_iterator b) {
    while (b != keys.end() && b->first < time)
        ++b;
    while (b != keys.begin() && !(std::prev(b)->first < time))
        --b;
    return b;
}

// The keys on either side of time; both the same key outside the track. With a hint, the search
// starts from it and leaves it at the key found.
template <typename Value>
bool Surrounding(const std::map<float, Value>& keys, float time, typename std::map<float, Value>::const_iterator& a,
                 typename std::map<float, Value>::const_iterator& b, float& fraction,
                 typename std::map<float, Value>::const_iterator* hint = nullptr) {
    if (keys.empty())
        return false;
    b = hint ? (*hint = LowerBoundFrom(keys, time, *hint)) : keys.lower_bound(time);
    if (b == keys.end()) {
        a = b = std::prev(keys.end());
    } else if (b == keys.begin() || b->first == time) {
        a = b;
    } else {
        a = std::prev(b);
    }
    fraction = a == b ? 0.0f : (time - a->first) / (b->first - a->first);
    return true;
}

// Below this a quaternion's part is rounding: two orientation keys whose dot product is smaller
// are half a turn apart, and keys on either side that turn less do not turn.
constexpr float Arrondi = 1e-4f;

// The turn from orientation a to orientation b, the shorter way.
QQuaternion Tour(const QQuaternion& a, const QQuaternion& b) {
    const QQuaternion r = b * a.conjugated();
    return r.scalar() < 0 ? -r : r;
}

// The orientation at fraction f from key a to key b, by the shorter rotation. Keys half a turn
// apart are as near one way round as the other: the turn then goes the way the keys on either
// side turn, so that a tumble keyed in several steps keeps turning one way; where they do not
// turn, the shorter rotation as rounding gives it.
QQuaternion Oriente(const std::map<float, QQuaternion>& keys, std::map<float, QQuaternion>::const_iterator a,
                    std::map<float, QQuaternion>::const_iterator b, float f) {
    const float d = QQuaternion::dotProduct(a->second, b->second);
    if (a == b || std::fabs(d) >= Arrondi)
        return QQuaternion::slerp(a->second, b->second, f);
    QVector3D voisins;
    if (a != keys.begin())
        voisins += Tour(std::prev(a)->second, a->second).vector();
    if (std::next(b) != keys.end())
        voisins += Tour(b->second, std::next(b)->second).vector();
    // Towards b the turn is half a turn about the vector part of b a*, towards -b about its opposite.
    const float sens = QVector3D::dotProduct((b->second * a->second.conjugated()).vector(), voisins);
    if (std::fabs(sens) < Arrondi)
        return QQuaternion::slerp(a->second, b->second, f);
    const QQuaternion vers = sens > 0 ? b->second : -b->second;
    const float angle = std::acos(std::clamp(sens > 0 ? d : -d, -1.0f, 1.0f));
    return (a->second * (std::sin((1 - f) * angle) / std::sin(angle)) +
            vers * (std::sin(f * angle) / std::sin(angle)))
        .normalized();
}

// A column of a matrix multiplied on the left by the identity, as QMatrix4x4's general product
// gives it: each entry plus the others times zero, in the product's order. Only the sign of a
// zero and a number that is none (spread to the whole column) can change.
QVector4D TimesIdentity(const QVector4D& v) {
    const float x = v.x(), y = v.y(), z = v.z(), w = v.w();
    return {1.0f * x + 0.0f * y + 0.0f * z + 0.0f * w, 0.0f * x + 1.0f * y + 0.0f * z + 0.0f * w,
            0.0f * x + 0.0f * y + 1.0f * z + 0.0f * w, 0.0f * x + 0.0f * y + 0.0f * z + 1.0f * w};
}

D3DVECTOR ToVector(const QVector3D& v) {
    return {v.x(), v.y(), v.z()};
}

// The halfway point goes to the later key.
template <typename Value>
Value Pick(const typename std::map<float, Value>::const_iterator& a,
           const typename std::map<float, Value>::const_iterator& b, float fraction) {
    return fraction < 0.5f ? a->second : b->second;
}

} // namespace

// KeyFrame forwards its counting to this object, so it lives and dies as a member and is not
// deleted on its own.
IDirect3DRMInterpolator::IDirect3DRMInterpolator(IDirect3DRM3* rm) : IDirect3DRMObject(rm), KeyFrame(*this) {}

IDirect3DRMInterpolator::~IDirect3DRMInterpolator() {
    for (IDirect3DRMFrame3* frame : Attached)
        frame->Release();
}

void* IDirect3DRMInterpolator::Interface(REFIID iid) {
    if (iid == IID_IDirect3DRMInterpolator)
        return this;
    if (iid == IID_IDirect3DRMFrame3)
        return &KeyFrame;
    return nullptr;
}

HRESULT IDirect3DRMInterpolator::SetIndex(D3DVALUE index) {
    Index = index;
    return D3DRM_OK;
}

void IDirect3DRMInterpolator::CopyKeys(const IDirect3DRMInterpolator& source) {
    PositionKeys = source.PositionKeys;
    OrientationKeys = source.OrientationKeys;
}

HRESULT IDirect3DRMInterpolator::AttachObject(IDirect3DRMObject* object) {
    auto* frame = dynamic_cast<IDirect3DRMFrame3*>(object);
    // A null or non-frame object fails the cast. The key frame is refused because a reference to
    // it counts on this interpolator, which would then keep itself alive.
    if (!frame || frame == &KeyFrame)
        return D3DRMERR_BADOBJECT;
    // Attaching twice takes no second reference, so one DetachObject undoes it.
    if (std::find(Attached.begin(), Attached.end(), frame) != Attached.end())
        return D3DRM_OK;
    frame->AddRef();
    Attached.push_back(frame);
    return D3DRM_OK;
}

HRESULT IDirect3DRMInterpolator::DetachObject(IDirect3DRMObject* object) {
    const auto it = std::find(Attached.begin(), Attached.end(), dynamic_cast<IDirect3DRMFrame3*>(object));
    if (it == Attached.end())
        return D3DRMERR_BADOBJECT;
    IDirect3DRMFrame3* frame = *it;
    Attached.erase(it);
    frame->Release();
    return D3DRM_OK;
}

HRESULT IDirect3DRMInterpolator::Interpolate(D3DVALUE time, IDirect3DRMObject* target,
                                             D3DRMINTERPOLATIONOPTIONS options) {
    if (options & (D3DRMINTERPOLATION_CLOSED | D3DRMINTERPOLATION_SPLINE))
        return D3DRMERR_BADVALUE;
    std::vector<IDirect3DRMFrame3*> frames = Attached;
    if (target) {
        auto* frame = dynamic_cast<IDirect3DRMFrame3*>(target);
        if (!frame)
            return D3DRMERR_BADOBJECT;
        frames = {frame};
    }
    const bool nearest = (options & D3DRMINTERPOLATION_NEAREST) && !(options & D3DRMINTERPOLATION_LINEAR);

    std::map<float, QVector3D>::const_iterator pa, pb;
    float pf = 0;
    if (Surrounding(PositionKeys, time, pa, pb, pf)) {
        const QVector3D pos = nearest ? Pick<QVector3D>(pa, pb, pf) : pa->second + (pb->second - pa->second) * pf;
        for (IDirect3DRMFrame3* frame : frames)
            frame->SetWorldPosition(pos);
    }
    std::map<float, QQuaternion>::const_iterator oa, ob;
    float of = 0;
    if (Surrounding(OrientationKeys, time, oa, ob, of)) {
        const QQuaternion q = nearest ? Pick<QQuaternion>(oa, ob, of) : Oriente(OrientationKeys, oa, ob, of);
        for (IDirect3DRMFrame3* frame : frames)
            frame->SetWorldRotation(q.toRotationMatrix());
    }
    return D3DRM_OK;
}

bool IDirect3DRMInterpolator::PoseUnderRoot(D3DVALUE time, TCursor& cursor, D3DVECTOR* pos, D3DVECTOR* dir,
                                            D3DVECTOR* up) const {
    if (PositionKeys.empty() || OrientationKeys.empty())
        return false;
    if (!cursor.bPlaced) {
        cursor.Position = PositionKeys.begin();
        cursor.Orientation = OrientationKeys.begin();
        cursor.bPlaced = true;
    }
    std::map<float, QVector3D>::const_iterator pa, pb;
    float pf = 0;
    Surrounding(PositionKeys, time, pa, pb, pf, &cursor.Position);
    std::map<float, QQuaternion>::const_iterator oa, ob;
    float of = 0;
    Surrounding(OrientationKeys, time, oa, ob, of, &cursor.Orientation);
    // Interpolate sets the frame's translation and rotation below the root's identity; the
    // frame's world is the root's times its own, and GetOrientation multiplies that by the root's
    // inverse, the identity again: one product for the position, three for the axes.
    const QVector3D p = pa->second + (pb->second - pa->second) * pf;
    *pos = ToVector(TimesIdentity(QVector4D(p, 1)).toVector3D());
    const QMatrix3x3 r = Oriente(OrientationKeys, oa, ob, of).toRotationMatrix();
    const auto axis = [&r](int j) {
        QVector4D c(r(0, j), r(1, j), r(2, j), 0);
        for (int n = 0; n < 3; ++n)
            c = TimesIdentity(c);
        return ToVector(c.toVector3D().normalized());
    };
    *dir = axis(2);
    *up = axis(1);
    return true;
}

std::vector<std::pair<D3DVALUE, D3DVECTOR>> IDirect3DRMInterpolator::PositionPath(D3DVALUE from, D3DVALUE to) const {
    std::vector<std::pair<D3DVALUE, D3DVECTOR>> path;
    const auto add = [&path](float time, const QVector3D& p) { path.push_back({time, {p.x(), p.y(), p.z()}}); };
    const auto at = [this](float time) {
        std::map<float, QVector3D>::const_iterator a, b;
        float f = 0;
        Surrounding(PositionKeys, time, a, b, f);
        return a->second + (b->second - a->second) * f;
    };
    if (PositionKeys.empty() || !(from <= to))
        return path;
    add(from, at(from));
    for (auto it = PositionKeys.upper_bound(from); it != PositionKeys.end() && it->first < to; ++it)
        add(it->first, it->second);
    if (to > from)
        add(to, at(to));
    return path;
}

HRESULT IDirect3DRMInterpolator::TKeyFrame::SetPosition(IDirect3DRMFrame3* ref, D3DVALUE x, D3DVALUE y,
                                                        D3DVALUE z) {
    // The reference is resolved now, so moving ref later leaves the key where it was recorded.
    Owner.PositionKeys[Owner.Index] = ReferenceWorld(ref, this).map(QVector3D(x, y, z));
    return D3DRM_OK;
}

HRESULT IDirect3DRMInterpolator::TKeyFrame::SetOrientation(IDirect3DRMFrame3* ref, D3DVALUE dx, D3DVALUE dy,
                                                           D3DVALUE dz, D3DVALUE ux, D3DVALUE uy, D3DVALUE uz) {
    QMatrix3x3 basis;
    // Refused vectors leave the orientation track unchanged.
    if (!OrthonormalBasis({dx, dy, dz}, {ux, uy, uz}, basis))
        return D3DRMERR_BADVALUE;
    const QMatrix4x4 world = ReferenceWorld(ref, this) * QMatrix4x4(basis);
    Owner.OrientationKeys[Owner.Index] = QQuaternion::fromRotationMatrix(RotationPart(world));
    return D3DRM_OK;
}
