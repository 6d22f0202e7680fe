/*
 * Checks how FaceSplitter cuts a large floor into smaller triangles around what stands on it. A
 * splitter is made from the whole list of draws, and Append then writes one of them, split, into a
 * mesh. The tests measure that mesh: edge lengths near a point, winding, area, and corners that
 * would leave cracks. ForDrawing also follows the preset in Graphics, so that has to be set first.
 * The last test bakes light at the split floor's vertices to show what the cuts are for.
 */
#include "engine/render/baking/face_splitter.h"

#include "engine/render/baking/light_baker.h"
#include "engine/render/graphics.h"
#include "engine/render/models/model.h"
#include "support/engine_test.h"

namespace duskline {
namespace {

/// A floor of two triangles, 8 m square, and a crate standing on it near one corner.
class FaceSplitterTest : public EngineTest {
protected:
    FaceSplitterTest() {
        AddFile("models/floor.yaml", "parts: [{quad: [8, 8], axis: y}]");
        AddFile("models/crate.yaml", "parts: [{box: [1, 1, 1], base: true, at: [2, 0, 2]}]");
        floor.model = Asset<Model>::Find("floor").Get();
        crate.model = Asset<Model>::Find("crate").Get();
    }

    // `triangle` counts triangles, not indices. The remainder pairs the last corner with the
    // first.
    static float LongestEdge(const Mesh& mesh, std::size_t triangle) {
        float longest = 0;
        for (int k = 0; k < 3; ++k) {
            const Vec3 a = mesh.vertices[mesh.indices[3 * triangle + k]].position;
            const Vec3 b = mesh.vertices[mesh.indices[3 * triangle + (k + 1) % 3]].position;
            longest = std::max(longest, Length(b - a));
        }
        return longest;
    }

    /// The longest edge of the triangles of the floor that come within `radius` of the point.
    static float LongestEdgeNear(const Mesh& mesh, Vec3 point, float radius) {
        float longest = 0;
        for (std::size_t t = 0; t < mesh.indices.size() / 3; ++t) {
            // A box around the triangle stands in for its face, so a long slanting triangle can
            // count as near when its face is farther off. This makes an upper limit on the result
            // stricter and a lower one easier to meet.
            Bounds box;
            for (int k = 0; k < 3; ++k) box.Include(mesh.vertices[mesh.indices[3 * t + k]].position);
            if (box.DistanceTo(point) < radius) longest = std::max(longest, LongestEdge(mesh, t));
        }
        return longest;
    }

    /// No corner lies inside another triangle's edge, where a crack or a seam of light would open.
    static void ExpectNoCornerOnAnEdge(const Mesh& mesh) {
        for (const MeshVertex& vertex : mesh.vertices) {
            for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
                const Vec3 a = mesh.vertices[mesh.indices[i]].position;
                // The third edge runs from a triangle's last corner back to its first: index 5 is
                // paired with 3.
                const Vec3 b = mesh.vertices[mesh.indices[i % 3 == 2 ? i - 2 : i + 1]].position;
                // How far along the edge the vertex projects, 0 at a and 1 at b. The ends are left
                // out below, as the edge's own corners and those of its neighbours lie there.
                const float along = Dot(vertex.position - a, b - a) / Dot(b - a, b - a);
                const float off = Length(a + (b - a) * along - vertex.position);
                EXPECT_FALSE(along > 1e-3f && along < 1 - 1e-3f && off < 1e-4f)
                    << vertex.position.x << " " << vertex.position.z << " lies on an edge";
            }
        }
    }

