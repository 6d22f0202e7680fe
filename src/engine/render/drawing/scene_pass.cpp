/*
 * Runs a whole picture in a fixed order: collect and merge, drop what is out of sight, update the
 * shadows, then paint solids, sky, outlines, see-through models, flat triangles and the layers on
 * top. The same helpers also draw a few chosen renderers alone, under studio light and without
 * shadows or sky. The scenery batch and the shadow map are kept between calls, whereas the draw
 * list is made anew each time.
 */
#include "engine/render/drawing/scene_pass.h"

#include <unordered_map>

#include "engine/camera/camera.h"
#include "engine/render/drawing/detail_budget.h"
#include "engine/render/drawing/mesh_painter.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/gpu/opaque_copy.h"
#include "engine/render/live_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "engine/scene/scene_object.h"

namespace duskline {
namespace {

// The picture height at which an outline's width is in pixels as given: a width of 2 becomes 3
// pixels at a height of 1440, so outlines keep their share of the picture.
constexpr float outlineReferenceHeight = 960;

std::unordered_map<const Renderer*, const Outline*> OutlinesByRenderer() {
    std::unordered_map<const Renderer*, const Outline*> outlines;
    for (const Outline* outline : LiveList<Outline>::All()) {
        // Where outlines are nested, a renderer takes the one that comes last in the live list.
        for (const auto& renderer : outline->GetAllInChildren<MeshRenderer>()) outlines[renderer.Get()] = outline;
    }
    return outlines;
}

/// Nearest first, so that the depth test spares the pixels behind.
std::vector<const MeshDraw*> InSight(DrawList& list, int triangleBudget = 0) {
    // These point into the list's own meshes, so nothing may be added to or erased from those
    // while the result is in use.
    std::vector<MeshDraw*> seen;
    for (MeshDraw& draw : list.meshes) {
        if (list.Sees(draw.bounds)) seen.push_back(&draw);
    }
    std::ranges::stable_sort(seen, {},
                             [&](const MeshDraw* draw) { return Distance(draw->bounds.Centre(), list.view.position); });
    KeepWithinBudget(seen, list.view.position, triangleBudget);
    return {seen.begin(), seen.end()};
}

void PaintSolids(const MeshPainter& painter, std::span<const MeshDraw* const> draws) {
    for (const MeshDraw* draw : draws) {
        if (draw->IsSolid()) painter.Paint(*draw);
    }
}

/// Outlines, and then the models that are not solid.
void PaintSeeThrough(const MeshPainter& painter, std::span<const MeshDraw* const> draws, const View& view) {
    for (const MeshDraw* draw : draws) {
        const Outline* outline = draw->outline;
        // Only solid models get an outline.
        if (!outline || !draw->IsSolid()) continue;
        painter.PaintOutline(*draw, outline->color,
                             outline->width * outline->dilation * view.size.y / outlineReferenceHeight);
    }
    // The draws come nearest first, so walking them backwards blends the far ones before the near
    // ones.
    for (auto draw = draws.rbegin(); draw != draws.rend(); ++draw) {
        if (!(*draw)->IsSolid()) painter.Paint(**draw);
    }
}

}  // namespace

void ScenePass::Draw(const Camera& camera, Vec2 size, std::span<const Ref<DrawLayer>> layers,
                     const OpaqueCopy* opaque) {
    View view = camera.GetView();
    // Outline widths are worked out from this size, so it has to be the target's.
    view.size = size;
    DrawList list(view);
    // This has to come before the shadows, which use the fingerprint of the scenery merged here.
    Collect(list, camera.layers);
    Lighting lighting = Lighting::OfScene();
    lighting.grain = grain.get();
    const std::vector<const MeshDraw*> seen = InSight(list, Use<Graphics>().triangleBudget);
    // With no model in sight there is nothing to receive a shadow, so the map is left as it is.
    const MeshPainter painter(view, lighting, seen.empty() ? nullptr : UpdateShadows(list, lighting));

    const Color background = camera.background;
    // The colour is cleared for a sky too, but left alone when there is no backdrop; the depth is
    // cleared in either case.
    if (camera.backdrop != Camera::Backdrop::Nothing)
        RenderTarget::ClearColor(background.r, background.g, background.b, 1);
    RenderTarget::ClearDepth();
    PaintSolids(painter, seen);
    const Asset<Material>& skyMaterial = Use<Graphics>().atmosphere.sky;
    if (skyMaterial && camera.backdrop == Camera::Backdrop::Sky) sky.Paint(*skyMaterial, view, lighting);
    if (opaque) opaque->Take();
    PaintSeeThrough(painter, seen, view);
    flats.Paint(list, lighting, DepthMode::Test);
    for (const auto& layer : layers) layer->DrawOverEffects(camera, view);
}

void ScenePass::DrawAlone(std::span<Renderer* const> renderers, const View& view, float opacity) {
    DrawList list(view, opacity);
    for (Renderer* renderer : renderers) {
        const Ref<Outline> outline = renderer->GetInParents<Outline>();
        list.Collect(*renderer, outline && outline->IsLive() ? outline.Get() : nullptr);
    }
    const Lighting lighting = Lighting::Studio(view);
    const std::vector<const MeshDraw*> seen = InSight(list);
    if (!seen.empty()) {
        const MeshPainter painter(view, lighting, nullptr, opacity);
        RenderTarget::ClearDepth();
        PaintSolids(painter, seen);
        PaintSeeThrough(painter, seen, view);
    }
    // Without models the depth was not cleared and may hold anything, so it must not be tested
    // against.
    flats.Paint(list, lighting, seen.empty() ? DepthMode::Off : DepthMode::Test);
}

void ScenePass::Collect(DrawList& list, LayerMask shown) {
    const auto outlines = OutlinesByRenderer();
    for (Renderer* renderer : LiveList<Renderer>::All()) {
        // Models of every layer are collected, so that all cameras share one batch of scenery.
        const bool wanted = shown.Contains(renderer->GetObject()->GetLayer()) || dynamic_cast<MeshRenderer*>(renderer);
        // Other renderers are filtered by layer here, because the flat triangles they may add
        // carry no layer to be filtered by later.
        if (!wanted || renderer->IsHosted()) continue;
        const auto outline = outlines.find(renderer);
        list.Collect(*renderer, outline != outlines.end() ? outline->second : nullptr);
    }
    scenery.Merge(list);
    // Erasing before the merge would change the fingerprint from one camera's layers to the next,
    // and the batch would be rebuilt each time.
    std::erase_if(list.meshes, [shown](const MeshDraw& draw) { return !shown.Contains(draw.layer); });
}

const ShadowMap* ScenePass::UpdateShadows(const DrawList& list, const Lighting& lighting) {
    const RenderPreset preset = Use<Graphics>().preset;
    // On Low, a list without any scenery gets no shadows at all.
    const bool anyCaster = preset != RenderPreset::Low || std::ranges::any_of(list.meshes, &MeshDraw::isScenery);
    if (lighting.shadowDistance <= 0 || !anyCaster) return nullptr;
    // The map is made on first use and again when the preset changes, which ends the life of a
    // pointer returned earlier.
    if (!shadows || shadows->preset != preset) {
        const TargetKeeper keeper;
        shadows = std::make_unique<ShadowMap>(preset);
    }
    // All the collected meshes are passed, not just those in sight, since a model outside the view
    // can still cast a shadow into it.
    shadows->Update(list.view, lighting, list.meshes, scenery.Fingerprint());
    return shadows.get();
}

}  // namespace duskline
