#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/render/models/model_recipe.h"

namespace duskline {

/// The recipe in "models/NAME.yaml"; see docs/models.md. It is checked when loaded and built when first needed.
class Model {
public:
    static constexpr std::string_view folder = "models";
    static std::shared_ptr<Model> Load(const std::string& name);

    explicit Model(ModelRecipe recipe);
    ~Model();

    const std::shared_ptr<const ModelRecipe>& Recipe() const { return recipe; }
    const Mesh& GetMesh();
    /// The next finer mesh wherever a coarser one would save little.
    const Mesh& GetMesh(Detail detail);
    const Bounds& GetBounds();
    /// Around the vertices of each bone, numbered as in MeshVertex.
    const std::vector<Bounds>& GetBoneBounds();
    /// Needs the graphics device.
    const GpuMesh& Uploaded(Detail detail = Detail::Full);

private:
    std::shared_ptr<const ModelRecipe> recipe;
    std::optional<Mesh> mesh;
    /// The coarse and far meshes once asked for, null where they would save little.
    std::array<std::optional<std::unique_ptr<Mesh>>, 2> coarser;
    Bounds bounds;
    std::vector<Bounds> boneBounds;
    std::array<std::unique_ptr<GpuMesh>, 3> uploaded;
};

}  // namespace duskline
