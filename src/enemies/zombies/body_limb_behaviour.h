#pragma once

#include "combat/damage/damage_type.h"
#include "engine/engine.h"

namespace duskline {

class PhysicsBody;

/// A limb that can be shot off.
struct LimbInfo {
    /// The hit zone that hurts it.
    DamageType damageType = DamageType::None;
    /// The loose limb, inactive until it is lost.
    Ref<PhysicsBody> LimbRigidbody;
    /// The bone that it replaces.
    Ref<Transform> LimbNeedToHide;
    /// Where it appears; that bone unless set.
    Ref<Transform> LimbSpawnPos;
    float LimbHealth = 0;
    bool IsLimbAlreadyDetach = false;

    void Describe(Fields& fields);
};

/// Shares a zombie's health among its limbs, and throws off those that have lost theirs.
class BodyLimbBehaviour final : public Component {
public:
    /// Carries its own transform.
    Event<Ref<Transform>> OnFirstLegDetachEvent;

    void InIt(float totalHealth);
    /// Legs take no damage in a zone that allows no crawling.
    void OnTakingDamage(DamageType damageType, float damage);
    /// Takes the limbs in turn, one for each share of the health.
    void OnTakingDamage(float damage);
    /// Does nothing for an index out of range, or a limb that is already gone.
    void DetachLimb(int index);
    int GetNextDetachLimbIndex(int index) const { return index + 1 < LimbCount() ? index + 1 : 0; }
    /// A random number of them, but never all.
    void DetachAllLimbs();

    std::vector<LimbInfo> detachableLimbInfos;

private:
    void Describe(Fields& fields) override;
    int LimbCount() const { return static_cast<int>(detachableLimbInfos.size()); }

    float _perLimbHealth = 0;
    float _currentDamage = 0;
    int _currentDetachLimbIndex = 0;
    bool _isLegDetachEventCalled = false;
};

}  // namespace duskline
