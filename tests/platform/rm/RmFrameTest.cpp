/*
 * Checks how frames hold their pose and their place in the tree. Poses are set and read against a
 * chosen reference frame, so the tests write in one frame's axes and read in another's. The rest
 * covers reference counts, interface queries and the names of result codes.
 */
#include <cmath>

#include "RmFixture.h"

namespace {

using RmFrame = RmFixture;

// Vectors given to SetOrientation, and the perpendicular unit pair GetOrientation must return.
struct TOrientationCase {
    D3DVECTOR Dir, Up;
    D3DVECTOR ExpectedDir, ExpectedUp;
};

TEST_F(RmFrame, OrientationIsMadeOrthonormalWithZAlongTheDirection) {
    const float s = std::sqrt(0.5f);
    // Last case worked out: the direction becomes (s, 0, s) with s = 0.7071. Up (1, 1, 0) loses
    // its part along it, (0.5, 0, 0.5), which leaves (0.5, 1, -0.5); divided by its length 1.2247,
    // that is (0.4082, 0.8165, -0.4082).
    const TOrientationCase cases[] = {
        {{0, 0, 1}, {0, 1, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 0, 5}, {0, 3, 0}, {0, 0, 1}, {0, 1, 0}},            // lengths do not matter
        {{0, 0, 1}, {0, 1, 1}, {0, 0, 1}, {0, 1, 0}},            // up is squared to the direction
        {{0.24f, 0, 0.97f}, {0, 1, 0}, {0.2402f, 0, 0.9707f}, {0, 1, 0}},
        {{0, 1, 0}, {-0.5f, 0, 1}, {0, 1, 0}, {-0.4472f, 0, 0.8944f}},
        {{1, 0, 1}, {1, 1, 0}, {s, 0, s}, {0.4082f, 0.8165f, -0.4082f}},
    };
    IDirect3DRMFrame3* frame = NewFrame(pRoot);
    for (const TOrientationCase& c : cases) {
        ASSERT_EQ(frame->SetOrientation(pRoot, c.Dir.x, c.Dir.y, c.Dir.z, c.Up.x, c.Up.y, c.Up.z), D3DRM_OK);
        D3DVECTOR dir, up;
        ASSERT_EQ(frame->GetOrientation(pRoot, &dir, &up), D3DRM_OK);
        ExpectVector(dir, c.ExpectedDir.x, c.ExpectedDir.y, c.ExpectedDir.z);
        ExpectVector(up, c.ExpectedUp.x, c.ExpectedUp.y, c.ExpectedUp.z);
    }
    frame->Release();
}

TEST_F(RmFrame, DegenerateOrientationIsRefusedAndKeepsThePose) {
    IDirect3DRMFrame3* frame = NewFrame(pRoot);
    // A known pose, which the refused calls below must leave as it is.
    frame->SetOrientation(pRoot, 1, 0, 0, 0, 1, 0);
    EXPECT_EQ(frame->SetOrientation(pRoot, 0, 0, 0, 0, 1, 0), D3DRMERR_BADVALUE);
    // Up lies along the direction: nothing is left of it once squared, so no pose can be made.
    EXPECT_EQ(frame->SetOrientation(pRoot, 0, 2, 0, 0, 1, 0), D3DRMERR_BADVALUE);
    D3DVECTOR dir, up;
    frame->GetOrientation(pRoot, &dir, &up);
    ExpectVector(dir, 1, 0, 0);
    ExpectVector(up, 0, 1, 0);
    frame->Release();
}

TEST_F(RmFrame, PoseIsRelativeToTheReferenceFrame) {
    // A parent turned a quarter about y (its z along +x) and moved; the child is placed in
    // scene coordinates, then read back in the parent's.
    IDirect3DRMFrame3* parent = NewFrame(pRoot);
    parent->SetPosition(pRoot, 10, 0, 0);
    parent->SetOrientation(pRoot, 1, 0, 0, 0, 1, 0);
    IDirect3DRMFrame3* child = NewFrame(parent);
    child->SetPosition(pRoot, 10, 5, 3);
    child->SetOrientation(pRoot, 0, 0, 1, 0, 1, 0);

    D3DVECTOR pos, dir, up;
    child->GetPosition(pRoot, &pos);
    ExpectVector(pos, 10, 5, 3);
    child->GetPosition(nullptr, &pos); // null: the parent
    // The child is (0, 5, 3) from the parent in scene axes. The parent's x axis points along the
    // scene's -z, so 3 along z reads as -3 along x.
    ExpectVector(pos, -3, 5, 0);
    child->GetOrientation(parent, &dir, &up);
    ExpectVector(dir, -1, 0, 0);
    ExpectVector(up, 0, 1, 0);

    // Moving the parent carries the child.
    parent->SetPosition(pRoot, 0, 0, 0);
    child->GetPosition(pRoot, &pos);
    // The offset (0, 5, 3) is kept and now starts from the origin.
    ExpectVector(pos, 0, 5, 3);
    child->Release();
    parent->Release();
}

TEST_F(RmFrame, ChildrenLiveWithTheirParentAndInterfacesShareOneCount) {
    IDirect3DRMFrame3* child = NewFrame(pRoot);
    EXPECT_EQ(child->AddRef(), 3u); // ours, the root's, this one
    child->Release();
    IDirect3DRMFrame3* parent = nullptr;
    ASSERT_EQ(child->GetParent(&parent), D3DRM_OK);
    EXPECT_EQ(parent, pRoot);
    parent->Release();

    void* asFrame = nullptr;
    EXPECT_EQ(child->QueryInterface(IID_IDirect3DRMFrame3, &asFrame), S_OK);
    EXPECT_EQ(asFrame, child);
    // Gives back the reference QueryInterface added; asFrame is the same object, so either pointer
    // would do.
    child->Release();
    // Starts non-null, so the check below proves that a refused query clears the pointer.
    void* asLight = reinterpret_cast<void*>(1);
    EXPECT_EQ(child->QueryInterface(IID_IDirect3DRMLight, &asLight), E_NOINTERFACE);
    EXPECT_EQ(asLight, nullptr);
    EXPECT_EQ(pRoot->AddChild(pRoot), D3DRMERR_BADOBJECT);

    // A new frame starts at its parent's origin.
    child->SetPosition(pRoot, 4, 5, 6);
    IDirect3DRMFrame3* grandChild = NewFrame(child);
    D3DVECTOR pos;
    grandChild->GetPosition(pRoot, &pos);
    ExpectVector(pos, 4, 5, 6);
    grandChild->Release();
    child->Release();
}

TEST(RmResults, NamesTheCodes) {
    EXPECT_STREQ(ResultName(D3DRMERR_FILENOTFOUND), "D3DRMERR_FILENOTFOUND");
    EXPECT_STREQ(ResultName(S_FALSE), "S_FALSE");
    EXPECT_EQ(ResultName(12345), nullptr);
}

} // namespace
