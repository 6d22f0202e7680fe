/*
 * Drives the humanoid body that the burner and jetpack kinds of boss share: it equips a gun, aims
 * at the player and turns the body into a ragdoll at death. The gun may come later than the
 * request, so isWeaponInitializeComplete tells whether it can be used yet. Aim is refreshed on the
 * avatar's own shoot updates as well as when fire opens.
 */
#include "enemies/bosses/human_boss.h"

#include "combat/body/avatar_animation_controller.h"
#include "combat/body/avatar_entity.h"
#include "combat/body/avatar_weapon_controller.h"
#include "combat/body/rag_doll_controller.h"
#include "combat/damage/shootable.h"
#include "combat/player/player_entity.h"
#include "combat/weapons/weapon_entity_gun.h"
#include "core/world/world.h"
#include "engine/physics/collider.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

constexpr float aimBlendSeconds = 0.2f;
constexpr float physicsStepSeconds = 0.02f;

}  // namespace

void HumanBoss::OnLoaded() {
    _avatarEntity = Get<AvatarEntity>();
    ragDollController = Get<RagDollController>();
    // The rest of the class uses both without a check, so a missing one is reported at load.
    if (!_avatarEntity || !ragDollController) ReportFault("a human boss needs an AvatarEntity and a RagDollController");
}

void HumanBoss::OnStart() {
    BaseBoss::OnStart();
    _avatarEntity->Init();
    _avatarEntity->OnShootUpdateEvent.Subscribe(this, &HumanBoss::SetAimTarget);
}

void HumanBoss::EquipGun(GunType type, std::function<void(WeaponEntityGun&)> tune) {
    _avatarEntity->avatarWeaponController->EquipGun(type, {this, [this, tune] {
                                                               // Tuned before the flag is set, so no one fires a
                                                               // gun that still lacks its numbers. If the boss died
                                                               // while waiting, the gun is still tuned but not
                                                               // raised.
                                                               tune(*_avatarEntity->GetWeaponEntityGun());
                                                               isWeaponInitializeComplete = true;
                                                               if (!isDead)
                                                                   _avatarEntity->StartAimingWeapon(aimBlendSeconds);
                                                           }});
}

void HumanBoss::SetAimTarget() {
    const Vec3 target =
        AbovePlayer(playerEntity->avatarEntity->isHiddenBehindCover ? hiddenAimHeight : World::UnCoverHeight);
    _avatarEntity->SetBodyAimTargetPosition(target);
    _avatarEntity->SetWeaponAimTargetPosition(target);
}

void HumanBoss::OpenFire() {
    SetAimTarget();
    // Without a gun the call only aims and is not remembered; the caller has to ask again.
    if (isWeaponInitializeComplete) _avatarEntity->StartShooting();
}

void HumanBoss::Collapse(float force) {
    CancelDelayedCalls();
    PlaySound(AudioID::ExplosionBarrel);
    _avatarEntity->OnDeath();
    // An animator left on would go on posing the bones that physics is about to move.
    _avatarEntity->avatarAnimationController->ToggleAnimator(false);
    // The hit boxes go off before the ragdoll's own colliders come on, so the two sets are not
    // active together.
    for (const Ref<Shootable>& hitBox : GetAllInChildren<Shootable>()) hitBox->Get<Collider>()->SetEnabled(false);
    ragDollController->ChangeColliderLayerToDefault();
    ragDollController->ChangeRigidbodyKinematicState(false);
    ragDollController->ChangeRagDollColliderState(true);
    // A force times one step of 0.02 seconds makes an impulse: 700 becomes 14. The direction has
    // two parts up to one part back.
    ragDollController->AddForceToRagDoll(axis::up * 2.0f - GetTransform()->Forward(), force * physicsStepSeconds);
    _avatarEntity->avatarWeaponController->ToggleWeaponRigidbody(true);
}

}  // namespace duskline
