#include "engine/render/drawing/scenery_batch.h"

#include <map>
#include <set>

#include "engine/render/baked_light.h"
#include "engine/render/gpu/gpu_context.h"
#include "engine/render/gpu/gpu_mesh.h"
#include "engine/render/models/model.h"
#include "engine/render/property_set.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace duskline {
namespace {

class SceneryBatchTest : public EngineTest {
protected:
    /// A row of bevelled posts and round lamps far longer than a chunk, on flat ground that is alike at both details.
    SceneryBatchTest() {
        AddFile("models/street.yaml", R"(
parts:
  - {terrain: [80, 8], cells: [40, 4]}
  - {box: [0.4, 3, 0.4], bevel: 0.05, base: true, repeat: {count: 40, step: [2, 0, 0]}, at: [-40, 0, 2]}
  - {sphere: 0.3, sides: 12, at: [-40, 3.2, 2], repeat: {count: 40, step: [2, 0, 0]}})");
        const auto model = Asset<Model>::Find("street");
        full.Append(model->GetMesh(), Mat4(1));
        coarse.Append(model->GetMesh(Detail::Coarse), Mat4(1));
        chunks = SortIntoChunks(full, coarse, limit, merged);
    }

    /// The triangles of those runs, each by its three corners' positions.
    std::multiset<std::array<float, 9>> TrianglesOf(IndexRun MeshChunk::*run) const {
        std::multiset<std::array<float, 9>> triangles;
        for (const MeshChunk& chunk : chunks) {
            for (std::size_t i = (chunk.*run).first; i < (chunk.*run).first + (chunk.*run).count; i += 3) {
                std::array<float, 9> corners{};
                for (int k = 0; k < 3; ++k) {
                    const Vec3 at = merged.vertices[merged.indices[i + k]].position;
                    EXPECT_LE(chunk.bounds.DistanceTo(at), 1e-4f);
                    std::copy_n(&at.x, 3, corners.begin() + 3 * k);
                }
                triangles.insert(corners);
            }
        }
        return triangles;
    }

    static std::multiset<std::array<float, 9>> TrianglesOf(const Mesh& mesh) {
        std::multiset<std::array<float, 9>> triangles;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            std::array<float, 9> corners{};
            for (int k = 0; k < 3; ++k) std::copy_n(&mesh.vertices[mesh.indices[i + k]].position.x, 3, &corners[3 * k]);
            triangles.insert(corners);
        }
        return triangles;
    }

    static constexpr std::size_t limit = 300;
    Mesh full, coarse, merged;
    std::vector<MeshChunk> chunks;
};

TEST_F(SceneryBatchTest, EitherDetailDrawsEveryTriangleOnceInChunksOfAboutTheLimit) {
    ASSERT_LT(coarse.TriangleCount(), full.TriangleCount());
    EXPECT_EQ(TrianglesOf(&MeshChunk::full), TrianglesOf(full));
    EXPECT_EQ(TrianglesOf(&MeshChunk::coarse), TrianglesOf(coarse));
    // The ground, alike at both details, holds its vertices once.
    const std::set<std::uint32_t> used(merged.indices.begin(), merged.indices.end());
    EXPECT_EQ(used.size(), merged.vertices.size()) << "every merged vertex is drawn at some detail";
    EXPECT_GE(chunks.size(), full.TriangleCount() / limit);
    for (const MeshChunk& chunk : chunks) {
        EXPECT_LE(chunk.full.count / 3, limit + 60) << "a chunk may overrun only by its last piece";
        EXPECT_LT(chunk.bounds.Size().x, 60) << "chunks lie close together";
    }
}

