#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "RmFixture.h"
#include "platform/rm/IDirect3DRMInterpolator.h"

namespace {

// One interpolator moving one model frame, keys recorded through its frame interface.
class RmInterpolator : public RmFixture {
protected:
    void SetUp() override {
        RmFixture::SetUp();
        ASSERT_EQ(pRM->CreateObject(CLSID_CDirect3DRMFrameInterpolator, nullptr, IID_IDirect3DRMInterpolator,
                                    reinterpret_cast<void**>(&pInterp)),
                  D3DRM_OK);
        ASSERT_EQ(pInterp->QueryInterface(IID_IDirect3DRMFrame3, reinterpret_cast<void**>(&pKeys)), S_OK);
        // The interpolator keeps its frame interface alive.
        pKeys->Release();
        pModel = NewFrame(pRoot);
        ASSERT_EQ(pInterp->AttachObject(pModel), D3DRM_OK);
    }
    void TearDown() override {
        // pKeys needs no release here: SetUp already gave its reference back.
        pInterp->Release();
        pModel->Release();
        RmFixture::TearDown();
    }

    // The index must be set first: it is the time under which the pose is stored.
    void Position(float t, float x, float y, float z) {
        pInterp->SetIndex(t);
        ASSERT_EQ(pKeys->SetPosition(pRoot, x, y, z), D3DRM_OK);
    }
    // The direction stays +z and only up turns, in the x-y plane: 0 degrees gives up (0, 1, 0), 90
    // gives (1, 0, 0).
    void Heading(float t, float degrees) {
        const float a = degrees * 3.14159265f / 180;
        pInterp->SetIndex(t);
        ASSERT_EQ(pKeys->SetOrientation(pRoot, 0, 0, 1, std::sin(a), std::cos(a), 0), D3DRM_OK);
    }
    // Reads pModel, so a test that attaches another frame must read that frame itself.
    D3DVECTOR At(float t) {
        EXPECT_EQ(pInterp->Interpolate(t, nullptr, D3DRMINTERPOLATION_OPEN | D3DRMINTERPOLATION_LINEAR), D3DRM_OK);
        D3DVECTOR pos;
        pModel->GetPosition(pRoot, &pos);
        return pos;
    }
    // The model's heading in degrees, and its z axis.
    float HeadingAt(float t, D3DVECTOR* dir = nullptr) {
        At(t);
        D3DVECTOR z, y;
        pModel->GetOrientation(pRoot, &z, &y);
        if (dir)
            *dir = z;
        // The inverse of Heading: up (1, 0, 0) gives atan2(1, 0), or 90 degrees. Results run from
        // -180 to 180.
        return std::atan2(y.x, y.y) * 180 / 3.14159265f;
    }

