/*
 * Draws a small kite scene through the Direct3D retained-mode layer and checks the pixels that
 * come out. The fixture builds the camera, sun and backdrop before each test; a test that draws
 * then needs a device and a viewport, loads a kite under the root, renders and grabs the frame.
 * Expected places are not written as pixel numbers but mostly come from the viewport's own
 * transform, and a scaled copy of the backdrop tells covered pixels from bare ones. Tests that
 * need OpenGL are skipped where no device can be made.
 */
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QWidget>
#include <cmath>

#include "RmFixture.h"
#include "platform/owl/TWindow.h"
#include "platform/rm/IDirect3DRMDevice3.h"
#include "platform/rm/IDirect3DRMLight.h"
#include "platform/rm/IDirect3DRMTexture3.h"
#include "platform/rm/IDirect3DRMViewport2.h"
#include "platform/rm/IDirectDraw.h"

namespace {

// The demonstration's scene: camera at (0, 54, -215) looking along +z, a white sun shining
// along (-0.7, 0, 0.7), the cloud backdrop, drawn at 800 × 400.
class RmRender : public RmFixture {
protected:
    void SetUp() override {
        RmFixture::SetUp();
        pCamera = NewFrame(pRoot);
        pCamera->SetPosition(pRoot, 0, 54, -215);
        pCamera->SetOrientation(pRoot, 0, 0, 1, 0, 1, 0);
        IDirect3DRMLight* sun = nullptr;
        pRM->CreateLightRGB(D3DRMLIGHT_DIRECTIONAL, 1, 1, 1, &sun);
        IDirect3DRMFrame3* sunFrame = NewFrame(pRoot);
        sunFrame->SetOrientation(pRoot, -0.7f, 0, 0.7f, 0, 1, 0);
        sunFrame->AddLight(sun);
        // The local references to the light and its frame are dropped once both are attached; from
        // here the scene keeps them alive.
        sun->Release();
        sunFrame->Release();
        IDirect3DRMTexture3* clouds = nullptr;
        ASSERT_EQ(pRM->LoadTexture("Nuages.bmp", &clouds), D3DRM_OK);
        pRoot->SetSceneBackgroundImage(clouds);
        // Scaled to the size of the drawn frame, so that the same pixel coordinates can be read in
        // both images. The image is taken before the texture is released.
        Backdrop = clouds->GetImage().scaled(Width, Height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        clouds->Release();
    }
    // The viewport goes before the device it was made on, and both before the camera. The null
    // checks cover tests that made no device, or that released it themselves and cleared the
    // pointers.
    void TearDown() override {
        if (pViewport)
            pViewport->Release();
        if (pDevice)
            pDevice->Release();
        pCamera->Release();
        RmFixture::TearDown();
    }

    // False (and the test skipped) without OpenGL: run under xvfb-run.
    bool MakeDevice() {
        if (pRM->CreateOffscreenDevice(Width, Height, &pDevice) != D3DRM_OK)
            return false;
        EXPECT_EQ(pRM->CreateViewport(pDevice, pCamera, 0, 0, Width, Height, &pViewport), D3DRM_OK);
        // Measured from the camera, not the origin: with the camera at z = -215, the back plane
        // lies at z = 185.
        pViewport->SetBack(400);
        pDevice->SetQuality(D3DRMRENDER_FLAT);
        return true;
    }
    // Loads the file under the root, finds the kite's frame by name and moves it to (x, y, 0). The
    // pointer returned is borrowed: the caller must not release it, and it is good only while the
    // scene holds the frame.
    IDirect3DRMFrame3* LoadKite(const char* file, const char* frameName, float x, float y) {
        // EXPECT rather than ASSERT here and in the other helpers that return a value: gtest's
        // fatal checks only compile in functions returning void.
        EXPECT_EQ(pRoot->Load(file, nullptr, D3DRMLOAD_FROMFILE | D3DRMLOAD_FIRST), D3DRM_OK);
        IDirect3DRMObject* object = nullptr;
        EXPECT_EQ(pRM->GetNamedObject(frameName, &object), D3DRM_OK);
        auto* kite = dynamic_cast<IDirect3DRMFrame3*>(object);
        kite->SetPosition(pRoot, x, y, 0);
        kite->Release();
        return kite;
    }
    // One whole frame, in the order the layer needs: clear, render, update, then read back. The
    // fixed pixel format lets two frames be compared with == and read alike.
    QImage Draw() {
        EXPECT_EQ(pViewport->Clear(D3DRMCLEAR_ALL), D3DRM_OK);
        EXPECT_EQ(pViewport->Render(pRoot), D3DRM_OK);
        EXPECT_EQ(pDevice->Update(), D3DRM_OK);
        return pDevice->GrabImage().convertToFormat(QImage::Format_RGB32);
    }
    // Pixel where a scene point falls, for use after the viewport exists. The transform gives
    // homogeneous coordinates, so x and y are divided by w, then cut to whole pixels. Callers pass
    // only points in front of the camera (z above -215).
    QPoint Project(float x, float y, float z) {
        D3DVECTOR p{x, y, z};
        D3DRMVECTOR4D s;
        pViewport->Transform(&s, &p);
        return QPoint(int(s.x / s.w), int(s.y / s.w));
    }
    // Each channel may differ by up to 11, since the renderer's scaling of the backdrop need not
    // round as Qt's smooth scaling does.
    bool IsBackdrop(const QImage& image, QPoint p) {
        const QColor a = image.pixelColor(p), b = Backdrop.pixelColor(p);
        return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
               std::abs(a.blue() - b.blue()) < 12;
    }

    static constexpr int Width = 800;
    static constexpr int Height = 400;
    IDirect3DRMFrame3* pCamera = nullptr;
    IDirect3DRMDevice3* pDevice = nullptr;
    IDirect3DRMViewport2* pViewport = nullptr;
    QImage Backdrop;
};

TEST_F(RmRender, FieldOfViewFramesTheFlightAreaWithASmallMargin) {
    if (!MakeDevice())
        GTEST_SKIP() << "no OpenGL";
    const QPoint bottomLeft = Project(-100, 0, 0), topRight = Project(100, 100, 0);
    // The plane z = 0 faces the camera squarely, so the area stays an upright rectangle: the top
    // left corner shares its column with the bottom left and its row with the top right.
    EXPECT_EQ(Project(-100, 100, 0), QPoint(bottomLeft.x(), topRight.y()));
    const QRect view(0, 0, Width, Height);
    EXPECT_TRUE(view.contains(bottomLeft)) << bottomLeft.x() << "," << bottomLeft.y();
    EXPECT_TRUE(view.contains(topRight)) << topRight.x() << "," << topRight.y();
    // At 800 × 400 the corners must fall left of column 80, right of column 720, below row 360 and
    // above row 60.
    EXPECT_LT(bottomLeft.x(), Width / 10);
    EXPECT_GT(topRight.x(), Width * 9 / 10);
    EXPECT_GT(bottomLeft.y(), Height * 9 / 10);
    EXPECT_LT(topRight.y(), Height * 3 / 20);
    // The camera is at height 54 and looks level, so this point is on its axis and lands in the
    // exact centre.
    EXPECT_EQ(Project(0, 54, 0), QPoint(Width / 2, Height / 2));
    // A point beyond the back plane is past depth 1.
    D3DVECTOR far{0, 54, 200};
    D3DRMVECTOR4D s;
    pViewport->Transform(&s, &far);
    EXPECT_GT(s.z / s.w, 1.0f);
}

TEST_F(RmRender, KiteIsDrawnWhereItProjectsOverTheBackdrop) {
    if (!MakeDevice())
        GTEST_SKIP() << "no OpenGL";
    IDirect3DRMFrame3* kite = LoadKite("CV1_2.x", "FRAME_CV2", 50, 50);
    const QImage image = Draw();
    image.save(QDir::temp().filePath("voltige_rm_kite.png"));

    // The red sail, lit by the sun, where (50, 50, 0) falls.
    const QPoint centre = Project(50, 50, 0);
    const QColor sail = image.pixelColor(centre);
    EXPECT_GT(sail.red(), 120);
    EXPECT_LT(sail.green(), 60);
    EXPECT_LT(sail.blue(), 60);
    // The backdrop elsewhere, the right way up: a deeper blue at the top.
    for (QPoint p : {QPoint(5, 5), QPoint(400, 200), QPoint(790, 390), Project(-50, 50, 0), Project(50, 60, 0)})
        EXPECT_TRUE(IsBackdrop(image, p)) << p.x() << "," << p.y();
    // Row 3 against row 396: a backdrop drawn upside down would reverse this comparison.
    EXPECT_LT(image.pixelColor(400, 3).red(), image.pixelColor(400, 396).red());

    // Nose up, pointed, about 2 above the kite's point; the tail 2.7 below it.
    for (QPointF in : {QPointF(0, 1.2), QPointF(0, -1.8), QPointF(3, -1.2), QPointF(-3, -1.2)})
        EXPECT_FALSE(IsBackdrop(image, Project(50 + in.x(), 50 + in.y(), 0))) << in.x() << "," << in.y();
    // The first two points are at the height of the inside point (0, 1.2), so they fail if the
    // nose is not narrow; the others lie just above the nose and just below the tail.
    for (QPointF out : {QPointF(1.6, 1.2), QPointF(-1.6, 1.2), QPointF(0, 2.6), QPointF(0, -3.2)})
        EXPECT_TRUE(IsBackdrop(image, Project(50 + out.x(), 50 + out.y(), 0))) << out.x() << "," << out.y();

    // Seen from behind the sail is still there (both sides are made).
    kite->SetOrientation(pRoot, 0, 0, -1, 0, 1, 0);
    // Turning the frame leaves its position alone, so the same pixel still applies. Only coverage
    // is checked, as the light falls differently on this side.
    EXPECT_FALSE(IsBackdrop(Draw(), centre));
}

// A ground under every face, lines hidden by the faces in front of them only, labels over
// everything, and a line that starts behind the camera cut at the front plane.
TEST_F(RmRender, DecorationsLieUnderOrOverTheFacesAsAsked) {
    if (!MakeDevice())
        GTEST_SKIP() << "no OpenGL";
    LoadKite("CV1_2.x", "FRAME_CV2", 0, 50);
    // The same scene without decorations, the reference for every pixel they must leave alone.
    const QImage plain = Draw();
    const TColourA green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    // Draws one decorated frame. The kite is at z = 0 and the camera looks along +z, so lineZ = 10
    // puts the horizontal line behind the kite and -10 in front.
    const auto decorate = [&](float lineZ) {
        EXPECT_EQ(pViewport->Clear(D3DRMCLEAR_ALL), D3DRM_OK);
        EXPECT_EQ(pViewport->Render(pRoot), D3DRM_OK);
        // Nearer than the kite, yet under it.
        const D3DVECTOR a{-20, 40, -50}, b{20, 40, -50}, c{20, 60, -50}, d{-20, 60, -50};
        EXPECT_EQ(pViewport->AddUnderlay({{a, green}, {b, green}, {c, green}, {a, green}, {c, green}, {d, green}}),
                  D3DRM_OK);
        // Points are taken in pairs, one segment each. The second segment starts at z = -300, 85
        // behind the camera, and runs to z = 0.
        EXPECT_EQ(pViewport->AddLines({{{-40, 50, lineZ}, blue}, {{40, 50, lineZ}, blue}, {{60, 80, -300}, blue},
                                       {{60, 80, 0}, blue}},
                                      3),
                  D3DRM_OK);
        EXPECT_EQ(pViewport->AddLabel({0, 50, 0}, "8", {1, 1, 1, 1}, 20, 30, 0), D3DRM_OK);
        // Anchored behind the camera and in a colour used nowhere else, so a single magenta pixel
        // would show it was drawn.
        EXPECT_EQ(pViewport->AddLabel({0, 50, -300}, "8", {1, 0, 1, 1}, 40, 0, 0), D3DRM_OK);
        EXPECT_EQ(pDevice->Update(), D3DRM_OK);
        return pDevice->GrabImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto isGreen = [](QColor c) { return c.green() > 200 && c.red() < 60 && c.blue() < 60; };
    const auto isBlue = [](QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; };
    const QPoint kite = Project(0, 50, 0);
    for (float lineZ : {10.0f, -10.0f}) {
        SCOPED_TRACE(lineZ);
        const QImage image = decorate(lineZ);
        image.save(QDir::temp().filePath(lineZ > 0 ? "voltige_rm_decorations_behind.png" : "voltige_rm_decorations.png"));
        // With the line behind, the kite's pixel must be exactly the undecorated one. The line in
        // front is judged by the blue check below.
        EXPECT_EQ(image.pixel(kite), lineZ > 0 ? plain.pixel(kite) : image.pixel(kite));
        EXPECT_FALSE(isGreen(image.pixelColor(kite)));
        EXPECT_TRUE(isGreen(image.pixelColor(Project(15, 57, -50))));
        // x = 30 is past both the sail and the green rectangle, so the line is seen here whichever
        // side of the kite it is on.
        EXPECT_TRUE(isBlue(image.pixelColor(Project(30, 50, lineZ))));
        EXPECT_EQ(isBlue(image.pixelColor(kite)), lineZ < 0);
        // The line from behind the camera reaches its far end, and nothing else is drawn.
        EXPECT_TRUE(isBlue(image.pixelColor(Project(60, 80, -20))));
        // The last point mirrors (60, 80, -20), which is on the second line, to the other side of
        // the view.
        for (QPoint p : {QPoint(5, 5), QPoint(790, 390), QPoint(5, 390), Project(-60, 80, -20)})
            EXPECT_EQ(image.pixel(p), plain.pixel(p)) << p.x() << "," << p.y();
        // The label beside the kite; none for the point behind the camera.
        int white = 0, magenta = 0;
        // Only pixels that turned bright count: those already as light in the plain frame, such as
        // white cloud, are left out.
        for (int y = kite.y() - 12; y <= kite.y() + 12; ++y)
            for (int x = kite.x() + 30; x < kite.x() + 50; ++x)
                white += image.pixelColor(x, y).lightness() > 240 && plain.pixelColor(x, y).lightness() <= 240;
        // The whole frame is searched, since a label wrongly projected from behind the camera
        // could land anywhere.
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                const QColor c = image.pixelColor(x, y);
                magenta += c.red() > 200 && c.blue() > 200 && c.green() < 60;
            }
        EXPECT_GE(white, 15);
        EXPECT_EQ(magenta, 0);
    }
    // Labels of one place side by side, each whole.
    const auto labels = [&](int count) {
        EXPECT_EQ(pViewport->Clear(D3DRMCLEAR_ALL), D3DRM_OK);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(pViewport->AddLabel({50, 50, 0}, i ? "2" : "1", i ? blue : green, 20, 0, 0), D3DRM_OK);
        EXPECT_EQ(pDevice->Update(), D3DRM_OK);
        const QImage image = pDevice->GrabImage().convertToFormat(QImage::Format_RGB32);
        int g = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                g += isGreen(image.pixelColor(x, y));
        return g;
    };
    EXPECT_GT(labels(1), 20);
    // Both labels ask for the same anchor and offset. An unchanged green count means the second
    // was moved aside instead of covering part of the first.
    EXPECT_EQ(labels(2), labels(1));
    // Nothing of them stays for the next frame.
    EXPECT_EQ(Draw(), plain);
}

TEST_F(RmRender, KiteBeyondTheBackPlaneIsNotDrawn) {
    if (!MakeDevice())
        GTEST_SKIP() << "no OpenGL";
    IDirect3DRMFrame3* kite = LoadKite("CV1_2.x", "FRAME_CV2", 0, 54);
    kite->SetPosition(pRoot, 0, 54, 190); // 405 from the camera
    EXPECT_TRUE(IsBackdrop(Draw(), QPoint(Width / 2, Height / 2)));
    // 395 from the camera, just inside the back distance of 400. The kite stays on the camera's
    // axis, so the centre pixel decides both cases.
    kite->SetPosition(pRoot, 0, 54, 180);
    EXPECT_FALSE(IsBackdrop(Draw(), QPoint(Width / 2, Height / 2)));
}

TEST_F(RmRender, WindowDeviceDrawsTheSameScene) {
    TWindow window(nullptr, "CV");
    window.Create();
    window.MoveWindow(0, 0, Width, Height);
    window.Show(1);
    IDirectDraw* dd = nullptr;
    IDirectDrawClipper* clipper = nullptr;
    ASSERT_EQ(DirectDrawCreate(nullptr, &dd, nullptr), DD_OK);
    ASSERT_EQ(dd->SetCooperativeLevel(&window, DDSCL_NORMAL), DD_OK);
    ASSERT_EQ(dd->CreateClipper(0, &clipper, nullptr), DD_OK);
    ASSERT_EQ(clipper->SetHWnd(0, &window), DD_OK);
    // The result is kept so that the clipper and the DirectDraw object are released before the
    // test can skip or stop on it.
    const HRESULT hr = pRM->CreateDeviceFromClipper(clipper, nullptr, Width, Height, &pDevice);
    clipper->Release();
    dd->Release();
    // Only this code means there is no OpenGL; any other failure fails the test below.
    if (hr == D3DRMERR_BADDEVICE)
        GTEST_SKIP() << "no OpenGL";
    ASSERT_EQ(hr, D3DRM_OK);
    ASSERT_EQ(pRM->CreateViewport(pDevice, pCamera, 0, 0, Width, Height, &pViewport), D3DRM_OK);
    pViewport->SetBack(400);
    LoadKite("CV1_2.x", "FRAME_CV2", 50, 50);
    const QImage image = Draw();
    ASSERT_EQ(image.size(), QSize(Width, Height));
    // What the window shows once painted.
    const QImage shown = window.GetHandle()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixelColor(Project(50, 50, 0)), image.pixelColor(Project(50, 50, 0)));
    EXPECT_EQ(shown.pixelColor(5, 5), image.pixelColor(5, 5));
    EXPECT_GT(image.pixelColor(Project(50, 50, 0)).red(), 120);
    EXPECT_TRUE(IsBackdrop(image, QPoint(5, 5)));
    IDirect3DRMWinDevice* winDevice = nullptr;
    ASSERT_EQ(pDevice->QueryInterface(IID_IDirect3DRMWinDevice, reinterpret_cast<void**>(&winDevice)), S_OK);
    EXPECT_EQ(winDevice->HandlePaint(nullptr), D3DRM_OK);
    EXPECT_EQ(winDevice->HandleActivate(1), D3DRM_OK);
    winDevice->Release();
    // Released before its window goes.
    pViewport->Release();
    // The window is a local and is destroyed before TearDown runs, hence the release here;
    // clearing the pointers keeps TearDown from releasing them a second time.
    pViewport = nullptr;
    pDevice->Release();
    pDevice = nullptr;
}

TEST_F(RmRender, MissingBackdropIsReported) {
    IDirect3DRMTexture3* texture = nullptr;
    EXPECT_EQ(pRM->LoadTexture("NuagesAbsents.bmp", &texture), D3DRMERR_FILENOTFOUND);
    EXPECT_EQ(texture, nullptr);
}

} // namespace
