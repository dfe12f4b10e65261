#include <QTemporaryDir>
#include <QVector2D>
#include <fstream>
#include <string>

#include "RmFixture.h"

namespace {

// Numbers are written "1, 0": the reader takes "1,0" for one decimal number.
// A parent moved by (10, 20, 30) holding a child turned a quarter about z (its y along -x) and
// moved 5 along z, with one red triangle; and a second top frame.
const char* Hierarchy = R"(xof 0303txt 0032
Material Rouge {
 1.0;0.0;0.0;1.0;;
 0.0;
 0.0;0.0;0.0;;
 0.0;0.0;0.0;;
}
Frame Parent {
 FrameTransformMatrix { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1;; }
 Frame Enfant {
  FrameTransformMatrix { 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 5, 1;; }
  Mesh Tri {
   3;
   0.0;0.0;0.0;,
   0.0;1.0;0.0;,
   1.0;0.0;2.0;;
   1;
   3;0, 1, 2;;
   MeshMaterialList { 1; 1; 0;; {Rouge} }
  }
 }
}
Frame Autre {
 FrameTransformMatrix { 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1;; }
}
)";

class RmLoad : public RmFixture {
protected:
    std::string Write(const char* name, const std::string& text) {
        const std::string path = Dir.filePath(name).toStdString();
        std::ofstream(path) << text;
        return path;
    }
    IDirect3DRMFrame3* Named(const char* name) {
        IDirect3DRMObject* object = nullptr;
        if (pRM->GetNamedObject(name, &object) != D3DRM_OK)
            return nullptr;
        object->Release(); // the scene holds it
        return dynamic_cast<IDirect3DRMFrame3*>(object);
    }

    QTemporaryDir Dir;
};

TEST_F(RmLoad, KeepsTheFileHierarchyTransformsAndMaterialsLeftHanded) {
    const std::string path = Write("h.x", Hierarchy);
    ASSERT_EQ(pRoot->Load(path.c_str(), nullptr, D3DRMLOAD_FROMFILE | D3DRMLOAD_FIRST), D3DRM_OK);
    ASSERT_EQ(pRoot->GetChildren().size(), 2u);
    IDirect3DRMFrame3* parent = Named("Parent");
    IDirect3DRMFrame3* child = Named("Enfant");
    ASSERT_TRUE(parent && child);
    EXPECT_EQ(parent->GetParentFrame(), pRoot);
    EXPECT_EQ(child->GetParentFrame(), parent);
    EXPECT_NE(Named("Autre"), nullptr);

    D3DVECTOR pos, dir, up;
    parent->GetPosition(pRoot, &pos);
    ExpectVector(pos, 10, 20, 30);
    child->GetPosition(pRoot, &pos);
    ExpectVector(pos, 10, 20, 35);
    child->GetOrientation(pRoot, &dir, &up);
    ExpectVector(dir, 0, 0, 1);
    ExpectVector(up, -1, 0, 0);

    ASSERT_EQ(child->GetMeshes().size(), 1u);
    const TMesh& mesh = child->GetMeshes()[0];
    ASSERT_EQ(mesh.Indices.size(), 3u);
    // Corners and their order as written: z is not turned over.
    const QVector3D written[3] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 2}};
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(mesh.Positions[mesh.Indices[k]], written[k]) << k;
    EXPECT_EQ(mesh.Diffuse, QVector3D(1, 0, 0));
}

TEST_F(RmLoad, MissingDamagedAndEmptyFilesAreRefused) {
    EXPECT_EQ(pRoot->Load("/nonexistent/CV9_9.x", nullptr, D3DRMLOAD_FROMFILE), D3DRMERR_FILENOTFOUND);
    const std::string empty = Write("vide.x", "");
    EXPECT_EQ(pRoot->Load(empty.c_str(), nullptr, D3DRMLOAD_FROMFILE), D3DRMERR_BADFILE);
    const std::string cut = Write("coupe.x", std::string(Hierarchy).substr(0, 300));
    EXPECT_EQ(pRoot->Load(cut.c_str(), nullptr, D3DRMLOAD_FROMFILE), D3DRMERR_BADFILE);
    EXPECT_TRUE(pRoot->GetChildren().empty());
    IDirect3DRMObject* object = reinterpret_cast<IDirect3DRMObject*>(1);
    EXPECT_EQ(pRM->GetNamedObject("FRAME_CV1", &object), D3DRMERR_NOTFOUND);
    EXPECT_EQ(object, nullptr);
}

