/*
 * Gives kite tests a small scene with real interpolators, so that they can check both the keys a
 * kite records and the pose played back from them. SetUp ties each kite to its own interpolator
 * and attaches a model frame to it; the kite writes keys, Positions and Orientations read them,
 * and Pose interpolates and reads the model. Refusal messages reach the sheet installed as
 * pFenDes0 and are read through Statut. The free functions look up keys and compare vectors and
 * orientations within a tolerance.
 */
#pragma once

#include <gtest/gtest.h>

#include <QQuaternion>
#include <QVector3D>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "demo3d/CV.h"
#include "demo3d/TD3DDemo.h"
#include "demo3d/Globals.h"
#include "platform/rm/IDirect3DRM3.h"
#include "platform/rm/IDirect3DRMFrame3.h"
#include "platform/rm/IDirect3DRMInterpolator.h"
#include "tests/demo3d/FeuilleDemoEssai.h"

// Kite builders bound to real interpolators of a scene root, each moving a model frame, and an
// sheet 1 that receives the builders' refusals.
class CVFixture : public ::testing::Test {
protected:
    // Two kites, so that a test can show that one kite's keys leave the other's model alone.
    static constexpr int NbKites = 2;

    // A failed ASSERT only leaves this function, with the later pointers still null; TearDown
    // tests them for that reason.
    void SetUp() override {
        pFenDes0 = &Feuille;
        IDirect3DRM* first = nullptr;
        ASSERT_EQ(Direct3DRMCreate(&first), D3DRM_OK);
        ASSERT_EQ(first->QueryInterface(IID_IDirect3DRM3, reinterpret_cast<void**>(&pRM)), S_OK);
        // QueryInterface took a reference of its own, so the first interface is given back here.
        first->Release();
        ASSERT_EQ(pRM->CreateFrame(nullptr, &pRoot), D3DRM_OK);
        // The global world frame is borrowed for the test; the former one is kept to be put back.
        AncienMonde = _lpD3DRMF3World;
        _lpD3DRMF3World = pRoot;
        for (int i = 0; i < NbKites; ++i) {
            ASSERT_EQ(pRM->CreateObject(CLSID_CDirect3DRMFrameInterpolator, nullptr,
                                        IID_IDirect3DRMInterpolator, reinterpret_cast<void**>(&pInterp[i])),
                      D3DRM_OK);
            // The same interpolator seen through its frame interface: what is set on that frame is
            // recorded as keys.
            IDirect3DRMFrame3* cles = nullptr;
            ASSERT_EQ(pInterp[i]->QueryInterface(IID_IDirect3DRMFrame3, reinterpret_cast<void**>(&cles)),
                      S_OK);
            Kites[i].Trajectoire(pInterp[i], cles);
            // Drops the reference obtained here; pInterp keeps the object alive until TearDown.
            cles->Release();
            ASSERT_EQ(pRM->CreateFrame(pRoot, &pModele[i]), D3DRM_OK);
            ASSERT_EQ(pInterp[i]->AttachObject(pModele[i]), D3DRM_OK);
        }
    }
    // Table-driven tests also call this between cases, followed by SetUp, to start again with
    // empty tracks.
    void TearDown() override {
        for (int i = 0; i < NbKites; ++i) {
            if (pInterp[i])
                pInterp[i]->Release();
            if (pModele[i])
                pModele[i]->Release();
        }
        // Restored before the root is released, so the global does not point to a released frame.
        _lpD3DRMF3World = AncienMonde;
        if (pRoot)
            pRoot->Release();
        if (pRM)
            pRM->Release();
        pFenDes0 = nullptr;
    }

    std::string Statut() const { return Feuille.Statut(); }

    const std::map<float, QVector3D>& Positions(int kite = 0) const {
        return pInterp[kite]->GetPositionKeys();
    }
    const std::map<float, QQuaternion>& Orientations(int kite = 0) const {
        return pInterp[kite]->GetOrientationKeys();
    }
    // The model of the kite posed at time t.
    void Pose(float t, D3DVECTOR* pos, D3DVECTOR* dir = nullptr, D3DVECTOR* nez = nullptr, int kite = 0) {
        // The open mode holds the first and last keys outside their range instead of wrapping
        // round.
        ASSERT_EQ(pInterp[kite]->Interpolate(t, nullptr, D3DRMINTERPOLATION_OPEN | D3DRMINTERPOLATION_LINEAR),
                  D3DRM_OK);
        pModele[kite]->GetPosition(pRoot, pos);
        // Both axes are read into locals, so a caller may leave out either one.
        D3DVECTOR d, n;
        pModele[kite]->GetOrientation(pRoot, &d, &n);
        if (dir)
            *dir = d;
        if (nez)
            *nez = n;
    }

    TFeuilleDemoEssai Feuille;
    IDirect3DRM3* pRM = nullptr;
    IDirect3DRMFrame3* pRoot = nullptr;
    IDirect3DRMFrame3* AncienMonde = nullptr;
    IDirect3DRMInterpolator* pInterp[NbKites] = {};
    IDirect3DRMFrame3* pModele[NbKites] = {};
    CV Kites[NbKites];
};

// The times of recorded keys, in order.
template <typename Value> std::vector<float> Temps(const std::map<float, Value>& cles) {
    // The map is sorted by time, so the result is ascending and can be compared directly with a
    // list.
    std::vector<float> temps;
    for (const auto& [t, v] : cles)
        temps.push_back(t);
    return temps;
}

// The key recorded at time t (within rounding), or null.
template <typename Value> const Value* Cle(const std::map<float, Value>& cles, float t) {
    // Searches with a tolerance because computed times, such as multiples of 50/11, need not equal
    // the expected float. The pointer leads into the map and is valid only as long as that key
    // stays there.
    for (const auto& [temps, v] : cles)
        if (std::fabs(temps - t) < 1e-3f)
            return &v;
    return nullptr;
}

inline constexpr float Deg = 3.14159265f / 180.0f;

// The nose at heading a degrees in the plane of the flight area.
inline QVector3D Cap(float a) {
    // Headings grow from +y towards +x: Cap(0) is (0, 1, 0), Cap(90) is (1, 0, 0) and Cap(-90) is
    // (-1, 0, 0).
    return {std::sin(a * Deg), std::cos(a * Deg), 0.0f};
}

// A recorded orientation whose z axis is along dir and y axis along nose (both given square).
inline ::testing::AssertionResult EstOrientation(const QQuaternion& q, QVector3D dir, QVector3D nez) {
    // Two axes are enough to fix a rotation, and comparing rotated axes accepts q and -q alike.
    // The expected vectors are normalized, so they may be given at any length.
    const QVector3D z = q.rotatedVector({0, 0, 1});
    const QVector3D y = q.rotatedVector({0, 1, 0});
    if ((z - dir.normalized()).length() < 1e-3f && (y - nez.normalized()).length() < 1e-3f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "z (" << z.x() << ", " << z.y() << ", " << z.z() << ") y ("
                                         << y.x() << ", " << y.y() << ", " << y.z() << ")";
}

inline ::testing::AssertionResult EstVecteur(const QVector3D& v, QVector3D attendu, float tolerance = 1e-3f) {
    // Unlike EstOrientation, nothing is normalized here: the length counts as much as the
    // direction.
    if ((v - attendu).length() < tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << v.x() << ", " << v.y() << ", " << v.z() << ")";
}

inline QVector3D Q(const D3DVECTOR& v) {
    return {v.x, v.y, v.z};
}
