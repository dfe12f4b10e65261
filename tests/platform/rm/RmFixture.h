/*
 * Gives each test its own retained-mode object and root frame, and helpers to make frames and
 * compare vectors.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/rm/IDirect3DRM3.h"
#include "platform/rm/IDirect3DRMFrame3.h"

// A retained-mode object with a scene root, released at the end of the test.
class RmFixture : public ::testing::Test {
protected:
    void SetUp() override {
        IDirect3DRM* first = nullptr;
        ASSERT_EQ(Direct3DRMCreate(&first), D3DRM_OK);
        ASSERT_EQ(first->QueryInterface(IID_IDirect3DRM3, reinterpret_cast<void**>(&pRM)), S_OK);
        // QueryInterface took its own reference, so pRM stays valid.
        first->Release();
        ASSERT_EQ(pRM->CreateFrame(nullptr, &pRoot), D3DRM_OK);
    }
    void TearDown() override {
        // Null when SetUp stopped at a failed assertion: gtest runs TearDown even then.
        if (pRoot)
            pRoot->Release();
        if (pRM)
            pRM->Release();
    }

    // The caller owns the returned reference and must release it.
    IDirect3DRMFrame3* NewFrame(IDirect3DRMFrame3* parent) {
        IDirect3DRMFrame3* frame = nullptr;
        EXPECT_EQ(pRM->CreateFrame(parent, &frame), D3DRM_OK);
        return frame;
    }

    IDirect3DRM3* pRM = nullptr;
    IDirect3DRMFrame3* pRoot = nullptr;
};

inline void ExpectVector(const D3DVECTOR& v, float x, float y, float z, float tolerance = 1e-4f) {
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}
