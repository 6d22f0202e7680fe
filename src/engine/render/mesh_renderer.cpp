/*
 * Turns a model and its place into a MeshDraw for the draw list. BasicDraw fills in what comes
 * straight from the renderer and its object, and Submit adds the transformed bounds and whether
 * the model is scenery that has stayed put.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/drawing/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/models/model.h"
#include "engine/render/static_scenery.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace duskline {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Required("model", model);
    fields.Optional("material", material);
    fields.Optional("castsShadow", castsShadow);
}

void MeshRenderer::Submit(DrawList& list) {
    if (!model) return;
    MeshDraw draw = BasicDraw();
    draw.bounds = model->GetBounds().Transformed(draw.matrix);
    draw.isScenery = IsStillScenery();
    list.AddMesh(std::move(draw));
}

MeshDraw MeshRenderer::BasicDraw() {
    // The draw points at this renderer's properties, so it must not outlive the renderer.
    return {.model = model.Get(),
            .matrix = GetTransform()->Matrix(),
            .material = material.Shared(),
            .properties = &properties,
            .layer = GetObject()->GetLayer(),
            .castsShadow = castsShadow};
}

// The first call looks for a StaticScenery and notes the place. A later move makes the renderer
// Moving for good: returning to the old place does not bring Still back.
bool MeshRenderer::IsStillScenery() {
    const Mat4& place = GetTransform()->Matrix();
    if (motion == Motion::Unknown) {
        motion = GetInParents<StaticScenery>() ? Motion::Still : Motion::Moving;
        restingPlace = place;
    }
    if (place != restingPlace) motion = Motion::Moving;
    return motion == Motion::Still;
}

}  // namespace duskline
