/*
 * Keeps a Detour mesh of square tiles, built on demand from box solids, and plans routes across
 * it. Cover rebuilds the tiles whose solids changed, Nearest turns a world point into a polygon,
 * and Route::Plan links two such polygons and keeps the result as a corridor. Ground must
 * therefore be covered before it is searched. Taking a tile out of the mesh raises the revision,
 * which tells a Route that its polygons may be gone.
 */
#include "engine/navigation/navigation_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace duskline {
namespace {

// Where Detour uses 32-bit references, 4096 tiles take 12 bits and 1024 polygons 10. That leaves
// the 10 salt bits which init needs at least, so doubling either limit makes it fail.
constexpr int maxTiles = 4096;
constexpr int maxPolygonsPerTile = 1024;
constexpr int maxSearchNodes = 4096;
constexpr int maxRoutePolygons = 512;
/// From inside a crate the nearest walkable point may be its lid, from which there is no way down.
constexpr float sameLevelHeight = 0.5f;
constexpr int maxCorners = 16;
constexpr int maxCoveredTilesPerSide = 24;

int TileAt(float coordinate) {
    // Rounds down rather than towards zero, so that a coordinate just below the origin falls in
    // tile -1 and not in tile 0.
    return int(std::floor((coordinate - navigationOrigin) / navigationTileSize));
}

/// The tiles between two coordinates, cut short around the first when the second is absurdly far.
std::pair<int, int> TileRange(float from, float to, float margin) {
    const float limit = maxCoveredTilesPerSide * navigationTileSize;
    to = std::clamp(to, from - limit, from + limit);
    return {TileAt(std::min(from, to) - margin), TileAt(std::max(from, to) + margin)};
}

Vec3 ToVector(const float* v) {
    return {v[0], v[1], v[2]};
}

}  // namespace

NavigationMesh::NavigationMesh() {
    const dtNavMeshParams layout{
        {navigationOrigin, 0, navigationOrigin}, navigationTileSize, navigationTileSize, maxTiles, maxPolygonsPerTile};
    mesh.init(&layout);
    query.init(&mesh, maxSearchNodes);
}

void NavigationMesh::Cover(std::span<const NavigationSolid> solids, const Vec3& from, const Vec3& to, float margin) {
    const auto [firstX, lastX] = TileRange(from.x, to.x, margin);
    const auto [firstZ, lastZ] = TileRange(from.z, to.z, margin);
    for (int z = firstZ; z <= lastZ; ++z)
        for (int x = firstX; x <= lastX; ++x) Refresh(solids, x, z);
}

void NavigationMesh::Refresh(std::span<const NavigationSolid> solids, int tileX, int tileZ) {
    std::vector<NavigationSolid> near;
    std::ranges::copy_if(solids, std::back_inserter(near),
                         [&](const auto& solid) { return ShapesTile(solid, tileX, tileZ); });
    Tile& tile = tiles[{tileX, tileZ}];
    // A new entry has no solids, so a tile with nothing near it matches at once and is not built.
    // The comparison heeds order: the same solids in another order cause a rebuild.
    if (tile.solids == near) return;
    // The mesh reads the old buffer until the tile is removed, so this must come before polygons
    // is replaced.
    Remove(tileX, tileZ);
    tile.polygons = BuildNavigationTile(near, tileX, tileZ);
    ++builtTiles;
    tile.solids = std::move(near);
    // Flag 0 instead of DT_TILE_FREE_DATA leaves the buffer with tile.polygons, which must stay
    // unchanged while the tile is in the mesh.
    if (!tile.polygons.empty()) mesh.addTile(tile.polygons.data(), int(tile.polygons.size()), 0, 0, nullptr);
}

void NavigationMesh::Remove(int tileX, int tileZ) {
    const dtTileRef built = mesh.getTileRefAt(tileX, tileZ, 0);
    // A tile's first build takes no polygons away, so it leaves the revision alone and routes in
    // use stay valid.
    if (!built) return;
    mesh.removeTile(built, nullptr, nullptr);
    ++revision;
}

float NavigationSurface::Area() const {
    float area = 0;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const Vec3 along = vertices[i + 1] - vertices[i], across = vertices[i + 2] - vertices[i];
        // Half the cross product on the x-z plane, whichever way the triangle winds: corners (0,
        // 0), (2, 0) and (0, 3) give 3.
        area += std::abs(along.x * across.z - along.z * across.x) / 2;
    }
    return area;
}

