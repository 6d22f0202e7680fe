#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/drawing/particle_shape.h"
#include "engine/render/models/shapes.h"
#include "engine/render/view.h"
#include "engine/scene/layers.h"

namespace duskline {

class GpuMesh;
class GpuProgram;
class GpuTexture;
class Model;
class Outline;
class PropertySet;
class Renderer;
struct Material;

/// A run of indices into a merged mesh.
struct IndexRun {
    std::size_t first = 0;
    std::size_t count = 0;
};

/// One model, or one run of merged scenery, to be drawn in this frame.
struct MeshDraw {
    Model* model = nullptr;
    Detail detail = Detail::Full;
    Mat4 matrix{1};
    /// "surface" when null.
    std::shared_ptr<const Material> material;
    const PropertySet* properties = nullptr;
    Layer layer;
    bool castsShadow = true;
    bool isScenery = false;
    /// In the world.
    Bounds bounds;
    /// Three rows of each bone's matrix; empty unless it is skinned.
    std::vector<Vec4> boneRows;
    const Outline* outline = nullptr;

    /// In place of `model`: the run of its indices at the full detail, and at the coarse one.
    const GpuMesh* merged = nullptr;
    std::array<IndexRun, 2> runs;

    bool IsSolid() const;
    /// At its detail, and twice over with an outline.
    int TriangleCount() const;
    /// Of merged scenery, at its detail.
    const IndexRun& Run() const;
    bool IsMirrored() const;
    /// With the program in use: sets where it stands, and draws its triangles.
    void DrawWith(const GpuProgram& program) const;
};

/// A premultiplied colour in bytes.
using FlatInk = std::array<std::uint8_t, 4>;

struct FlatVertex {
    Vec3 position;
    Vec2 uv;
    FlatInk ink;
};

/// The unlit triangles of one renderer.
struct FlatRun {
    int order = 0;
    float depth = 0;
    /// The particle shapes when null.
    const GpuTexture* texture = nullptr;
    bool onTop = false;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
};

struct RibbonPoint {
    Vec3 position;
    float width;
    FlatInk ink;
};

/// What the renderers want drawn in one view. It needs no graphics device.
class DrawList {
public:
    explicit DrawList(const View& view, float opacity = 1);

    void Collect(Renderer& renderer, const Outline* outline = nullptr);

    // For the renderer being collected.
    void AddMesh(MeshDraw draw);
    void UseTexture(const GpuTexture& texture, bool onTop);
    /// `glow` goes from 0, which covers what is behind, to 1, which only adds light.
    FlatInk Ink(Color color, float glow = 0) const;
    /// `right` and `up` reach from the centre to the edges.
    void AddQuad(Vec3 centre, Vec3 right, Vec3 up, const Rect& uv, FlatInk ink);
    /// A polygon, all of which can be seen from its first vertex.
    void AddFan(std::span<const FlatVertex> vertices);
    void AddRibbon(std::span<const RibbonPoint> points);

    /// Of unit length.
    Vec3 ToEye(Vec3 from) const;
    /// How many metres one pixel covers there.
    float PixelSize(Vec3 at) const;
    /// Coarser where a pixel at the nearest of the bounds covers more than the graphics allow.
    Detail DetailFor(const Bounds& bounds) const;
    bool Sees(const Bounds& bounds) const { return frustum.Touches(bounds); }

    const View view;
    const Vec3 viewRight;
    const Vec3 viewUp;
    std::vector<MeshDraw> meshes;
    std::vector<FlatVertex> flatVertices;
    std::vector<std::uint32_t> flatIndices;
    std::vector<FlatRun> flatRuns;

private:
    float DepthOf(Vec3 point) const { return Dot(point - view.position, viewForward); }

    Vec3 viewForward;
    Frustum frustum;
    float opacity;
    FlatRun run;
    const Outline* currentOutline = nullptr;
};

}  // namespace duskline
