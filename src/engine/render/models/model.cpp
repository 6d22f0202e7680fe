/*
 * Loads a model's recipe and turns it into meshes step by step, each kept after its first use. The
 * full mesh comes first, and with it the bounds; coarser meshes are judged against it, and the
 * graphics copies are made last from whichever mesh GetMesh settles on. Since these getters fill
 * members without a lock, calls on one model must not overlap.
 */
#include "engine/render/models/model.h"

#include "engine/content/asset.h"
#include "engine/content/content_files.h"
#include "engine/render/gpu/gpu_mesh.h"
#include "engine/render/models/recipe_reader.h"

namespace duskline {

REGISTER_ASSET(Model);

std::shared_ptr<Model> Model::Load(const std::string& name) {
    const Node* file = Use<ContentFiles>().Yaml((name.starts_with("models/") ? name : "models/" + name) + ".yaml");
    if (!file) return nullptr;
    ReadContext context;
    auto model = std::make_shared<Model>(ReadRecipe(*file, context));
    // Faults are logged but do not stop the load; what could be read is still returned.
    context.LogFaults();
    return model;
}

Model::Model(ModelRecipe recipe) : recipe(std::make_shared<ModelRecipe>(std::move(recipe))) {}

// Defined here because destroying the uploaded meshes needs the full GpuMesh type, which the
// header only declares.
Model::~Model() = default;

const Mesh& Model::GetMesh() {
    if (mesh) return *mesh;
    mesh = BuildMesh(*recipe);
    if (std::ssize(mesh->bones) > Mesh::maxBones) {
        recipe->source.ReportFault("more than " + std::to_string(Mesh::maxBones) + " bones");
        // The empty mesh is kept, so the fault is reported once and the bounds below are measured
        // from no vertices.
        mesh = Mesh();
    }
    bounds = mesh->Measure();
    // One more than the bones, as number 0 is for vertices without one.
    boneBounds.resize(mesh->bones.size() + 1);
    for (const MeshVertex& vertex : mesh->vertices) {
        for (const std::uint8_t bone : vertex.bones) boneBounds[bone].Include(vertex.position);
    }
    return *mesh;
}

const Mesh& Model::GetMesh(Detail detail) {
    if (detail == Detail::Full) return GetMesh();
    // Going through the finer detail first also guarantees that the full mesh is there to compare
    // with below.
    const Mesh& finer = GetMesh(static_cast<Detail>(static_cast<int>(detail) - 1));
    std::optional<std::unique_ptr<Mesh>>& built = coarser[static_cast<std::size_t>(detail) - 1];
    if (!built) {
        // It must stand in for the full mesh: the same pieces and the same bones, with far fewer triangles.
        constexpr float worthwhileShare = 0.85f;
        auto coarse = std::make_unique<Mesh>(BuildMesh(*recipe, {}, detail));
        const bool alike = coarse->pieceCount == mesh->pieceCount && coarse->bones == mesh->bones;
        const bool smaller =
            static_cast<float>(coarse->TriangleCount()) < worthwhileShare * static_cast<float>(finer.TriangleCount());
        // Null is remembered as well, so a rejected mesh is not built again. Against 1000 finer
        // triangles, a coarse mesh needs fewer than 850.
        built = alike && smaller ? std::move(coarse) : nullptr;
    }
    return *built ? **built : finer;
}

const Bounds& Model::GetBounds() {
    GetMesh();
    return bounds;
}

const std::vector<Bounds>& Model::GetBoneBounds() {
    GetMesh();
    return boneBounds;
}

const GpuMesh& Model::Uploaded(Detail detail) {
    const Mesh& wanted = GetMesh(detail);
    // Steps down to the finest detail that yields this very mesh, so that details sharing a mesh
    // share one upload.
    auto slot = static_cast<std::size_t>(detail);
    while (slot > 0 && &GetMesh(static_cast<Detail>(slot - 1)) == &wanted) --slot;
    if (!uploaded[slot]) uploaded[slot] = wanted.Upload();
    return *uploaded[slot];
}

}  // namespace duskline