NavigationSurface NavigationMesh::Surface() const {
    NavigationSurface surface;
    const dtNavMesh& built = mesh;
    for (int i = 0; i < built.getMaxTiles(); ++i) {
        const dtMeshTile& tile = *built.getTile(i);
        if (!tile.header) continue;
        for (int p = 0; p < tile.header->polyCount; ++p) {
            const dtPoly& polygon = tile.polys[p];
            if (polygon.getType() != DT_POLYTYPE_GROUND) continue;
            // Every polygon has a detail mesh: its own corners, and points between them where the height departs.
            const dtPolyDetail& detail = tile.detailMeshes[p];
            for (unsigned t = 0; t < detail.triCount; ++t) {
                // Detour stores four bytes a triangle, three corner indices and one of flags. An
                // index below vertCount is a corner of the polygon; with 5 corners, index 6 is the
                // polygon's second detail vertex.
                const unsigned char* corners = &tile.detailTris[(detail.triBase + t) * 4];
                for (int c = 0; c < 3; ++c) {
                    const unsigned corner = corners[c];
                    surface.vertices.push_back(
                        ToVector(corner < polygon.vertCount
                                     ? &tile.verts[polygon.verts[corner] * 3]
                                     : &tile.detailVerts[(detail.vertBase + corner - polygon.vertCount) * 3]));
                }
            }
        }
    }
    return surface;
}

std::optional<NavigationMesh::Point> NavigationMesh::Nearest(const Vec3& point, float radius) const {
    for (const float height : {std::min(radius, sameLevelHeight), radius}) {
        const Vec3 extents(radius, height, radius);
        Point nearest;
        query.findNearestPoly(&point.x, &extents.x, &filter, &nearest.polygon, &nearest.position.x);
        // The search covers a box, whose corners lie beyond the radius, so the true distance is
        // checked too.
        if (nearest.polygon && Distance(point, nearest.position) <= radius) return nearest;
    }
    return std::nullopt;
}

Route::Route(NavigationMesh& mesh) : mesh(mesh) {
    corridor.init(maxRoutePolygons);
}

bool Route::Plan(const NavigationMesh::Point& start, const NavigationMesh::Point& goal) {
    revision = mesh.Revision();
    corridor.reset(start.polygon, &start.position.x);
    // One less than the corridor holds, because setCorridor asserts that the path is shorter than
    // its capacity.
    std::array<dtPolyRef, maxRoutePolygons - 1> polygons;
    int count = 0;
    mesh.query.findPath(start.polygon, goal.polygon, &start.position.x, &goal.position.x, &mesh.filter, polygons.data(),
                        &count, int(polygons.size()));
    if (count == 0) return false;
    Vec3 end;
    // An unreachable goal still yields a path, to the polygon found nearest to it. The goal is
    // pulled onto that last polygon so that the corridor's target lies on the path.
    mesh.query.closestPointOnPoly(polygons[count - 1], &goal.position.x, &end.x, nullptr);
    corridor.setCorridor(&end.x, polygons.data(), count);
    return polygons[count - 1] == goal.polygon;
}

Vec3 Route::MoveTo(const Vec3& position) {
    corridor.movePosition(&position.x, &mesh.query, &mesh.filter);
    return Start();
}

Vec3 Route::Start() const {
    return ToVector(corridor.getPos());
}

Vec3 Route::End() const {
    return ToVector(corridor.getTarget());
}

std::vector<Vec3> Route::Corners() {
    std::vector<Vec3> corners(maxCorners);
    std::array<unsigned char, maxCorners> flags;
    std::array<dtPolyRef, maxCorners> polygons;
    corners.resize(
        corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), maxCorners, &mesh.query, &mesh.filter));
    return corners;
}

void Route::Straighten(const Vec3& corner) {
    // Casts a ray across the mesh towards the corner and, if the way is open, swaps the first part
    // of the corridor for the polygons that the ray crossed.
    corridor.optimizePathVisibility(&corner.x, Length(Flat(corner - Start())), &mesh.query, &mesh.filter);
}

}  // namespace duskline
