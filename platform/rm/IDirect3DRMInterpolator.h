#pragma once

#include <QQuaternion>
#include <QVector3D>
#include <map>
#include <vector>

#include "platform/rm/IDirect3DRMFrame3.h"

// A frame interpolator: its frame interface (QueryInterface for IDirect3DRMFrame3) records a key
// at the current index for each SetPosition or SetOrientation, on two separate tracks; a key at
// an index already keyed replaces it. Interpolate poses the attached frames at a time.
class IDirect3DRMInterpolator : public IDirect3DRMObject {
public:
    explicit IDirect3DRMInterpolator(IDirect3DRM3* rm);

    HRESULT SetIndex(D3DVALUE index);
    D3DVALUE GetIndex() const { return Index; }
    HRESULT AttachObject(IDirect3DRMObject* object);
    HRESULT DetachObject(IDirect3DRMObject* object);
    // Open linear interpolation: position along a straight line, orientation by the shorter
    // rotation, or between keys half a turn apart the way the keys on either side turn; before
    // the first key and after the last the nearest key holds. With a null target the attached
    // frames are posed. A track without keys leaves that part alone.
    HRESULT Interpolate(D3DVALUE time, IDirect3DRMObject* target, D3DRMINTERPOLATIONOPTIONS options);

    // Where a walk through the tracks left off: the keys at or after the last time asked. Times
    // asked in order move it a key or two at a time instead of searching the tracks. Keys must not
    // be added while a cursor is in use.
    struct TCursor {
        std::map<float, QVector3D>::const_iterator Position;
        std::map<float, QQuaternion>::const_iterator Orientation;
        bool bPlaced = false;
    };
    // Linear interpolation at time through the cursor, read as GetPosition and GetOrientation
    // relative to a root frame left as it was created read a frame attached directly under it,
    // to the bit, without moving any frame. False, and nothing read, while a track has no keys.
    bool PoseUnderRoot(D3DVALUE time, TCursor& cursor, D3DVECTOR* pos, D3DVECTOR* dir, D3DVECTOR* up) const;

    // The positions the attached frames pass through from one time to a later one, as
    // Interpolate gives them: both ends and every key between, each with its time; empty
    // without position keys.
    std::vector<std::pair<D3DVALUE, D3DVECTOR>> PositionPath(D3DVALUE from, D3DVALUE to) const;

    // The recorded tracks, in scene coordinates.
    const std::map<float, QVector3D>& GetPositionKeys() const { return PositionKeys; }
    const std::map<float, QQuaternion>& GetOrientationKeys() const { return OrientationKeys; }
    const std::vector<IDirect3DRMFrame3*>& GetAttached() const { return Attached; }
    // Both tracks become source's (a copy of a scene).
    void CopyKeys(const IDirect3DRMInterpolator& source);

protected:
    ~IDirect3DRMInterpolator() override;
    void* Interface(REFIID iid) override;

private:
    // The frame interface: counted with the interpolator, records keys instead of moving.
    class TKeyFrame : public IDirect3DRMFrame3 {
    public:
        explicit TKeyFrame(IDirect3DRMInterpolator& owner) : IDirect3DRMFrame3(nullptr), Owner(owner) {}
        ~TKeyFrame() override = default;
        ULONG AddRef() override { return Owner.AddRef(); }
        ULONG Release() override { return Owner.Release(); }
        HRESULT QueryInterface(REFIID iid, void** ppv) override { return Owner.QueryInterface(iid, ppv); }
        HRESULT SetPosition(IDirect3DRMFrame3* ref, D3DVALUE x, D3DVALUE y, D3DVALUE z) override;
        HRESULT SetOrientation(IDirect3DRMFrame3* ref, D3DVALUE dx, D3DVALUE dy, D3DVALUE dz, D3DVALUE ux,
                               D3DVALUE uy, D3DVALUE uz) override;

    private:
        IDirect3DRMInterpolator& Owner;
    };

    D3DVALUE Index = 0;
    std::map<float, QVector3D> PositionKeys;
    std::map<float, QQuaternion> OrientationKeys;
    std::vector<IDirect3DRMFrame3*> Attached;
    TKeyFrame KeyFrame;
};
