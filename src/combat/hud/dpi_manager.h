#pragma once

#include "combat/damage/damage_type.h"
#include "engine/engine.h"

namespace duskline {

class DamagePointIndicator;

/// Pops a number at every hit that names its zone.
class DPIManager final : public Component {
private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnEnemyHit(float damage, DamageType type, Vec3 hitPoint, Ref<Transform> actor);
    void PutDPI(Ref<DamagePointIndicator> number);

    Asset<Template> indicatorTemplate;
    std::vector<Ref<DamagePointIndicator>> ActiveDPIs;
    ObjectPool<DamagePointIndicator> InactiveDPIs;
};

}  // namespace duskline
