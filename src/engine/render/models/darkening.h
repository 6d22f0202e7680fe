#pragma once

#include <span>

#include "engine/render/models/mesh.h"

namespace duskline {

/// Darkens the first `count` vertices by up to `strength` (0 to 1) where the mesh stands close in front of them.
void DarkenCreases(Mesh& mesh, std::size_t count, float strength);

/// Darkens walls by `strength` (0 to 1) at y = 0, fading out at `height`. Floors keep their colour.
void DarkenNearGround(std::span<MeshVertex> vertices, float height, float strength);

}  // namespace duskline