    MeshDraw floor, crate;
};

TEST_F(FaceSplitterTest, TheFloorIsSplitFinelyBesideTheCrateAndLeftWholeAwayFromIt) {
    const std::vector<MeshDraw> draws{floor, crate};
    const FaceSplitter splitter(draws);
    Mesh split;
    splitter.Append(split, floor, Detail::Full);

    EXPECT_GT(split.TriangleCount(), 20);
    EXPECT_LE(LongestEdgeNear(split, {2, 0, 2}, 0.8f), FaceSplitter::fine.finest);
    // The uncut floor has edges of 8 m and more. Triangles here may still be cut a little, so the
    // test asks for 3 m.
    EXPECT_GE(LongestEdgeNear(split, {-3, 0, -3}, 0.1f), 3.0f);

    // The same floor, and no more than it: each triangle runs round as the floor's did, and together they cover
    // its 64 square metres.
    Mesh whole;
    whole.Append(floor.model->GetMesh(), floor.matrix);
    // The cross product points to the side the corners run round, and its length is twice the
    // area, so it serves for both winding and area.
    const auto turn = [](const Mesh& mesh, std::size_t t) {
        const Vec3 a = mesh.vertices[mesh.indices[3 * t]].position;
        return Cross(mesh.vertices[mesh.indices[3 * t + 1]].position - a,
                     mesh.vertices[mesh.indices[3 * t + 2]].position - a);
    };
    const Vec3 way = Normalized(turn(whole, 0));
    float area = 0;
    for (std::size_t t = 0; t < split.indices.size() / 3; ++t) {
        EXPECT_GT(Dot(turn(split, t), way), 0) << "triangle " << t;
        area += 0.5f * Length(turn(split, t));
    }
    // A hole would make the sum smaller and an overlap larger.
    EXPECT_NEAR(area, 64, 1e-3f);

    ExpectNoCornerOnAnEdge(split);

    // The game's merge and the bake split alike.
    Mesh again;
    splitter.Append(again, floor, Detail::Full);
    // Baked light comes as one sample for each vertex, so it fits a second split only if that has
    // the same vertices in the same order. Hence the exact comparison, with no tolerance.
    ASSERT_EQ(again.indices, split.indices);
    for (std::size_t i = 0; i < split.vertices.size(); ++i) {
        EXPECT_EQ(again.vertices[i].position, split.vertices[i].position);
        EXPECT_EQ(again.vertices[i].normal.bytes, split.vertices[i].normal.bytes);
    }
}

TEST_F(FaceSplitterTest, AFloorWithNothingOnItStaysAsItIs) {
    Mesh alone;
    FaceSplitter(std::vector<MeshDraw>{floor}).Append(alone, floor, Detail::Full);
    EXPECT_EQ(alone.TriangleCount(), 2);
}

TEST_F(FaceSplitterTest, LowSplitsCoarselyAndOnlyBesideWhatStandsHigh) {
    AddFile("models/pallet.yaml", "parts: [{box: [1, 0.4, 1], base: true, at: [2, 0, 2]}]");
    MeshDraw pallet;
    pallet.model = Asset<Model>::Find("pallet").Get();
    // The preset is set before ForDrawing runs, and stays set afterwards.
    const auto drawn = [&](RenderPreset preset, const MeshDraw& beside) {
        Use<Graphics>().preset = preset;
        Mesh mesh;
        FaceSplitter::ForDrawing(std::vector<MeshDraw>{floor, beside}).Append(mesh, floor, Detail::Coarse);
        return mesh;
    };
    const Mesh low = drawn(RenderPreset::Low, crate), medium = drawn(RenderPreset::Medium, crate);
    EXPECT_GT(low.TriangleCount(), 2);
    EXPECT_LT(low.TriangleCount(), medium.TriangleCount() / 2);
    EXPECT_LE(LongestEdgeNear(low, {2, 0, 2}, 0.8f), FaceSplitter::coarse.finest);
    // Together with the line above, this places Low's edges between the two settings.
    EXPECT_GT(LongestEdgeNear(low, {2, 0, 2}, 0.8f), FaceSplitter::fine.finest);
    ExpectNoCornerOnAnEdge(low);

    EXPECT_EQ(drawn(RenderPreset::Low, pallet).TriangleCount(), 2);
    EXPECT_GT(drawn(RenderPreset::Medium, pallet).TriangleCount(), 2);
}

TEST_F(FaceSplitterTest, TheFloorAtTheCratesFootTakesItsShade) {
    const std::vector<MeshDraw> draws{floor, crate};
    Mesh scene, split;
    // The scene casts the shade, so it needs the crate; the split floor only gives the points to
    // be lit.
    for (const MeshDraw& draw : draws) scene.Append(draw.model->GetMesh(), draw.matrix);
    FaceSplitter(draws).Append(split, floor, Detail::Full);
    const std::vector<BakedSample> light = LightBaker(scene, {0, 1, 0}).OfVertices(split);
    // Starting from opposite ends makes an empty result fail: 1 is not below 0 - 0.15.
    float darkest = 1, brightest = 0;
    for (const BakedSample& sample : light) {
        darkest = std::min(darkest, sample.sky);
        brightest = std::max(brightest, sample.sky);
    }
    EXPECT_LT(darkest, brightest - 0.15f);
}

}  // namespace
}  // namespace duskline