    IDirect3DRMInterpolator* pInterp = nullptr;
    IDirect3DRMFrame3* pKeys = nullptr;
    IDirect3DRMFrame3* pModel = nullptr;
};

TEST_F(RmInterpolator, PositionIsLinearBetweenKeysAndHeldOutside) {
    Position(100, 0, 0, 0);
    Position(300, 40, -20, 10);
    Position(200, 20, 30, 0); // recorded out of order
    // Half way between the keys at 100 and 200. The key recorded last must count as the neighbour;
    // going straight from 100 to 300 would give (10, -5, 2.5) here.
    ExpectVector(At(150), 10, 15, 0);
    ExpectVector(At(250), 30, 5, 5);
    ExpectVector(At(200), 20, 30, 0);
    ExpectVector(At(0), 0, 0, 0);
    ExpectVector(At(-50), 0, 0, 0);
    ExpectVector(At(1000), 40, -20, 10);
}

TEST_F(RmInterpolator, PositionPathGivesBothEndsAndTheKeysBetweenAsInterpolated) {
    Position(0, 0, 0, 0);
    Position(100, 10, 0, 0);
    Position(200, 10, 20, 0);
    struct Case {
        float from, to;
        std::vector<float> times;
    };
    for (const Case& c : {Case{50, 150, {50, 100, 150}}, Case{-50, 20, {-50, 0, 20}}, Case{100, 100, {100}},
                          Case{100, 200, {100, 200}}, Case{250, 300, {250, 300}}, Case{150, 100, {}}}) {
        SCOPED_TRACE(c.from);
        const auto path = pInterp->PositionPath(c.from, c.to);
        ASSERT_EQ(path.size(), c.times.size());
        for (size_t i = 0; i < path.size(); ++i) {
            EXPECT_FLOAT_EQ(path[i].first, c.times[i]);
            const D3DVECTOR at = At(c.times[i]);
            ExpectVector(path[i].second, at.x, at.y, at.z);
        }
    }
    IDirect3DRMInterpolator* empty = nullptr;
    ASSERT_EQ(pRM->CreateObject(CLSID_CDirect3DRMFrameInterpolator, nullptr, IID_IDirect3DRMInterpolator,
                                reinterpret_cast<void**>(&empty)),
              D3DRM_OK);
    EXPECT_TRUE(empty->PositionPath(0, 100).empty());
    empty->Release();
}

TEST_F(RmInterpolator, OrientationTurnsTheShorterWay) {
    struct TCase {
        float From, To, Half;
    };
    // From 170 to -170 is 20 degrees across the back, so half way is 180. From 0 to 270 the short
    // way is -90, so half way is -45.
    const TCase cases[] = {
        {0, 90, 45},     // a quarter turn, half way
        {170, -170, 180}, // across the back, not through 0
        {-45, 45, 0},
        {0, 270, -45}, // 270 to the right is 90 to the left
    };
    // Each case keyed in a time window of its own.
    float t = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.From);
        Heading(t, c.From);
        Heading(t + 100, c.To);
        D3DVECTOR dir;
        const float half = HeadingAt(t + 50, &dir);
        t += 1000;
        // The remainder folds whole turns away, so that -180 and 180 count as the same heading.
        EXPECT_NEAR(std::remainder(half - c.Half, 360.0f), 0, 0.01f);
        ExpectVector(dir, 0, 0, 1); // turning in the plane of the sail
    }
}

// Between keys half a turn apart, as near one way round as the other, the turn goes on the way
// the keys on either side turn; keys less than half a turn apart still turn the shorter way.
TEST_F(RmInterpolator, HalfTurnsGoTheWayTheNeighbouringKeysTurn) {
    struct TCase {
        const char* Name;
        std::vector<float> Headings; // keyed 100 apart
        float At, Heading;
    };
    const TCase cases[] = {
        {"on from the turn before", {0, 90, 270}, 125, 135},
        {"on from the turn before, the other way", {0, -90, -270}, 125, -135},
        {"into the turn after", {0, 0, 180, 270}, 150, 90},
        {"into the turn after, the other way", {0, 0, -180, -270}, 150, -90},
        {"not half a turn: the shorter way back", {0, 90, -80}, 150, 5},
    };
    // Each case keyed in a time window of its own.
    float t = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        for (size_t i = 0; i < c.Headings.size(); ++i)
            Heading(t + 100 * static_cast<float>(i), c.Headings[i]);
        D3DVECTOR dir;
        EXPECT_NEAR(std::remainder(HeadingAt(t + c.At, &dir) - c.Heading, 360.0f), 0, 0.01f);
        ExpectVector(dir, 0, 0, 1);
        t += 1000;
    }
}

TEST_F(RmInterpolator, OrientationIsHeldBeforeTheFirstAndAfterTheLastKey) {
    Heading(10, 30);
    Heading(20, 60);
    EXPECT_NEAR(HeadingAt(0), 30, 0.01f);
    EXPECT_NEAR(HeadingAt(500), 60, 0.01f);
    // A key at a time already keyed replaces it.
    Heading(20, 90);
    EXPECT_NEAR(HeadingAt(20), 90, 0.01f);
    // Three recordings, two keys: 10 and 20.
    EXPECT_EQ(pInterp->GetOrientationKeys().size(), 2u);
}

TEST_F(RmInterpolator, TheTwoTracksAreIndependent) {
    Position(0, 0, 0, 0);
    Position(100, 100, 0, 0);
    Heading(30, 0);
    Heading(40, 90);
    // Time 35 is 35 hundredths of the way through the position keys but half way through the
    // heading keys.
    ExpectVector(At(35), 35, 0, 0);
    EXPECT_NEAR(HeadingAt(35), 45, 0.01f);
    EXPECT_EQ(pInterp->GetPositionKeys().size(), 2u);
    EXPECT_EQ(pInterp->GetOrientationKeys().size(), 2u);
}

