#pragma once

#include "combat/damage/damage_type.h"
#include "engine/engine.h"

namespace duskline {

class Camera;
class Collider;
class DamagePointIndicator;

/// Pops a number at every hit that names its zone. A few at most show over one target, and none over the crosshair or
/// over a head or sore spot of their own target or of the boss.
class DPIManager final : public Component {
private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnEnemyHit(float damage, DamageType type, Vec3 hitPoint, Ref<Transform> actor);
    void PutDPI(Ref<DamagePointIndicator> number);
    /// Raises the number until it is clear of what it must not cover, and of the newer numbers of its own target.
    void Place(std::size_t index, const Camera& camera);

    Asset<Template> indicatorTemplate;
    /// Oldest first, those of one target side by side.
    std::vector<Ref<DamagePointIndicator>> ActiveDPIs;
    ObjectPool<DamagePointIndicator> InactiveDPIs;
    /// The last boss that was hit, and its weak spots.
    Ref<Transform> boss;
    std::vector<Ref<Collider>> bossWeakSpots;
    /// This frame's crosshair and the boss's weak spots, in pixels.
    std::vector<Rect> keptClear;
    int mostPerTarget = 3;
};

}  // namespace duskline
