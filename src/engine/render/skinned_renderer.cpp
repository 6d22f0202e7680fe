/*
 * Binds a mesh's bones to scene objects by name on loading, then on each Submit poses them and
 * hands the matrices and grown bounds to the draw list. Entry 0 of a pose is the renderer's own
 * matrix, and bone i of the mesh follows at i + 1.
 */
#include "engine/render/skinned_renderer.h"

#include "engine/render/drawing/draw_list.h"
#include "engine/render/models/model.h"
#include "engine/scene/transform.h"

namespace duskline {
namespace {

/// From an object's space into an ancestor's, whatever the ancestor's own scale.
Mat4 MatrixWithin(Ref<Transform> object, Ref<Transform> ancestor) {
    Mat4 matrix(1);
    // Each parent's matrix goes on the left. With a null ancestor the climb ends above the root.
    for (; object && object != ancestor; object = object->Parent()) {
        matrix = Compose(object->LocalPosition(), object->LocalRotation(), object->LocalScale()) * matrix;
    }
    return matrix;
}

}  // namespace

REGISTER_COMPONENT(SkinnedRenderer);

void SkinnedRenderer::Describe(Fields& fields) {
    MeshRenderer::Describe(fields);
    fields.Optional("skeleton", skeleton);
}

void SkinnedRenderer::OnLoaded() {
    if (!model) return;
    const Ref<Transform> self = GetTransform();
    if (!skeleton) skeleton = self->Parent() ? self->Parent() : self;
    // Climbs from the skeleton to an ancestor that also holds the renderer, so both can be
    // measured in one space.
    Ref<Transform> shared = skeleton;
    while (shared && !self->IsWithin(shared)) shared = shared->Parent();

    for (const std::string& name : model->GetMesh().bones) {
        Ref<Transform> bone = self->Find(name);
        if (!bone) bone = skeleton->Name() == name ? skeleton : skeleton->Find(name);
        if (!bone) ReportFault("no object for the bone " + name + " of " + model.Name());
        // Takes a model point to the shared space and from there into the bone's space as loaded.
        // Undoing the loaded pose this way makes the mesh deform only by later movement.
        bones.push_back({bone, glm::inverse(MatrixWithin(bone, shared)) * MatrixWithin(self, shared)});
    }
}

std::vector<Mat4> SkinnedRenderer::Pose() const {
    std::vector<Mat4> pose{GetTransform()->Matrix()};
    for (const auto& [bone, fromModel] : bones) {
        const bool shown = bone && bone->IsActive();
        const Vec3 joint = (bone ? bone : GetTransform())->Position();
        // A scale of zero shrinks the part of a missing or inactive bone to a point at its joint.
        pose.push_back(shown ? bone->Matrix() * fromModel : Compose(joint, Quat(), Vec3()));
    }
    return pose;
}

void SkinnedRenderer::Submit(DrawList& list) {
    if (!model) return;
    MeshDraw draw = BasicDraw();
    const std::vector<Bounds>& boneBounds = model->GetBoneBounds();
    std::vector<Mat4> pose = Pose();
    // The loop indexes both lists, so the pose gets the length of the bounds.
    pose.resize(boneBounds.size(), draw.matrix);
    for (std::size_t i = 0; i < pose.size(); ++i) {
        // The transpose turns glm's columns into rows; the fourth, 0, 0, 0, 1 in an affine matrix,
        // is not sent.
        const Mat4 rows = glm::transpose(pose[i]);
        draw.boneRows.insert(draw.boneRows.end(), {rows[0], rows[1], rows[2]});
        draw.bounds.Include(boneBounds[i].Transformed(pose[i]));
    }
    list.AddMesh(std::move(draw));
}

}  // namespace duskline