TEST_F(RmInterpolator, ModelUnderAMovedParentGetsTheKeyedScenePose) {
    IDirect3DRMFrame3* parent = NewFrame(pRoot);
    parent->SetPosition(pRoot, 7, 8, 9);
    // The parent is both moved and turned, so a keyed pose wrongly taken as relative to it would
    // show in the position and in the axes.
    parent->SetOrientation(pRoot, 1, 0, 0, 0, 1, 0);
    IDirect3DRMFrame3* model = NewFrame(parent);
    pInterp->AttachObject(model);
    Position(0, 1, 2, 3);
    Heading(0, 90);
    // Called only to move the attached model; the position it returns is pModel's.
    At(0);
    D3DVECTOR pos, dir, up;
    model->GetPosition(pRoot, &pos);
    model->GetOrientation(pRoot, &dir, &up);
    ExpectVector(pos, 1, 2, 3);
    ExpectVector(dir, 0, 0, 1);
    ExpectVector(up, 1, 0, 0);
    model->Release();
    parent->Release();
}

// The check reads tracks through a cursor, without moving frames: to the bit what the frames give,
// times in order or not, on keys, between them and outside, with axes along the scene's (zeros of
// either sign) and half turns.
TEST_F(RmInterpolator, PoseUnderTheRootIsWhatTheFramesRead) {
    IDirect3DRMInterpolator::TCursor cursor;
    D3DVECTOR pos, dir, up;
    EXPECT_FALSE(pInterp->PoseUnderRoot(0, cursor, &pos, &dir, &up));
    Position(0, -0.0f, 0, 5);
    EXPECT_FALSE(pInterp->PoseUnderRoot(0, cursor, &pos, &dir, &up));
    Position(100, 40, -20.5f, 10);
    Position(130, 40, -20.5f, -0.0f);
    Position(250, -3, 1e-3f, 7);
    const float headings[] = {0, 90, 270, 270, -45, 180};
    for (int i = 0; i < 6; ++i)
        Heading(static_cast<float>(20 + 50 * i), headings[i]);
    std::vector<float> times;
    for (float t = -10; t <= 300; t += 2)
        times.push_back(t);
    for (float t : {250.0f, 20.0f, 137.5f, 0.0f, 299.0f, 70.0f, 70.0f, -1.0f})
        times.push_back(t);
    const auto bits = [](const D3DVECTOR& v) {
        return std::vector<uint32_t>{std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y),
                                     std::bit_cast<uint32_t>(v.z)};
    };
    for (float t : times) {
        SCOPED_TRACE(t);
        ASSERT_TRUE(pInterp->PoseUnderRoot(t, cursor, &pos, &dir, &up));
        D3DVECTOR framePos, frameDir, frameUp;
        framePos = At(t);
        pModel->GetOrientation(pRoot, &frameDir, &frameUp);
        EXPECT_EQ(bits(pos), bits(framePos));
        EXPECT_EQ(bits(dir), bits(frameDir));
        EXPECT_EQ(bits(up), bits(frameUp));
    }
}

TEST_F(RmInterpolator, RefusesWhatItCannotDo) {
    EXPECT_EQ(pInterp->Interpolate(0, nullptr, D3DRMINTERPOLATION_CLOSED | D3DRMINTERPOLATION_LINEAR),
              D3DRMERR_BADVALUE);
    pInterp->SetIndex(5);
    EXPECT_EQ(pKeys->SetOrientation(pRoot, 0, 0, 0, 0, 1, 0), D3DRMERR_BADVALUE);
    // The refused orientation must not leave a key behind at time 5.
    EXPECT_TRUE(pInterp->GetOrientationKeys().empty());
    EXPECT_EQ(pInterp->AttachObject(nullptr), D3DRMERR_BADOBJECT);
    void* other = nullptr;
    EXPECT_EQ(pRM->CreateObject(GUID{999}, nullptr, IID_IDirect3DRMInterpolator, &other), D3DRMERR_BADOBJECT);
}

} // namespace
