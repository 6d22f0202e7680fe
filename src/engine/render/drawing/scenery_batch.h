#pragma once

#include <memory>
#include <vector>

#include "engine/render/drawing/draw_list.h"
#include "engine/render/models/mesh.h"

namespace duskline {

/// A run of a mesh's triangles that lie close together.
struct MeshChunk {
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    Bounds bounds;
};

/// Reorders the triangles into chunks of at most that many, which can be culled one by one.
std::vector<MeshChunk> SortIntoChunks(Mesh& mesh, std::size_t triangleLimit);

/// Keeps the still scenery merged, and merges it anew when any of it comes or goes.
class SceneryBatch {
public:
    SceneryBatch();
    ~SceneryBatch();

    /// Replaces the draws that can be merged by the chunks they make.
    void Merge(std::vector<MeshDraw>& draws);
    /// Changes whenever the scenery does.
    std::size_t Fingerprint() const { return fingerprint; }

private:
    void Rebuild(std::span<MeshDraw> draws);

    std::size_t fingerprint = 0;
    std::vector<std::unique_ptr<GpuMesh>> meshes;
    std::vector<MeshDraw> chunks;
};

}  // namespace duskline
