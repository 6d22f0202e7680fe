/*
 * Tears limbs off a body as it takes damage. InIt gives every limb an equal share of the health;
 * after that damage either wears down the limbs of the part that was hit or, when no part is
 * given, adds up until the next limb falls. All ways end in DetachLimb, which swaps the limb on
 * the body for a loose one and does so once for each limb.
 */
#include "enemies/zombies/body_limb_behaviour.h"

#include <numeric>

#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "engine/physics/physics_body.h"
#include "toolkit/foundations/lists.h"

namespace duskline {
namespace {

constexpr float looseLimbSeconds = 10;

bool IsLeg(DamageType zone) {
    return zone == DamageType::RightLeg || zone == DamageType::LeftLeg;
}

void Toss(Ref<PhysicsBody> limb) {
    // Impulses do not move a kinematic body, so this comes before them.
    limb->SetKinematic(false);
    limb->SetUsesGravity(true);
    const float forward = Random::Float(-2, 2);
    limb->AddImpulse(axis::forward * forward + axis::up * Random::Float(2, 5));
    const float spin = Random::Float(-4, 4);
    limb->AddTorqueImpulse(axis::forward * spin * static_cast<float>(Random::Int(2500, 3000)));
}

}  // namespace

REGISTER_COMPONENT(BodyLimbBehaviour);

void LimbInfo::Describe(Fields& fields) {
    fields.Required("DamageType", damageType);
    fields.Required("LimbRigidbody", LimbRigidbody);
    fields.Required("LimbNeedToHide", LimbNeedToHide);
    fields.Optional("LimbSpawnPos", LimbSpawnPos);
}

void BodyLimbBehaviour::Describe(Fields& fields) {
    fields.Required("detachableLimbInfos", detachableLimbInfos);
}

void BodyLimbBehaviour::InIt(float totalHealth) {
    // A health of 300 over 5 limbs gives 60 each.
    _perLimbHealth = totalHealth / static_cast<float>(LimbCount());
    for (LimbInfo& limb : detachableLimbInfos) limb.LimbHealth = _perLimbHealth;
}

void BodyLimbBehaviour::OnTakingDamage(DamageType damageType, float damage) {
    // Where zombies cannot crawl, a leg hit is dropped before it wears the leg down. The other
    // ways of losing a limb do not ask this.
    if (IsLeg(damageType) && !SectorManager::CurrentZone()->isZombieCrawlingAvailable) return;
    for (int i = 0; i < LimbCount(); ++i) {
        LimbInfo& limb = detachableLimbInfos[i];
        // The loop goes on after a match, so limbs listed under the same part all take the full
        // damage.
        if (limb.damageType != damageType) continue;
        limb.LimbHealth -= damage;
        if (limb.LimbHealth <= 0) DetachLimb(i);
    }
}

void BodyLimbBehaviour::OnTakingDamage(float damage) {
    _currentDamage += damage;
    if (_currentDamage < _perLimbHealth) return;
    // What exceeds the share is lost: with a share of 60, three hits of 25 make 75, take one limb
    // and start again from 0. A single hit of 200 also takes just one.
    _currentDamage = 0;
    DetachLimb(std::exchange(_currentDetachLimbIndex, GetNextDetachLimbIndex(_currentDetachLimbIndex)));
}

void BodyLimbBehaviour::DetachLimb(int index) {
    if (index < 0 || index >= LimbCount()) return;
    LimbInfo& limb = detachableLimbInfos[index];
    if (std::exchange(limb.IsLimbAlreadyDetach, true)) return;

    const Ref<Transform> start = limb.LimbSpawnPos ? limb.LimbSpawnPos : limb.LimbNeedToHide;
    const Ref<Transform> loose = limb.LimbRigidbody->GetTransform();
    // Cut from the body first, so that it no longer moves, hides or is destroyed with it.
    loose->SetParent(nullptr);
    loose->SetPose(start->Position(), start->Rotation());
    loose->SetActive(true);
    loose->DestroyObject(looseLimbSeconds);
    Toss(limb.LimbRigidbody);
    start->SetActive(false);
    limb.LimbNeedToHide->SetActive(false);

    // Raised for the first leg only; losing the second stays silent.
    if (IsLeg(limb.damageType) && !std::exchange(_isLegDetachEventCalled, true))
        OnFirstLegDetachEvent.Raise(GetTransform());
}

void BodyLimbBehaviour::DetachAllLimbs() {
    std::vector<int> indices(detachableLimbInfos.size());
    std::iota(indices.begin(), indices.end(), 0);
    Shuffle(indices);
    // Keeps a random number of the shuffled limbs, possibly none, so despite the name a body may
    // keep some.
    indices.resize(Random::Int(0, LimbCount()));
    for (const int index : indices) DetachLimb(index);
}

}  // namespace duskline
