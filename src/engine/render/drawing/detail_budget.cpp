/*
 * Totals the triangles of the draws and, while they exceed the budget, takes them from the
 * farthest inwards to coarse, and only after that whole pass to far.
 */
#include "engine/render/drawing/detail_budget.h"

#include <algorithm>
#include <vector>

namespace duskline {

void KeepWithinBudget(std::span<MeshDraw* const> draws, Vec3 eye, int budget) {
    if (budget <= 0) return;
    int total = 0;
    for (const MeshDraw* draw : draws) total += draw->TriangleCount();
    if (total <= budget) return;

    // Stable, so that draws equally far, such as several whose boxes hold the eye, are coarsened
    // in the order given.
    std::vector<MeshDraw*> farthestFirst(draws.begin(), draws.end());
    std::ranges::stable_sort(farthestFirst, std::greater(),
                             [eye](const MeshDraw* draw) { return draw->bounds.DistanceTo(eye); });
    // Merged scenery has no far detail.
    for (const Detail coarser : {Detail::Coarse, Detail::Far}) {
        for (MeshDraw* draw : farthestFirst) {
            if (draw->detail >= coarser || (draw->merged && coarser == Detail::Far)) continue;
            total -= draw->TriangleCount();
            draw->detail = coarser;
            total += draw->TriangleCount();
            if (total <= budget) return;
        }
    }
}

}  // namespace duskline