TEST_F(SceneryBatchTest, AChunkShowsTheSamePiecesAtBothDetails) {
    // Were a post's full faces in one chunk and its coarse faces in another, one detail in each would leave a hole.
    for (const MeshChunk& chunk : chunks) {
        if (chunk.full.first == chunk.coarse.first) continue;
        Bounds fullBounds, coarseBounds;
        for (std::size_t i = 0; i < chunk.full.count; ++i)
            fullBounds.Include(merged.vertices[merged.indices[chunk.full.first + i]].position);
        for (std::size_t i = 0; i < chunk.coarse.count; ++i)
            coarseBounds.Include(merged.vertices[merged.indices[chunk.coarse.first + i]].position);
        EXPECT_LT(Distance(fullBounds.min, coarseBounds.min) + Distance(fullBounds.max, coarseBounds.max), 0.15f);
        EXPECT_LT(chunk.coarse.count, chunk.full.count);
    }
}

TEST_F(SceneryBatchTest, LightComingOrGoingReachesTheMergedVerticesWithoutMergingAgain) {
    // The posts' and lamps' upper halves are baked in the sky's full shade and the sun's full light.
    std::map<std::uint64_t, LightBytes> baked;
    for (const Mesh* mesh : {&full, &coarse}) {
        for (const MeshVertex& vertex : mesh->vertices) {
            if (vertex.position.y > 1) baked[LevelLight::KeyOf(vertex.position, vertex.normal)] = {0, 255};
        }
    }
    LevelLight light;
    for (const auto& [key, value] : baked) {
        light.keys.push_back(key);
        light.values.push_back(value);
    }
    AddFile("bakedlight/LightStreet.light", light.Write());
    AddFile("lightmaps/street.yaml", "scenes: [LightStreet]");
    AddFile("scenes/LightStreet.yaml", "- {name: Ground}");
    Scenes::LoadNow("LightStreet");

    EnsureGpuContext();
    SceneryBatch batch;
    const auto model = Asset<Model>::Find("street");
    const PropertySet none;
    // Each kind of merged vertex that is drawn: whether it is high up, and its shade from the sky and from the sun.
    const auto merge = [&](Vec3 at) {
        DrawList list(View{.position = {0, 5, -30}});
        const Mat4 matrix = glm::translate(Mat4(1), at);
        list.meshes.push_back({.model = model.Get(),
                               .matrix = matrix,
                               .properties = &none,
                               .isScenery = true,
                               .bounds = model->GetBounds().Transformed(matrix)});
        batch.Merge(list);
        std::set<std::array<int, 3>> kinds;
        for (const MeshDraw& draw : list.meshes) {
            // Read back from the device, as it draws them.
            const_cast<GpuMesh*>(draw.merged)->ChangeVertices<MeshVertex>([&](std::span<MeshVertex> vertices) {
                for (const MeshVertex& vertex : vertices)
                    kinds.insert({vertex.position.y > 1, vertex.normal.bytes[3], vertex.hull.bytes[3]});
            });
        }
        return kinds;
    };
    using Kinds = std::set<std::array<int, 3>>;
    const Kinds unlit{{0, 0, 0}, {1, 0, 0}}, lit{{0, 0, 0}, {1, 127, 0}};

    EXPECT_EQ(merge({}), unlit);
    Use<BakedLight>().Set({Asset<LightMap>::Find("street")});
    EXPECT_EQ(merge({}), lit);
    // Once the merged vertices hold their light, the level's table of it is let go.
    EXPECT_FALSE(Use<BakedLight>().HoldsVertexLight());
    Use<BakedLight>().Clear();
    EXPECT_EQ(merge({}), unlit);
    EXPECT_EQ(batch.Merges(), 1);

    // Scenery that moves is merged again, and takes the light where it now stands, which is none.
    Use<BakedLight>().Set({Asset<LightMap>::Find("street")});
    EXPECT_EQ(merge({0, 0, 1}), (Kinds{{0, 0, 0}, {1, 0, 0}}));
    EXPECT_EQ(merge({}), lit);
    EXPECT_EQ(batch.Merges(), 3);
    // Hidden and shown again, the light comes back where it was.
    Use<BakedLight>().Show(false);
    EXPECT_EQ(merge({}), unlit);
    Use<BakedLight>().Show(true);
    EXPECT_EQ(merge({}), lit);
}

}  // namespace
}  // namespace duskline
