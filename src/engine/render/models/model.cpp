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
    context.LogFaults();
    return model;
}

Model::Model(ModelRecipe recipe) : recipe(std::make_shared<ModelRecipe>(std::move(recipe))) {}

Model::~Model() = default;

const Mesh& Model::GetMesh() {
    if (mesh) return *mesh;
    mesh = BuildMesh(*recipe);
    if (std::ssize(mesh->bones) > Mesh::maxBones) {
        recipe->source.ReportFault("more than " + std::to_string(Mesh::maxBones) + " bones");
        mesh = Mesh();
    }
    bounds = mesh->Measure();
    boneBounds.resize(mesh->bones.size() + 1);
    for (const MeshVertex& vertex : mesh->vertices) {
        for (const std::uint8_t bone : vertex.bones) boneBounds[bone].Include(vertex.position);
    }
    return *mesh;
}

const Bounds& Model::GetBounds() {
    GetMesh();
    return bounds;
}

const std::vector<Bounds>& Model::GetBoneBounds() {
    GetMesh();
    return boneBounds;
}

const GpuMesh& Model::Uploaded() {
    if (!uploaded) uploaded = GetMesh().Upload();
    return *uploaded;
}

}  // namespace duskline
