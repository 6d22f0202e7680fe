#pragma once

#include <memory>
#include <vector>

#include "engine/render/drawing/draw_list.h"
#include "engine/render/models/mesh.h"

namespace duskline {

/// Triangles that lie close together and can be culled as one, at each detail. Where the pieces look alike at both,
/// the two runs are the same.
struct MeshChunk {
    IndexRun full;
    IndexRun coarse;
    Bounds bounds;
};

/// Merges the full and the coarse meshes of the same models, whose pieces are numbered alike, into one mesh whose
/// indices are sorted into chunks of at most about `triangleLimit` triangles. A piece is never split between chunks,
/// so that a chunk shows the same surfaces at either detail; a piece larger than a chunk that looks alike at both
/// details is split by its triangles.
std::vector<MeshChunk> SortIntoChunks(const Mesh& full, const Mesh& coarse, std::size_t triangleLimit, Mesh& merged);

/// Whether the draw is still scenery that is merged with the rest.
bool CanMerge(const MeshDraw& draw);

/// Keeps the still scenery merged, and merges it anew when any of it comes or goes.
class SceneryBatch {
public:
    SceneryBatch();
    ~SceneryBatch();

    /// Replaces the list's draws that can be merged by the chunks they make, each at the detail its view wants.
    void Merge(DrawList& list);
    /// Changes whenever the scenery does.
    std::size_t Fingerprint() const { return fingerprint; }
    /// How many times it has merged the scenery.
    int Merges() const { return merges; }

private:
    /// Gives the merged vertices the light in force; false when they could not all be reached.
    bool Relight();
    void Rebuild(std::span<MeshDraw> draws);

    std::size_t fingerprint = 0;
    std::uint64_t lightGeneration = 0;
    int merges = 0;
    std::vector<std::unique_ptr<GpuMesh>> meshes;
    std::vector<MeshDraw> chunks;
};

}  // namespace duskline
