#pragma once

#include <span>

#include "engine/render/models/mesh.h"

namespace duskline {

/// Darkens `vertices` by up to `strength` (0 to 1) where triangles of `surroundings` stand close in front of them.
void DarkenCreases(std::span<MeshVertex> vertices, const Mesh& surroundings, float strength);

/// Darkens walls by `strength` (0 to 1) at y = 0, fading out at `height`. Floors keep their colour.
void DarkenNearGround(std::span<MeshVertex> vertices, float height, float strength);

}  // namespace duskline
