#include "engine/render/drawing/scenery_batch.h"

#include <set>

#include "engine/render/models/model.h"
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

}  // namespace
}  // namespace duskline
