#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourPathCorridor.h>

#include <map>
#include <optional>
#include <vector>

#include "engine/navigation/tile_builder.h"

namespace duskline {

/// Walkable ground as triangles, each of three vertices of its own.
struct NavigationSurface {
    std::vector<Vec3> vertices;

    /// In square metres, measured flat.
    float Area() const;
};

/// The walkable polygons of the loaded scenes. Tiles are built when first needed, and again once their solids change.
class NavigationMesh {
public:
    struct Point {
        dtPolyRef polygon = 0;
        Vec3 position;
    };

    NavigationMesh();

    /// Brings up to date every tile within `margin` metres of the rectangle between two points.
    void Cover(std::span<const NavigationSolid> solids, const Vec3& from, const Vec3& to, float margin);
    /// The closest point of the built tiles within `radius` metres. Ground at the point's own height goes first.
    std::optional<Point> Nearest(const Vec3& point, float radius) const;
    /// Counts the tiles replaced so far; a route planned under another count may cross polygons that are gone.
    int Revision() const { return revision; }
    /// Counts the tiles built so far.
    int BuiltTiles() const { return builtTiles; }
    /// All the ground of the tiles built so far.
    NavigationSurface Surface() const;

private:
    friend class Route;

    struct Tile {
        std::vector<NavigationSolid> solids;
        std::vector<unsigned char> polygons;
    };

    void Refresh(std::span<const NavigationSolid> solids, int tileX, int tileZ);
    void Remove(int tileX, int tileZ);

    std::map<std::pair<int, int>, Tile> tiles;
    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    int revision = 0;
    int builtTiles = 0;
};

/// One agent's way across the mesh, which shortens as the agent is moved along it.
class Route {
public:
    explicit Route(NavigationMesh& mesh);

    /// True when the way reaches `goal`; otherwise it ends as near to it as the mesh allows.
    bool Plan(const NavigationMesh::Point& start, const NavigationMesh::Point& goal);
    /// Moves the start as near to `position` as walls allow, and returns where that is.
    Vec3 MoveTo(const Vec3& position);
    Vec3 Start() const;
    Vec3 End() const;
    /// The turns still ahead; the last one is the end. Empty at the end itself.
    std::vector<Vec3> Corners();
    /// Drops the detours that the polygons' shapes force, where the way to `corner` is open.
    void Straighten(const Vec3& corner);
    bool IsStale() const { return revision != mesh.Revision(); }

private:
    NavigationMesh& mesh;
    dtPathCorridor corridor;
    int revision = -1;
};

}  // namespace duskline
