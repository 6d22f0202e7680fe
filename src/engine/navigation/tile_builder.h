#pragma once

#include <span>
#include <vector>

#include "engine/physics/volume.h"

namespace duskline {

/// One piece of the level's geometry, as the navigation mesh sees it.
struct NavigationSolid {
    Vec3 center;
    Quat rotation;
    Vec3 halfExtents;
    bool walkable = false;  ///< Whether agents may stand on its top, where that is
                            ///< flat enough.

    Vec3 WorldHalfExtents() const { return Volume{center, rotation, halfExtents}.WorldHalfExtents(); }
    bool operator==(const NavigationSolid&) const = default;
};

constexpr float navigationCellSize = 0.125f;
constexpr int navigationTileCells = 64;
constexpr float navigationTileSize = navigationCellSize * navigationTileCells;

/// The x and z at which tile 0 begins. It is no round number, because a walk exactly along an edge between polygons
/// confuses the path finder, and levels are laid out on round numbers.
constexpr float navigationOrigin = -4.013f;

/// Whether the solid is near enough to the tile to shape it.
bool ShapesTile(const NavigationSolid& solid, int tileX, int tileZ);

/// The tile's polygons in the form the path finder loads; empty where there is nothing to stand on.
std::vector<unsigned char> BuildNavigationTile(std::span<const NavigationSolid> solids, int tileX, int tileZ);

}  // namespace duskline
