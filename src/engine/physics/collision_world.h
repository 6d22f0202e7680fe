#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/core/runtime.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_settings.h"

namespace duskline {

/// The enabled colliders, in the order they were enabled, and the sweeps of the triggers among them.
/// Nothing is kept in step with moving colliders: each works out where it is when a query asks.
class CollisionWorld final : public Service {
public:
    struct Entry {
        Collider* collider;
        SceneObject* object;
        /// Solid, and part of no body.
        bool isScenery;

        bool IsOn(LayerMask layers) const;
    };

    CollisionWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Step(Phase phase) override;

    const std::vector<Entry>& Entries() const { return entries; }
    const PhysicsSettings& Settings() const { return *settings; }
    /// Nearest first.
    std::vector<CastHit> Sweep(const Volume& volume, Vec3 direction, float distance, LayerMask layers) const;
    std::vector<Ref<Collider>> Overlap(const Volume& volume, LayerMask layers) const;

private:
    struct Trigger {
        Ref<Collider> collider;
        std::optional<Vec3> lastCenter;
        std::vector<Ref<Collider>> touching;
    };

    void SweepTriggers();
    /// What it has run into since its last sweep.
    std::vector<Ref<Collider>> NewContacts(Trigger& trigger) const;

    Asset<PhysicsSettings> settings;
    std::vector<Entry> entries;
    std::vector<std::shared_ptr<Trigger>> triggers;
};

}  // namespace duskline
