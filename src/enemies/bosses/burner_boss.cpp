/*
 * Drives a boss that roams and burns while its armour falls off in step with the damage it takes.
 * InIt prepares plates, stats and gun before the shared start, then sets off two independent
 * chains: Move, which schedules itself again after each walk, and the first flame. OnDamage counts
 * down the current plate's share and hands over to RemoveArmor, while OnDead throws the body and
 * stops the weapon.
 */
#include "enemies/bosses/burner_boss.h"

#include "combat/body/avatar_entity.h"
#include "combat/guns/gun_type.h"
#include "combat/weapons/weapon_behaviour.h"
#include "combat/weapons/weapon_entity_gun.h"
#include "core/world/world.h"
#include "core/zones/sector.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "enemies/bosses/enemy_boss_behaviour.h"
#include "enemies/bosses/wreckage.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/physics_body.h"

namespace duskline {
namespace {

constexpr float firstFlameSeconds = 1;
constexpr float restSeconds = 2;
constexpr float retrySeconds = 1;
constexpr float deathForce = 600;

}  // namespace

REGISTER_COMPONENT(BurnerBoss);

BurnerBoss::BurnerBoss() : HumanBoss(World::CoverHeight + 0.25f) {}

void BurnerBoss::Describe(Fields& fields) {
    HumanBoss::Describe(fields);
    fields.Required("hitParticle", hitParticle);
    fields.Required("explosionParticle", explosionParticle);
    fields.Required("armoredPieces", armoredPieces);
}

void BurnerBoss::InIt(Ref<Zone> zone) {
    HoldParts(armoredPieces);
    // The stats come first because the plate shares below divide the health they set. They are
    // copied, so the gun callback can hold its own values.
    const BurnerBossBehaviour stats = TakeStats().burnerBossBehaviour;
    // Health of 700 over seven plates makes each plate worth 100 damage.
    _initialArmorDamageCount = _currentArmorDamageCount = health / static_cast<float>(armoredPieces.size());
    EquipGun(GunType::Flamethrower, [stats](WeaponEntityGun& gun) {
        gun.SetDamage(stats.Damage);
        gun.SetFireDelay(stats.fireDelay);
        gun.weaponBehaviour.As<WeaponBehaviourFlamethrower>()->SetFireDuration(stats.fireDuration);
    });
    HumanBoss::InIt(zone);
    // Move reads myZone, so it has to follow the shared InIt.
    Move();
    After(firstFlameSeconds, [this] { OpenFire(); });
}

void BurnerBoss::OnUpdate() {
    // There is no player to face until the boss is initialised, and a dead boss no longer turns.
    if (!playerEntity || isDead) return;
    FacePlayer(GetTransform());
    SetAimTarget();
}

void BurnerBoss::Move() {
    // The next point is requested while the old one is still marked as in use, and the old one is
    // freed only afterwards. When none is free, the old point is released all the same and the
    // search repeats after a second.
    const std::shared_ptr<RoamingPointInfo> next = myZone->GetFreeRoamingPointInfo();
    if (_currentRoamingPointInfo) _currentRoamingPointInfo->inUse = false;
    _currentRoamingPointInfo = next;
    if (!next) {
        After(retrySeconds, &BurnerBoss::Move);
        return;
    }
    const auto rest = [this] { After(restSeconds, &BurnerBoss::Move); };
    _avatarEntity->MoveToPoint(next->roamingPoint, MoveType::Walk, {this, rest}, {}, false);
}

void BurnerBoss::OnDamage(float damage, DamageType damageType, Vec3 dir, Vec3 hitPoint) {
    HumanBoss::OnDamage(damage, damageType, dir, hitPoint);
    hitParticle->GetTransform()->SetPosition(hitPoint);
    hitParticle->Play();
    // The shared handling above may have killed the boss, and OnDead has then dealt with the body
    // already.
    if (isDead) return;
    _currentArmorDamageCount -= damage;
    if (_currentArmorDamageCount > 0) return;
    // The count restarts at the full share, so excess damage is dropped and one hit takes at most
    // one plate: with 30 left of 100, a hit of 80 still leaves the next plate its 100.
    _currentArmorDamageCount = _initialArmorDamageCount;
    RemoveArmor(dir);
}

void BurnerBoss::RemoveArmor(Vec3 dir) {
    if (_nextRemoveArmorIndex == armoredPieces.size()) return;
    const Ref<PhysicsBody> plate = armoredPieces[_nextRemoveArmorIndex++];
    // The plate leaves the boss before it is thrown, so that it no longer moves along with the
    // body.
    plate->GetTransform()->SetParent(SectorManager::Instance->GetCurrentSector()->enemyComponentHolder);
    ThrowPart(plate, dir + axis::up * debrisLift, dir * debrisTorque);
}

void BurnerBoss::OnDead(Vec3 dir) {
    HumanBoss::OnDead(dir);
    explosionParticle->Play();
    Collapse(deathForce);
    // The boss can die before its gun is ready, and then there is no weapon to stop.
    if (isWeaponInitializeComplete) _avatarEntity->GetWeaponEntityGun()->weaponBehaviour->OnForceStop();
}

}  // namespace duskline
