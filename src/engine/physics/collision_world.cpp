/*
 * Keeps the list of enabled colliders, answers casts and overlaps by testing them one after
 * another, and tells triggers what they begin to touch. Step notes where a new trigger starts, and
 * in a different phase runs SweepTriggers. That has NewContacts move the trigger's volume from its
 * last centre to the present one, and raises OnTouch for each collider not yet in its touching
 * list.
 */
#include "engine/physics/collision_world.h"

#include <algorithm>

#include "engine/physics/physics_body.h"
#include "engine/scene/scene_object.h"

namespace duskline {
namespace {

bool Contains(const std::vector<Ref<Collider>>& colliders, Ref<Collider> collider) {
    return std::find(colliders.begin(), colliders.end(), collider) != colliders.end();
}

}  // namespace

// The object is asked on each query, so a change of layer needs no new Add.
bool CollisionWorld::Entry::IsOn(LayerMask layers) const {
    return layers.Contains(object->GetLayer());
}

CollisionWorld::CollisionWorld() : settings(Asset<PhysicsSettings>::Find("physics")) {}

void CollisionWorld::Add(Collider& collider) {
    // The last value is true for solid scenery, and is worked out at the moment of adding.
    entries.push_back({&collider, collider.GetObject().Get(), !collider.IsTrigger() && !collider.AttachedBody()});
    if (collider.IsTrigger()) triggers.push_back(std::make_shared<Trigger>(Trigger{&collider, {}, {}}));
}

void CollisionWorld::Remove(Collider& collider) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.collider == &collider; });
    std::erase_if(triggers, [&](const auto& trigger) {
        if (trigger->collider.Get() != &collider) return false;
        trigger->collider = {};  // Ends a sweep of it that is being reported.
        return true;
    });
}

void CollisionWorld::Step(Phase phase) {
    if (phase == Phase::LateUpdate) SweepTriggers();
    if (phase != Phase::Routines) return;
    // A projectile launched in this frame is noted before the tweens first move it.
    for (const auto& trigger : triggers) {
        if (!trigger->lastCenter) trigger->lastCenter = trigger->collider->WorldVolume().center;
    }
}

void CollisionWorld::SweepTriggers() {
    // A handler may enable or disable colliders, which changes `triggers`, so the loop runs over a
    // copy. Its shared pointers also keep a removed Trigger alive until the loop is done.
    for (const auto& trigger : std::vector(triggers)) {
        if (!trigger->collider || !trigger->collider->OnTouch.HasSubscribers()) continue;
        for (const Ref<Collider>& other : NewContacts(*trigger)) {
            // Checked again for each contact, as the handler before it may have disabled either
            // one.
            if (trigger->collider && other && other->IsLive()) trigger->collider->OnTouch.Raise(other);
        }
    }
}

std::vector<Ref<Collider>> CollisionWorld::NewContacts(Trigger& trigger) const {
    const LayerMask layers = settings->Meeting(trigger.collider->GetObject()->GetLayer());
    const Volume now = trigger.collider->WorldVolume();
    Volume before = now;
    before.center = trigger.lastCenter.value_or(now.center);
    const Vec3 move = now.center - before.center;

    // What it overlapped at the start comes first, then the hits by distance. A trigger that
    // crosses a thin wall within one frame overlaps it at neither end, but the sweep finds it.
    std::vector<Ref<Collider>> met = Overlap(before, layers);
    for (const CastHit& hit : Sweep(before, Normalized(move), Length(move), layers)) met.push_back(hit.collider);
    // This must run before `touching` is pruned below. A collider left behind in this frame may
    // still overlap `before`, and would be reported a second time if it were already gone from the
    // list.
    std::erase_if(met, [&](Ref<Collider> other) {
        return other->GetObject() == trigger.collider->GetObject() || Contains(trigger.touching, other);
    });
    std::erase_if(trigger.touching, [&](Ref<Collider> other) {
        return !other || !other->IsLive() || !now.Overlaps(other->WorldVolume());
    });
    // Colliders passed on the way are listed too; the next call drops those that no longer
    // overlap.
    trigger.touching.insert(trigger.touching.end(), met.begin(), met.end());
    trigger.lastCenter = now.center;
    return met;
}

std::vector<CastHit> CollisionWorld::Sweep(const Volume& volume, Vec3 direction, float distance,
                                           LayerMask layers) const {
    std::vector<CastHit> hits;
    for (const Entry& entry : entries) {
        if (!entry.IsOn(layers)) continue;
        if (const auto contact = volume.Sweep(direction, distance, entry.collider->WorldVolume())) {
            hits.push_back({entry.collider, contact->point, contact->normal, contact->distance});
        }
    }
    // Nearest first; hits at equal distance keep the order in which the colliders were added.
    // Triggers are among them.
    std::ranges::stable_sort(hits, {}, &CastHit::distance);
    return hits;
}

// The results come in the order of adding, not by distance, and include triggers.
std::vector<Ref<Collider>> CollisionWorld::Overlap(const Volume& volume, LayerMask layers) const {
    std::vector<Ref<Collider>> found;
    for (const Entry& entry : entries) {
        if (entry.IsOn(layers) && volume.Overlaps(entry.collider->WorldVolume())) found.emplace_back(entry.collider);
    }
    return found;
}

}  // namespace duskline
