/*
 * Finds the colliders in a sphere and passes the hit on to the explosion targets they belong to.
 */
#include "combat/damage/blast.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "toolkit/foundations/lists.h"

namespace duskline {

Vec3 DirectionTo(Vec3 from, const SceneElement& target) {
    return Normalized(target.GetTransform()->Position() - from);
}

void Blast::Detonate() const {
    std::vector<Ref<IExplosion>> alreadyHit;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(centre, radius, layers)) {
        if (!collider || (spares && spares(*collider))) continue;
        const Ref<IExplosion> target = collider->GetInParents<IExplosion>();
        // A target with five colliders in range is hit once, or five times with perCollider. The
        // single hit takes its direction from whichever collider came first.
        if (!target || (!perCollider && Contains(alreadyHit, target))) continue;
        alreadyHit.push_back(target);
        target->OnExplosionHit(damage, DirectionTo(centre, *collider), cause);
    }
}

}  // namespace duskline
