/*
 * Loads a .x file into a tree of frames. LoadXFile checks the file, has it tried by
 * XFileReadsSafely, then takes its Assimp scene from SceneOf, which parses again only when the
 * file has changed. AddNode walks the scene's nodes, making a frame for each and converting its
 * meshes with ToMesh. The scene stays owned by the cache; the frames get their own copies of its
 * data.
 */
#include "platform/rm/XFileLoader.h"

#include <sys/stat.h>

#include <map>
#include <memory>
#include <string>

#include <assimp/Importer.hpp>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include "platform/rm/IDirect3DRM3.h"
#include "platform/rm/IDirect3DRMFrame3.h"
#include "platform/rm/XFileTrial.h"

namespace {

// Both sides go row by row, with the translation in the fourth column (a4, b4, c4), so nothing is
// transposed.
QMatrix4x4 ToMatrix(const aiMatrix4x4& m) {
    return QMatrix4x4(m.a1, m.a2, m.a3, m.a4, m.b1, m.b2, m.b3, m.b4, m.c1, m.c2, m.c3, m.c4, m.d1, m.d2, m.d3,
                      m.d4);
}

// The AI_MATKEY macros expand to the three arguments key, type and index.
QVector3D MaterialColour(const aiMaterial* material, const char* key, unsigned type, unsigned index,
                         const QVector3D& fallback) {
    aiColor4D c;
    if (material->Get(key, type, index, c) != AI_SUCCESS)
        return fallback;
    return {c.r, c.g, c.b};
}

// A root the reader adds above several top frames, or above meshes outside any frame.
bool IsReaderRoot(const aiNode* node) {
    return node->mName.length == 0 || node->mName.data[0] == '$';
}

TMesh ToMesh(const aiScene* scene, const aiMesh* source) {
    TMesh mesh;
    mesh.Positions.reserve(source->mNumVertices);
    for (unsigned i = 0; i < source->mNumVertices; ++i)
        mesh.Positions.emplace_back(source->mVertices[i].x, source->mVertices[i].y, source->mVertices[i].z);
    for (unsigned f = 0; f < source->mNumFaces; ++f) {
        const aiFace& face = source->mFaces[f];
        // Triangulation leaves points and lines as they are; they are skipped here. Their vertices
        // stay in Positions, so the other indices remain right.
        if (face.mNumIndices == 3)
            mesh.Indices.insert(mesh.Indices.end(), face.mIndices, face.mIndices + 3);
    }
    if (source->mMaterialIndex < scene->mNumMaterials) {
        const aiMaterial* material = scene->mMaterials[source->mMaterialIndex];
        mesh.Diffuse = MaterialColour(material, AI_MATKEY_COLOR_DIFFUSE, mesh.Diffuse);
        mesh.Emissive = MaterialColour(material, AI_MATKEY_COLOR_EMISSIVE, mesh.Emissive);
    }
    return mesh;
}

void AddNode(const aiScene* scene, const aiNode* node, IDirect3DRMFrame3* parent) {
    IDirect3DRMFrame3* frame = nullptr;
    parent->GetRM()->CreateFrame(parent, &frame);
    frame->SetTransform(ToMatrix(node->mTransformation));
    // An unnamed node still gets its frame, only without a name.
    if (!IsReaderRoot(node))
        frame->SetName(node->mName.C_Str());
    for (unsigned i = 0; i < node->mNumMeshes; ++i)
        frame->AddMesh(ToMesh(scene, scene->mMeshes[node->mMeshes[i]]));
    for (unsigned i = 0; i < node->mNumChildren; ++i)
        AddNode(scene, node->mChildren[i], frame);
    // Gives up the reference from CreateFrame, once the children that needed the frame as parent
    // are made.
    frame->Release();
}

// A file read, kept with what identifies its version on the disk: the demonstration loads the same
// kite models each time its scene is built again.
struct TLu {
    timespec Modifie{};
    off_t Taille = 0;
    ino_t Inode = 0;
    std::unique_ptr<Assimp::Importer> Importer;
};

// The scene belongs to the cached importer and is valid until a changed file at the same path
// replaces it. A failed read is kept as well, and gives null until the file changes.
const aiScene* SceneOf(const std::string& path, const struct stat& st) {
    static std::map<std::string, TLu> lus;
    TLu& lu = lus[path];
    if (!lu.Importer || lu.Modifie.tv_sec != st.st_mtim.tv_sec || lu.Modifie.tv_nsec != st.st_mtim.tv_nsec ||
        lu.Taille != st.st_size || lu.Inode != st.st_ino) {
        lu = {st.st_mtim, st.st_size, st.st_ino, std::make_unique<Assimp::Importer>()};
        lu.Importer->ReadFile(path, XFileReadFlags());
    }
    return lu.Importer->GetScene();
}

} // namespace

HRESULT LoadXFile(const std::string& path, IDirect3DRMFrame3* parent) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return D3DRMERR_FILENOTFOUND;
    // The trial must come before SceneOf, which reads the file in this process, where a crash of
    // the reader would end the program.
    if (!S_ISREG(st.st_mode) || !XFileReadsSafely(path))
        return D3DRMERR_BADFILE;
    const aiScene* scene = SceneOf(path, st);
    if (!scene || !scene->mRootNode || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE))
        return D3DRMERR_BADFILE;
    const aiNode* root = scene->mRootNode;
    // An empty reader root is left out: a file with top frames A and B adds two children to
    // parent, not one holding both. A reader root with meshes keeps its frame, which carries them.
    // Every failure returns before this point, so parent is then left untouched.
    if (IsReaderRoot(root) && root->mNumMeshes == 0) {
        for (unsigned i = 0; i < root->mNumChildren; ++i)
            AddNode(scene, root->mChildren[i], parent);
    } else {
        AddNode(scene, root, parent);
    }
    return D3DRM_OK;
}
