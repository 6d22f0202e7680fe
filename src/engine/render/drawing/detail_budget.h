#pragma once

#include <span>

#include "engine/render/drawing/draw_list.h"

namespace duskline {

/// Draws the farthest models coarser, one detail at a time, until all of them together have no more than `budget`
/// triangles, or none can be coarser. The nearest keep their detail longest. A budget of 0 sets no limit.
void KeepWithinBudget(std::span<MeshDraw* const> draws, Vec3 eye, int budget);

}  // namespace duskline
