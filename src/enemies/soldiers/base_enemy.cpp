/*
 * Carries a soldier from set-up to death. SetUpStats takes the numbers that the hit rules spend,
 * InIt binds him to a cover, and the avatar's cover events switch his body hit boxes off and on.
 * OnDamage takes bullets and OnExplosionHit blasts; both lower health and end in OnDead, which
 * sets isDead and gives back the spawn point and the cover. That flag then holds back later hits
 * and cover events.
 */
#include "enemies/soldiers/base_enemy.h"

#include "combat/body/avatar_animation_controller.h"
#include "combat/body/avatar_entity.h"
#include "combat/body/avatar_weapon_controller.h"
#include "combat/body/rag_doll_controller.h"
#include "combat/damage/damage_type.h"
#include "combat/damage/shootable.h"
#include "core/game_manager.h"
#include "core/level/in_game_achievement_tracker.h"
#include "core/zones/cover_entity.h"
#include "enemies/armor/armor_controller.h"
#include "enemies/enemy_manager.h"
#include "enemies/feedback/progression_bar_2d.h"
#include "enemies/stats/enemy_behaviour.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/haptics/vibration_manager.h"

namespace duskline {
namespace {

constexpr float smartHeadMultiplier = 4;
constexpr Color deadTint{0.5f, 0.5f, 0.5f, 1};

// A smart head hit gives None, so the head armour is not named for it.
ArmorType ArmorOver(DamageType zone) {
    if (zone == DamageType::Head) return ArmorType::Head;
    return zone == DamageType::Body ? ArmorType::Body : ArmorType::None;
}

}  // namespace

void BaseEnemy::Describe(Fields& fields) {
    EnemyCore::Describe(fields);
    fields.Required("headCollider", headCollider);
    fields.Optional("hitParticle", hitParticle);
}

void BaseEnemy::OnLoaded() {
    avatarEntity = Get<AvatarEntity>();
    armorController = Get<ArmorController>();
    ragDollController = GetInChildren<RagDollController>(Search::IncludeInactive);
    outlines = GetAllInChildren<Outline>(Search::IncludeInactive);
    meshRenderers = GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
    for (const Ref<Shootable>& hitBox : GetAllInChildren<Shootable>(Search::IncludeInactive)) {
        // The head's collider is kept apart so that it can stay on while he hides; here only
        // DeactivateHitCollider turns it off.
        if (hitBox->Get<Collider>() != headCollider) bodyColliders.push_back(hitBox->Get<Collider>());
    }
    if (!avatarEntity) ReportFault("a soldier needs an AvatarEntity beside it");
}

void BaseEnemy::OnCreate() {
    avatarEntity->OnEnterCoverEvent.Subscribe(this, &BaseEnemy::OnEnterCover);
    avatarEntity->OnExitCoverEvent.Subscribe(this, &BaseEnemy::OnExitCover);
}

void BaseEnemy::InIt(Ref<CoverEntity> cover) {
    SetCover(cover);
    FacePlayerCover();
    avatarEntity->Init();
    ToggleOutline(false);
    ChangeHealthBarState(false);
}

EnemyBehaviour& BaseEnemy::SetUpStats() {
    const bool isExtra = enemyManager->IsThisEnemyInExtraWave(enemyType);
    // Outside extra waves the level asked for is 0; in one, it is drawn from 1 up to a limit set
    // for the type.
    const int level = isExtra ? Random::Int(1, enemyManager->GetEnemyLevelInExtraWave(enemyType)) : 0;
    // Must come first: the health bar, the armour and the returned record all use what it takes
    // in.
    TakeStats(enemyManager->GetEnemyBehaviour(enemyType, level));
    healthBar->SetLevelNoText(enemyBehaviour->level);
    ArmorInitialize(enemyBehaviour->hasBodyArmor, enemyBehaviour->hasHeadArmor);
    return *enemyBehaviour;
}

void BaseEnemy::ArmorInitialize(bool hasBody, bool hasHead) {
    if (!armorController) return;
    armorController->ChangeArmorState(ArmorType::Body, hasBody);
    armorController->ChangeArmorState(ArmorType::Head, hasHead);
    armorController->InItBodyArmor(health);
    armorController->InItHeadArmor(headHealth);
}

void BaseEnemy::SetCover(Ref<CoverEntity> cover) {
    myCover = cover;
    avatarEntity->SetCoverEntity(cover);
}

void BaseEnemy::ReleaseCover() {
    if (myCover) myCover->ChangeCoverState(CoverState::Free);
}

void BaseEnemy::RunToCover(Callback<> onArrival) {
    // Needs a cover. IfAlive drops the arrival of a soldier who died on the way; OnDead has by
    // then freed the spawn point itself.
    avatarEntity->MoveToPoint(myCover->CoverPoint, MoveType::Run, IfAlive([this, onArrival] {
                                  ReleaseSpawnPointPosition();
                                  onArrival();
                              }));
}

void BaseEnemy::MirrorAtRandom() {
    avatarEntity->avatarAnimationController->SetMirror(Random::Value() > 0.5f);
}

void BaseEnemy::DropWeapon() {
    avatarEntity->avatarWeaponController->ToggleWeaponRigidbody(true);
}

void BaseEnemy::ToggleOutline(bool shown) {
    for (const Ref<Outline>& outline : outlines) outline->SetEnabled(shown);
}

void BaseEnemy::ToggleBodyColliders(bool enabled) {
    for (const Ref<Collider>& collider : bodyColliders) collider->SetEnabled(enabled);
}

void BaseEnemy::OnEnterCover() {
    // At a cover that does not call for hiding, the body stays open to hits.
    if (!isDead && myCover && myCover->ShouldTakeCover) ToggleBodyColliders(false);
}

void BaseEnemy::OnExitCover() {
    // The check keeps a late event from turning on hit boxes that death has switched off.
    if (!isDead) ToggleBodyColliders(true);
}

void BaseEnemy::OnDamage(float damage, DamageType damageType, Vec3 dir, Vec3 hitPoint) {
    if (isDead) return;
    // headHealth counts hits, not damage: at 2, the first two head hits take only their damage,
    // leaving 1 and 0, and the third leaves -1 and kills whatever health remains.
    if (damageType == DamageType::Head) --headHealth;
    if (headHealth < 0) health = 0;
    // A smart head hit of 10 takes 40, and leaves headHealth alone.
    health -= damageType == DamageType::SmartHead ? damage * smartHeadMultiplier : damage;

    ChangeHealthBarState(true);
    UpdateHealthBar();
    // Comes before the armour takes the hit, so the sound fits the armour he still had when
    // struck.
    PlayHitSound(damageType);
    avatarEntity->avatarAnimationController->PlayHitReaction();
    GameManager::Instance->vibrationManager->PlayHapticLight();
    if (hitParticle) {
        hitParticle->GetTransform()->SetPosition(hitPoint);
        hitParticle->Play();
    }
    if (armorController) armorController->OnDamage(damage, dir, ArmorOver(damageType));

    if (health > 0) return;
    if (damageType == DamageType::Head) AnnounceHeadShot(GetTransform()->Position() + axis::up);
    OnDead(hitPoint);
}

void BaseEnemy::OnDamage(float, Vec3, Vec3) {
    Log::Error(Format("{}: a soldier takes hits only through its hit boxes", ObjectPath()));
}

void BaseEnemy::PlayHitSound(DamageType damageType) const {
    if (damageType == DamageType::Body) {
        const bool onPlate = armorController && armorController->hasBodyArmor && Random::Int(0, 2) == 1;
        PlaySound(onPlate ? AudioID::ArmorHit : AudioID::BodyHit);
    } else if (damageType == DamageType::Head) {
        PlaySound(armorController && armorController->hasHeadArmor ? AudioID::ArmorHit : AudioID::BodyHit);
    }
}

void BaseEnemy::OnExplosionHit(float damage, Vec3 dir, DestroyType) {
    if (isDead) return;
    // A blast has no zone: it takes plain damage from health and leaves headHealth alone.
    health -= damage;
    ChangeHealthBarState(true);
    UpdateHealthBar();
    if (armorController) armorController->OnExplosionHit(dir);
    if (health <= 0) {
        // Set before OnDead, so that code run by the death can tell a blast from a bullet.
        isDeadFromExplosion = true;
        OnDead(dir);
    }
    AnnounceExplosionHit(damage);
}

void BaseEnemy::OnDead(Vec3 hitPoint) {
    EnemyCore::OnDead(hitPoint);
    // Lets the rest run once. A second pass would count another kill and free the spawn point and
    // cover again, when they may already be someone else's.
    if (std::exchange(isDead, true)) return;
    InGameAchievementTracker::Count(&InGameAchivements::HumanEnemyKillCount);
    AnnounceDeath();
    avatarEntity->OnDeath();
    if (ragDollController && canUseRagdollForDevice) Collapse(hitPoint);
    DeactivateHitCollider();
    PlaySound(AudioID::HeadShot);
    ReleaseSpawnPointPosition();
    ReleaseCover();
    ToggleOutline(false);
    OnDeadExtraEvent();
    for (const Ref<MeshRenderer>& renderer : meshRenderers) {
        if (renderer) renderer->properties.SetColor("_Tint", deadTint);
    }
}

void BaseEnemy::Collapse(Vec3 hitPoint) {
    // The animator goes off first, or it would go on posing the bones that the physics is to move.
    avatarEntity->avatarAnimationController->ToggleAnimator(false);
    GoLimp(*ragDollController, hitPoint);
}

void BaseEnemy::ActivateHitCollider() {
    ToggleBodyColliders(true);
    headCollider->SetEnabled(true);
}

void BaseEnemy::DeactivateHitCollider() {
    ToggleBodyColliders(false);
    headCollider->SetEnabled(false);
}

}  // namespace duskline
