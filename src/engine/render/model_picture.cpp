/*
 * Renders a model into a Picture, off screen and without disturbing the target bound before.
 * Framing fits an orthographic view around the part to be shown; Render paints at double size and
 * halves the result, which smooths the edges.
 */
#include "engine/render/model_picture.h"

#include "engine/render/drawing/mesh_painter.h"
#include "engine/render/gpu/gpu_context.h"
#include "engine/render/gpu/render_target.h"
#include "engine/render/models/model.h"

namespace duskline {
namespace {

/// A share of the picture's shorter side.
constexpr float outlineWidth = 0.012f;

/// The orthographic view that the picture's share of the model just fills.
View Framing(const ModelPicture& picture, Vec2 size) {
    const Quat rotation = FromEuler(picture.pitch, picture.yaw + 180, picture.roll);
    const Bounds whole = picture.model->GetBounds();
    // The crop counts from the top: a model from 0 to 2 metres high with a crop of 0.25 shows what
    // lies above 1.5. The small margin keeps vertices right on the limit from being lost to
    // rounding.
    const float lowest = whole.max.y - picture.crop * whole.Size().y - 1e-4f;
    Bounds shown;
    for (const MeshVertex& vertex : picture.model->GetMesh().vertices) {
        if (vertex.position.y >= lowest) shown.Include(Inverse(rotation) * vertex.position);
    }
    const float depth = Length(whole.Size());
    // The tighter side decides: a part 3 wide and 1 high in a square picture needs a height of 3.
    const float height = std::max(shown.Size().y, shown.Size().x * size.y / size.x);
    // The view stands at the centre of what is shown, so the near distance is negative to take in
    // the half behind it.
    return {.position = rotation * shown.Centre(),
            .rotation = rotation,
            .size = size,
            .orthographic = true,
            .orthographicSize = height / 2 / picture.zoom,
            .nearDistance = -2 * depth,
            .farDistance = 2 * depth};
}

}  // namespace

void ModelPicture::Describe(Fields& fields) {
    fields.Required("model", model);
    fields.Optional("yaw", yaw);
    fields.Optional("pitch", pitch);
    fields.Optional("roll", roll);
    fields.Optional("crop", crop);
    fields.Optional("zoom", zoom);
    fields.Optional("outline", outline);
}

Picture ModelPicture::Render(int width, int height) const {
    if (model->GetBounds().IsEmpty()) return {width, height};
    EnsureGpuContext();
    // Made before the target, whose constructor changes the binding, and so destroyed after it.
    const TargetKeeper keeper;
    // Put back after painting, so that the picture does not add to the frame's counts.
    const DrawCounts frameCounts = FrameDrawCounts();
    const RenderTarget doubled(2 * width, 2 * height);
    doubled.Bind();
    RenderTarget::ClearColor(0, 0, 0, 0);
    RenderTarget::ClearDepth();

    const View view = Framing(*this, Vec2(2 * width, 2 * height));
    const Lighting studio = Lighting::Studio(view);
    const MeshPainter painter(view, studio, nullptr);
    const MeshDraw draw{.model = model.Get(), .bounds = model->GetBounds()};
    painter.Paint(draw);
    // The view has the doubled size, so a picture 100 pixels square gets an outline of 2.4, which
    // halving brings to 1.2.
    painter.PaintOutline(draw, outline, outlineWidth * std::min(view.size.x, view.size.y));
    FrameDrawCounts() = frameCounts;
    return doubled.Read().Halved();
}

}  // namespace duskline