TEST_F(RmLoad, FindsFilesInTheWorkingDirectoryThenInTheSearchPath) {
    Write("seul.x", Hierarchy);
    pRM->SetSearchPath(Dir.path().toUtf8().constData());
    EXPECT_EQ(pRoot->Load("seul.x", nullptr, D3DRMLOAD_FROMFILE), D3DRM_OK);
    pRM->SetSearchPath("");
    EXPECT_EQ(pRoot->Load("seul.x", nullptr, D3DRMLOAD_FROMFILE), D3DRMERR_FILENOTFOUND);
}

TEST_F(RmLoad, NamesAreForgottenWithTheirFrames) {
    const std::string path = Write("h.x", Hierarchy);
    IDirect3DRMFrame3* holder = NewFrame(nullptr);
    holder->Load(path.c_str(), nullptr, D3DRMLOAD_FROMFILE);
    EXPECT_NE(Named("Enfant"), nullptr);
    holder->Release();
    EXPECT_EQ(Named("Enfant"), nullptr);
}

// Every generated model: its kite's frame, the nose up, the sail in the x-y plane and in the
// kite's sheet colour, sized for the flight area.
TEST_F(RmLoad, EveryKiteModelHasItsFrameColourAndSize) {
    const QVector3D colours[6] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 1}, {0, 1, 1}};
    for (int team = 1; team <= 5; ++team)
        for (int kite = 1; kite <= 6; ++kite) {
            const std::string file = "CV" + std::to_string(team) + "_" + std::to_string(kite) + ".x";
            SCOPED_TRACE(file);
            IDirect3DRMFrame3* scene = NewFrame(nullptr);
            ASSERT_EQ(scene->Load(file.c_str(), nullptr, D3DRMLOAD_FROMFILE | D3DRMLOAD_FIRST), D3DRM_OK);
            IDirect3DRMFrame3* frame = Named(("FRAME_CV" + std::to_string(kite)).c_str());
            ASSERT_NE(frame, nullptr);
            // The largest material is the sail.
            const TMesh* sail = nullptr;
            QVector3D low(1e9f, 1e9f, 1e9f), high(-1e9f, -1e9f, -1e9f);
            for (const TMesh& mesh : frame->GetMeshes()) {
                if (!sail || mesh.Indices.size() > sail->Indices.size())
                    sail = &mesh;
                for (const QVector3D& p : mesh.Positions)
                    for (int a = 0; a < 3; ++a) {
                        low[a] = std::min(low[a], p[a]);
                        high[a] = std::max(high[a], p[a]);
                    }
            }
            ASSERT_NE(sail, nullptr);
            EXPECT_EQ(sail->Diffuse, colours[kite - 1]);
            EXPECT_GE(high.x() - low.x(), 8.0f);
            EXPECT_LE(high.x() - low.x(), 12.0f);
            EXPECT_NEAR(low.x(), -high.x(), 1e-4f);
            EXPECT_NEAR(low.y(), -2.7f, 1e-3f); // resting on its tail when landed flat
            EXPECT_GT(high.y(), 0.5f);            // the nose
            EXPECT_LT(high.z() - low.z(), 2.5f);  // a sail, not a box
            // Landed on a tip, nose up and to the side, the frame 5 above the ground: the tip
            // touches it.
            const QVector2D nose = QVector2D(-1, 0.5f).normalized();
            float lowest = 1e9f;
            for (const TMesh& mesh : frame->GetMeshes())
                for (const QVector3D& p : mesh.Positions)
                    lowest = std::min(lowest, -p.x() * nose.x() + p.y() * nose.y());
            EXPECT_NEAR(lowest, -5.0f, 0.35f);
            scene->Release();
        }
}

} // namespace
