/*
 * Turns box solids into the packed Detour data of one tile. Solids are written into a Recast
 * heightfield as vertical spans, computed from the boxes themselves without triangles; Recast then
 * erodes the open floor and traces it into convex polygons, which Pack serialises. The field is
 * wider than the tile by borderCells on each side, so that walls just outside still shape the
 * ground within. ShapesTile tests against that same wider square, and the two must agree. An empty
 * result means that the tile has no ground.
 */
#include "engine/navigation/tile_builder.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>

namespace duskline {
namespace {

constexpr float cellHeight = 0.1f;
// In cells of 0.1 m: 1.7 m of headroom, and below it steps of 0.4 m.
constexpr int headroomCells = 17;
constexpr int stepCells = 4;
constexpr int clearanceCells = 2;
// Erosion works inwards from the rim of the field as it does from a wall, so the border must be
// wider than the clearance to keep that out of the tile.
constexpr int borderCells = clearanceCells + 3;
constexpr int fieldCells = navigationTileCells + 2 * borderCells;
constexpr float fieldSize = fieldCells * navigationCellSize;
// The cosine of about 45.6 degrees, so that a slope of 45 degrees, at 0.707, still passes.
constexpr float leastWalkableNormalY = 0.7f;
constexpr float outlineErrorCells = 1.1f;
constexpr int smallestIslandCells = 16;
constexpr int mergedRegionCells = 400;
// The most that Detour accepts in one polygon.
constexpr int cornersPerPolygon = 6;
constexpr unsigned short walkFlag = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

float FieldStart(int tile) {
    return navigationOrigin + tile * navigationTileSize - borderCells * navigationCellSize;
}

/// The stretch of a vertical line that lies inside a solid.
struct Column {
    float bottom = -FLT_MAX;
    float top = FLT_MAX;
    float topNormalY = 0;
};

// Cuts a vertical line with the box's three pairs of faces and keeps the stretch inside all of
// them. The offset is taken at world height 0, so the results are world heights. For an upright
// box centred at height 2 with half extent 0.5, along is -2 and rise 1, which gives 1.5 to 2.5.
std::optional<Column> ColumnAt(const NavigationSolid& solid, const glm::mat3& axes, float x, float z) {
    const Vec3 offset = Vec3(x, 0, z) - solid.center;
    Column column;
    for (int axis = 0; axis < 3; ++axis) {
        const float rise = axes[axis].y;
        const float along = glm::dot(offset, axes[axis]);
        // Sides are widened by half a cell, so that a thin wall cannot slip between two columns.
        const float half = solid.halfExtents[axis] + (1 - std::abs(rise)) * navigationCellSize / 2;
        // The line runs parallel to these faces: it is either between them all the way or misses
        // the box.
        if (std::abs(rise) < 1e-4f) {
            if (std::abs(along) > half) return std::nullopt;
            continue;
        }
        const float middle = -along / rise;
        const float reach = half / std::abs(rise);
        column.bottom = std::max(column.bottom, middle - reach);
        // The face that lowers the top is the one an agent would stand on, so its slope is kept
        // with it.
        if (middle + reach < column.top) column = {column.bottom, middle + reach, std::abs(rise)};
    }
    return column.bottom < column.top ? std::optional(column) : std::nullopt;
}

void AddSolid(rcContext& context, rcHeightfield& field, const NavigationSolid& solid) {
    const glm::mat3 axes = glm::mat3_cast(solid.rotation);
    const Vec3 origin(field.bmin[0], field.bmin[1], field.bmin[2]);
    // One cell more than the box, to take in the sides that ColumnAt widens; it rejects the
    // columns that still miss.
    const Vec3 reach = solid.WorldHalfExtents() + navigationCellSize;
    const glm::ivec3 first = glm::max(glm::ivec3((solid.center - reach - origin) / navigationCellSize), 0);
    const glm::ivec3 last = glm::min(glm::ivec3((solid.center + reach - origin) / navigationCellSize), fieldCells - 1);
    const auto level = [&](float y) {
        return std::clamp(int(std::lround((y - origin.y) / cellHeight)), 0, RC_SPAN_MAX_HEIGHT);
    };
    for (int z = first.z; z <= last.z; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            const auto column = ColumnAt(solid, axes, origin.x + (x + 0.5f) * navigationCellSize,
                                         origin.z + (z + 0.5f) * navigationCellSize);
            if (!column) continue;
            const bool walkable = solid.walkable && column->topNormalY >= leastWalkableNormalY;
            // Keeps a span at least one cell high. A slab from 0.96 to 1.04 above the field's
            // floor rounds to 10 at both ends, so its bottom drops to 9.
            const int top = std::max(level(column->top), 1);
            // The closing 1 is Recast's merge threshold: where spans overlap and their tops differ
            // by at most one cell, the walkable mark wins.
            rcAddSpan(&context, field, x, z, std::min(level(column->bottom), top - 1), top,
                      walkable ? RC_WALKABLE_AREA : RC_NULL_AREA, 1);
        }
    }
}

Owned<rcHeightfield> Rasterise(rcContext& context, std::span<const NavigationSolid> solids, int tileX, int tileZ) {
    Vec3 low(FieldStart(tileX), FLT_MAX, FieldStart(tileZ));
    Vec3 high(low.x + fieldSize, -FLT_MAX, low.z + fieldSize);
    for (const NavigationSolid& solid : solids) {
        // Whole metres are whole numbers of cells, so neighbouring tiles round heights alike and
        // their edges meet.
        low.y = std::min(low.y, std::floor(solid.center.y - solid.WorldHalfExtents().y) - 1);
        high.y = std::max(high.y, solid.center.y + solid.WorldHalfExtents().y + 1);
    }
    Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    rcCreateHeightfield(&context, *field, fieldCells, fieldCells, &low.x, &high.x, navigationCellSize, cellHeight);
    for (const NavigationSolid& solid : solids) AddSolid(context, *field, solid);
    // Runs once all solids are in, since any of them may hang too low over another's top.
    rcFilterWalkableLowHeightSpans(&context, headroomCells, *field);
    return field;
}

Owned<rcPolyMesh> TracePolygons(rcContext& context, rcHeightfield& field) {
    Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // Each stage reads what the one before it produced, and the first failure ends the chain.
    // Erosion must come before the regions, or the outlines would run right up to the walls.
    const bool traced = rcBuildCompactHeightfield(&context, headroomCells, stepCells, field, *open) &&
                        rcErodeWalkableArea(&context, clearanceCells, *open) &&
                        rcBuildRegionsMonotone(&context, *open, borderCells, smallestIslandCells, mergedRegionCells) &&
                        rcBuildContours(&context, *open, outlineErrorCells, 0, *outlines) &&
                        rcBuildPolyMesh(&context, *outlines, cornersPerPolygon, *polygons);
    if (!traced || polygons->npolys == 0) polygons.reset();
    return polygons;
}

std::vector<unsigned char> Pack(rcPolyMesh& polygons, int tileX, int tileZ) {
    // The default dtQueryFilter passes only polygons with some flag set, so without this no search
    // would find any.
    std::fill_n(polygons.flags, polygons.npolys, walkFlag);
    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = polygons.flags;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.walkableHeight = headroomCells * cellHeight;
    tile.walkableRadius = clearanceCells * navigationCellSize;
    tile.walkableClimb = stepCells * cellHeight;
    tile.tileX = tileX;
    // Detour calls the second tile axis y, although it runs along z.
    tile.tileY = tileZ;
    tile.cs = navigationCellSize;
    tile.ch = cellHeight;
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&tile, &data, &size)) return {};
    // Detour allocated the data, so dtFree must release it, which happens after the bytes are
    // copied into the result.
    const std::unique_ptr<void, void (*)(void*)> owner(data, dtFree);
    return {data, data + size};
}

}  // namespace

bool ShapesTile(const NavigationSolid& solid, int tileX, int tileZ) {
    // Compares bounding boxes on x and z only, so a solid counts at whatever height it lies.
    const Vec3 reach = solid.WorldHalfExtents() + fieldSize / 2;
    return std::abs(FieldStart(tileX) + fieldSize / 2 - solid.center.x) <= reach.x &&
           std::abs(FieldStart(tileZ) + fieldSize / 2 - solid.center.z) <= reach.z;
}

std::vector<unsigned char> BuildNavigationTile(std::span<const NavigationSolid> solids, int tileX, int tileZ) {
    // Without solids Rasterise would have no height range, as its low end would stay at FLT_MAX.
    if (solids.empty()) return {};
    rcContext context(false);
    const auto polygons = TracePolygons(context, *Rasterise(context, solids, tileX, tileZ));
    return polygons ? Pack(*polygons, tileX, tileZ) : std::vector<unsigned char>{};
}

}  // namespace duskline
