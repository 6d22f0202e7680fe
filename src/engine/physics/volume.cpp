/*
 * Measures gaps between rounded boxes and sweeps one towards another. Closest points are found for
 * the bare boxes, and GapBetween then takes off both radii. Sweep moves forward by as much as the
 * gap allows, measures again, and repeats until the volumes all but touch or can no longer meet.
 */
#include "engine/physics/volume.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/bullet_math.h"

namespace duskline {
namespace {

constexpr float touchingGap = 1e-3f;
constexpr int maxSweepSteps = 32;

/// The shortest way from a target's surface to another volume.
struct Gap {
    float width = 0;
    Vec3 point;
    Vec3 normal;
};

/// The closest points of two volumes' boxes, before the radii are added.
struct ClosestPoints {
    Vec3 onMover;
    Vec3 onTarget;
};

Vec3 ClosestPointOfBox(const Volume& volume, const Vec3& point) {
    const Vec3 local = glm::conjugate(volume.rotation) * (point - volume.center);
    return volume.center + volume.rotation * glm::clamp(local, -volume.halfExtents, volume.halfExtents);
}

std::optional<ClosestPoints> FindClosestPoints(const Volume& mover, const Volume& target) {
    // A sphere or ray has a point for a box, so clamping is enough and the general solver is not
    // needed.
    if (mover.halfExtents == Vec3(0)) return ClosestPoints{mover.center, ClosestPointOfBox(target, mover.center)};
    btBoxShape moverBox(ToBullet(mover.halfExtents));
    btBoxShape targetBox(ToBullet(target.halfExtents));
    moverBox.setMargin(0);
    targetBox.setMargin(0);
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&moverBox, ToBullet(mover.center, mover.rotation), &targetBox,
                                   ToBullet(target.center, target.rotation), btVector3(1, 0, 0), result))
        return std::nullopt;
    return ClosestPoints{FromBullet(result.witnesses[0]), FromBullet(result.witnesses[1])};
}

/// None when the two overlap.
std::optional<Gap> GapBetween(const Volume& mover, const Volume& target) {
    const auto closest = FindClosestPoints(mover, target);
    if (!closest) return std::nullopt;
    const Vec3 away = closest->onMover - closest->onTarget;
    const float length = glm::length(away);
    const float width = length - mover.radius - target.radius;
    // Gaps under 0.1 mm count as overlap. Returning here also keeps the division below from
    // meeting a length of 0.
    if (width < touchingGap / 10) return std::nullopt;
    const Vec3 normal = away / length;
    return Gap{width, closest->onTarget + normal * target.radius, normal};
}

// A cheap first test with bounding spheres: it may let a miss through, but never drops a hit.
bool PassesWithinReach(const Volume& mover, const Vec3& direction, float maxDistance, const Volume& target) {
    const Vec3 offset = target.center - mover.center;
    const Vec3 miss = offset - direction * glm::clamp(glm::dot(offset, direction), 0.f, maxDistance);
    const float reach = mover.Reach() + target.Reach();
    return glm::dot(miss, miss) <= reach * reach;
}

}  // namespace

float Volume::Reach() const {
    return glm::length(halfExtents) + radius;
}

Vec3 Volume::WorldHalfExtents() const {
    // Half extents of (2, 1, 1) turned 45 degrees about y reach 2 * 0.707 + 1 * 0.707, about 2.12,
    // along x.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y + glm::abs(axes[2]) * halfExtents.z +
           radius;
}

bool Volume::Overlaps(const Volume& other) const {
    return glm::distance(center, other.center) <= Reach() + other.Reach() && !GapBetween(*this, other);
}

// Both volumes are convex, so advancing to the plane that separates them never passes the contact.
std::optional<VolumeContact> Volume::Sweep(const Vec3& direction, float maxDistance, const Volume& target) const {
    if (!PassesWithinReach(*this, direction, maxDistance, target)) return std::nullopt;
    auto gap = GapBetween(*this, target);
    Volume moved = *this;
    float travelled = 0;
    for (int step = 0; gap && step < maxSweepSteps; ++step) {
        const float closing = -glm::dot(gap->normal, direction);
        // Moving along or away from the separating plane, it can never meet a convex target.
        if (closing <= 0) break;
        if (gap->width <= 2 * touchingGap) return VolumeContact{travelled, gap->point, gap->normal};
        // Stops one touchingGap short: a gap of 1.001 met head-on allows 1 m, and at a closing
        // rate of 0.5 it allows 2 m.
        travelled += (gap->width - touchingGap) / closing;
        if (travelled > maxDistance) break;
        moved.center = center + direction * travelled;
        const auto next = GapBetween(moved, target);
        // Rounding can carry it into overlap, where no normal can be measured, so the last one is
        // used.
        if (!next) return VolumeContact{travelled, moved.center - gap->normal * radius, gap->normal};
        gap = next;
    }
    return std::nullopt;
}

}  // namespace duskline
