/*
 * Passes a hit on to the actor's IShootable with this box's own zone, then reports it to
 * GameFlowManager.
 */
#include "combat/damage/shootable.h"

#include "core/game_flow_manager.h"

namespace duskline {

REGISTER_COMPONENT(Shootable);

void Shootable::Describe(Fields& fields) {
    fields.Optional("parent", parent);
    fields.Optional("dT", dT);
    fields.Optional("OnDamageEvent", OnDamageEvent);
}

void Shootable::OnDamage(float damage, DamageType damageType, Vec3 dir, Vec3 hitPoint) {
    const Ref<IShootable> actor = parent ? parent->Get<IShootable>() : nullptr;
    if (actor) actor->OnDamage(damage, damageType, dir, hitPoint);
}

void Shootable::OnDamage(float damage, Vec3 dir, Vec3 hitPoint) {
    // The bound calls run before the parent check, so they fire even for a box that has no actor.
    for (const BoundCall& call : OnDamageEvent) call();
    if (!parent) return;
    OnDamage(damage, dT, dir, hitPoint);
    GameFlowManager::OnEnemyHit(damage, dT, hitPoint, parent);
}

}  // namespace duskline
