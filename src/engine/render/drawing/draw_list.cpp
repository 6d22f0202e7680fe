/*
 * Gathers what renderers want drawn in one view: meshes in one list, flat shapes in shared vertex
 * and index arrays that are cut into runs. Collect sets the current outline and run, then has the
 * renderer's Submit call back into the methods that add to them. A shape added outside Collect
 * would therefore belong to no run. Detail and the least ribbon width both follow from how much of
 * the world a pixel covers.
 */
#include "engine/render/drawing/draw_list.h"

#include "engine/render/gpu/gpu_mesh.h"
#include "engine/render/gpu/gpu_program.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/models/model.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"

namespace duskline {
namespace {

/// A ribbon any thinner breaks up into dashes.
constexpr float thinnestRibbonPixels = 2.5f;

}  // namespace

bool MeshDraw::IsSolid() const {
    return !material || material->blend == BlendMode::Opaque;
}

// A negative determinant means that the matrix flips the winding of the triangles.
bool MeshDraw::IsMirrored() const {
    return glm::determinant(Mat3(matrix)) < 0;
}

void MeshDraw::DrawWith(const GpuProgram& program) const {
    program.Set("uModel", matrix);
    program.SetArray("uBones", boneRows);
    if (!merged) return model->Uploaded(detail).Draw();
    merged->Draw(Run().first, Run().count);
}

// Merged scenery has two runs, so any detail below full takes the second.
const IndexRun& MeshDraw::Run() const {
    return runs[detail == Detail::Full ? 0 : 1];
}

// A solid draw with an outline counts twice.
int MeshDraw::TriangleCount() const {
    const std::size_t indices = merged ? Run().count : model->GetMesh(detail).indices.size();
    return static_cast<int>(indices / 3) * (outline && IsSolid() ? 2 : 1);
}

DrawList::DrawList(const View& view, float opacity)
    : view(view),
      viewRight(view.rotation * axis::right),
      viewUp(view.rotation * axis::up),
      viewForward(view.Forward()),
      frustum(view.Matrix()),
      opacity(opacity) {}

void DrawList::Collect(Renderer& renderer, const Outline* outline) {
    currentOutline = outline;
    run = {.order = renderer.order,
           .depth = DepthOf(renderer.GetTransform()->Position()),
           .firstIndex = flatIndices.size()};
    Guarded(&renderer, [&] { renderer.Submit(*this); });
    // The run is whatever Submit appended to the indices; a renderer that added only meshes leaves
    // none.
    run.indexCount = flatIndices.size() - run.firstIndex;
    if (run.indexCount > 0) flatRuns.push_back(run);
}

void DrawList::AddMesh(MeshDraw draw) {
    draw.outline = currentOutline;
    if (draw.model) draw.detail = DetailFor(draw.bounds);
    meshes.push_back(std::move(draw));
}

// Holds for the renderer's whole run, shapes already added included, so the last call in a Submit
// counts.
void DrawList::UseTexture(const GpuTexture& texture, bool onTop) {
    run.texture = &texture;
    run.onTop = onTop;
}

// Colours are stored multiplied by alpha. Glow lowers only the alpha byte: white at alpha 0.5 and
// full opacity gives 128 in all four bytes at glow 0, but an alpha byte of 0 at glow 1.
FlatInk DrawList::Ink(Color color, float glow) const {
    const float alpha = Clamp01(color.a) * opacity;
    const auto byte = [alpha](float value) { return static_cast<std::uint8_t>(Clamp01(value) * alpha * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1 - glow)};
}

void DrawList::AddQuad(Vec3 centre, Vec3 right, Vec3 up, const Rect& uv, FlatInk ink) {
    const Vec3 reach = glm::abs(right) + glm::abs(up);
    if (ink == FlatInk{} || !Sees({centre - reach, centre + reach})) return;
    const Vec2 end = uv.Max();
    AddFan(std::array<FlatVertex, 4>{{{centre - right + up, uv.min, ink},
                                      {centre + right + up, {end.x, uv.min.y}, ink},
                                      {centre + right - up, end, ink},
                                      {centre - right - up, {uv.min.x, end.y}, ink}}});
}

// Expects the corners in order around a convex outline: four starting at vertex 10 give 10, 11, 12
// and 10, 12, 13. Fewer than three add no triangle.
void DrawList::AddFan(std::span<const FlatVertex> vertices) {
    const auto first = static_cast<std::uint32_t>(flatVertices.size());
    flatVertices.insert(flatVertices.end(), vertices.begin(), vertices.end());
    for (std::uint32_t i = 2; i < vertices.size(); ++i)
        flatIndices.insert(flatIndices.end(), {first, first + i - 1, first + i});
}

void DrawList::AddRibbon(std::span<const RibbonPoint> points) {
    const Rect area = ShapeArea(ParticleShape::Beam);
    const Vec2 top(area.Centre().x, area.min.y), bottom(area.Centre().x, area.Max().y);
    std::array<FlatVertex, 4> quad;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& [position, width, ink] = points[i];
        // The direction runs between both neighbours, so that the ribbon bends evenly; an end has
        // only one and uses itself for the other.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const float half = std::max(width, thinnestRibbonPixels * PixelSize(position)) / 2;
        const Vec3 side = Normalized(Cross(along, ToEye(position))) * half;
        // The last point's two corners move to the front, swapped so that the four go around the
        // outline. The first point only fills them, so a single point draws nothing.
        quad = {quad[3], quad[2], {position - side, bottom, ink}, {position + side, top, ink}};
        if (i > 0) AddFan(quad);
    }
}

Vec3 DrawList::ToEye(Vec3 from) const {
    return view.orthographic ? -viewForward : Normalized(view.position - from);
}

float DrawList::PixelSize(Vec3 at) const {
    // Points behind the eye count as at depth 0. A half height of 5.4 over 1080 pixels gives 0.01
    // per pixel.
    return 2 * view.HalfExtent(std::max(DepthOf(at), 0.0f)).y / view.size.y;
}

Detail DrawList::DetailFor(const Bounds& bounds) const {
    const Graphics& graphics = Use<Graphics>();
    // Measured by distance, not depth, so that turning the view on the spot does not change a
    // model's detail.
    const float pixel = 2 * view.HalfExtent(bounds.DistanceTo(view.position)).y / view.size.y;
    const auto beyond = [pixel](float limit) { return limit > 0 && pixel > limit; };
    // Far is tested first, as a pixel beyond its limit is usually beyond the coarse one too. A
    // limit of 0 turns that detail off.
    return beyond(graphics.farPixel) ? Detail::Far : beyond(graphics.coarsePixel) ? Detail::Coarse : Detail::Full;
}

}  // namespace duskline
