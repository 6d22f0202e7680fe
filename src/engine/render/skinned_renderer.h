#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace duskline {

/// Draws a model whose parts follow the objects that its recipe names as bones. They are looked up below `skeleton`
/// (by default, the renderer's parent), and the pose they are loaded in is the pose that the model is written in.
class SkinnedRenderer final : public MeshRenderer {
public:
    void Submit(DrawList& list) override;

    /// Model space to world, as posed now: first for parts without a bone, then for each of the mesh's bones.
    std::vector<Mat4> Pose() const;

private:
    struct Bone {
        Ref<Transform> transform;
        Mat4 fromModel;
    };

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    Ref<Transform> skeleton;
    std::vector<Bone> bones;
};

}  // namespace duskline
