/*
 * Submits one level quad of near-black ink just above its object's height, at full opacity on the
 * Low preset and at under half of it on the others.
 */
#include "engine/render/blob_shadow.h"

#include "engine/render/drawing/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/scene/transform.h"

namespace duskline {
namespace {

constexpr int beneathEffects = -100;
constexpr float lift = 0.035f;
constexpr float shareBesideRealShadows = 0.45f;

}  // namespace

REGISTER_COMPONENT(BlobShadow);

void BlobShadow::Describe(Fields& fields) {
    order = beneathEffects;
    Renderer::Describe(fields);
    fields.Optional("radius", radius);
    fields.Optional("opacity", opacity);
    fields.Optional("follow", follow);
}

void BlobShadow::Submit(DrawList& list) {
    const Ref<Transform> self = GetTransform();
    // Without the lift, the quad would share a plane with a floor at that height and flicker
    // against it.
    const Vec3 centre = Flat((follow ? follow : self)->Position()) + axis::up * (self->Position().y + lift);
    const float reach = radius * self->WorldScale().x;
    // With the default opacity of 0.55 this is 0.55 on Low and about 0.25 elsewhere.
    const float alpha = opacity * (Use<Graphics>().preset == RenderPreset::Low ? 1 : shareBesideRealShadows);
    list.AddQuad(centre, axis::right * reach, axis::forward * reach, ShapeArea(ParticleShape::Blob),
                 list.Ink({0.02f, 0.02f, 0.06f, alpha}));
}

}  // namespace duskline
