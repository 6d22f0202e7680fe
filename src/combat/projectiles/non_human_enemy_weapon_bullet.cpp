/*
 * Carries a bolt from the muzzle in a straight line until it touches something that ends its
 * flight or runs out of range. InIt must be called before OnShoot, which reads the speed it
 * stores. Contacts and the end of the flight both lead to OnResetBullet, whose flag makes sure
 * that one shot is released once.
 */
#include "combat/projectiles/non_human_enemy_weapon_bullet.h"

#include "combat/damage/blast.h"
#include "combat/damage/i_shootable.h"
#include "combat/weapons/weapon_bullet_base.h"
#include "core/game_constant.h"
#include "core/game_manager.h"
#include "engine/physics/collider.h"

namespace duskline {
namespace {

constexpr float reachMetres = 100;

}  // namespace

REGISTER_COMPONENT(NonHumanEnemyWeaponBullet);

void NonHumanEnemyWeaponBullet::Describe(Fields& fields) {
    fields.Required("myCollider", myCollider);
}

void NonHumanEnemyWeaponBullet::OnCreate() {
    myCollider->OnTouch.Subscribe(this, &NonHumanEnemyWeaponBullet::OnContact);
}

void NonHumanEnemyWeaponBullet::InIt(float bulletDamage, float metresPerSecond, Callback<> release) {
    damage = bulletDamage;
    speed = metresPerSecond;
    onRelease = std::move(release);
}

void NonHumanEnemyWeaponBullet::OnShoot(Ref<Transform> spawnPoint, Ref<Transform> target) {
    isResettingBullet = false;
    shootEveryBody = static_cast<bool>(target);
    // Inactive while it is carried to the muzzle, so that it touches nothing on the way.
    SetActive(false);
    GetTransform()->SetPose(spawnPoint->Position(), spawnPoint->Rotation());
    if (target) GetTransform()->LookAt(target->Position());
    SetActive(true);
    FlyStraight(*this, reachMetres, speed).OnComplete([this] { OnResetBullet(); });
}

void NonHumanEnemyWeaponBullet::OnContact(Ref<Collider> other) {
    if (isResettingBullet) return;
    const GameConstant& constants = *GameManager::Instance->gameConstant;
    const std::string& tag = other->GetObject()->Tag();
    // Without a target, enemies and their armour count as not shootable, so the bolt neither hurts
    // them nor stops at them unless they are on the static obstacle layer.
    const bool isFriend = !shootEveryBody && (tag == constants.EnemyTag || tag == constants.EnemyArmorTag);
    const Ref<IShootable> target = isFriend ? nullptr : other->Get<IShootable>();
    // The reset comes before the damage, so a contact raised while OnDamage runs finds the flag
    // set and is ignored.
    if (target || other->GetObject()->GetLayer() == constants.StaticObstacleLayer) OnResetBullet();
    if (target)
        target->OnDamage(damage, DirectionTo(GetTransform()->Position(), *other), other->GetTransform()->Position());
}

void NonHumanEnemyWeaponBullet::OnResetBullet() {
    if (std::exchange(isResettingBullet, true)) return;
    // A flight left running would go on moving the bolt after its release.
    KillTweens(GetTransform());
    onRelease ? onRelease() : DestroyObject();
}

}  // namespace duskline
