#pragma once

#include "combat/damage/i_explosion.h"
#include "combat/damage/i_shootable.h"
#include "enemies/enemy_type.h"
#include "engine/engine.h"

namespace duskline {

class BaseEnemy;
class BaseNonHumanEnemy;
class BaseZombieEnemy;
class EnemyManager;
class ProgressionBar2D;
class RagDollController;
class UITargetIndicatorEntity;
class Zone;
struct EnemyBehaviour;
struct SpawningPointInfo;

/// What the rest of the game sees of any soldier, zombie or drone. It sits on the enemy's root object.
class EnemyCore : public Component, public IShootable, public IExplosion {
public:
    /// Joins the current zone, idle, and takes an off-screen marker. The spawn point may be null.
    void InIt(Ref<EnemyManager> manager, std::shared_ptr<SpawningPointInfo> spawningPointInfo);
    /// Starts its fight.
    virtual void ActivateEnemyBehaviour() {}
    /// Starts the phase before the fight, for those that have one.
    virtual void ActivateInitialBehaviour() {}
    /// Here it only hides the marker.
    virtual void OnDead(Vec3 hitPoint);
    void ReleaseSpawnPointPosition();

    void ChangeHealthBarState(bool shown);
    /// Shows `health`, at once or with a short fill, and hides the bar when none is left.
    void UpdateHealthBar(bool atStart = false);

    // Each is empty unless the enemy is of that category.
    Ref<BaseEnemy> ReturnHumanBaseClass();
    Ref<BaseNonHumanEnemy> ReturnMechanicalBaseClass();
    Ref<BaseZombieEnemy> ReturnZombieBaseClass();

    const EnemyCategoryType enemyCategoryType;
    EnemyType enemyType = EnemyType::None;
    EnemyState enemyState = EnemyState::Idle;
    /// The middle of the body, which the marker follows.
    Ref<Transform> CenterTransform;
    Ref<ProgressionBar2D> healthBar;
    float health = 0;
    float initialHealth = 0;
    /// The head hits it can still take.
    float headHealth = 0;
    bool isDead = false;
    /// Cleared for one that no wave sent, such as a tank's rider: its death is announced with no zone.
    bool countsTowardsZone = true;
    /// Empty until it is initialised.
    Ref<Zone> myZone;
    /// Shared by all of its type, and rewritten for each soldier that is set up.
    std::shared_ptr<EnemyBehaviour> enemyBehaviour;

protected:
    explicit EnemyCore(EnemyCategoryType category) : enemyCategoryType(category) {}

    void Describe(Fields& fields) override;

    /// Takes health and head health from the record, and keeps it.
    void TakeStats(std::shared_ptr<EnemyBehaviour> record);
    void FacePlayerCover();
    /// Lets the body fall limp, pushed by what killed it. After a blast, `hitPoint` is the blast's direction.
    void GoLimp(RagDollController& ragdoll, Vec3 hitPoint) const;
    /// Pop-up, counter and event.
    void AnnounceHeadShot(Vec3 popupPosition);
    /// Count the kill first: the last death of a level ends it inside this call.
    void AnnounceDeath();
    /// The hit event for a blast, which has no hit box to raise it.
    void AnnounceExplosionHit(float damage);

    /// Like After, but the call is dropped if the enemy has died by then.
    Job AfterIfAlive(float seconds, std::function<void()> call);
    template <class Class>
    Job AfterIfAlive(float seconds, void (Class::*method)()) {
        return AfterIfAlive(seconds, [self = static_cast<Class*>(this), method] { (self->*method)(); });
    }
    /// A completion that does nothing once the enemy is dead.
    Callback<> IfAlive(std::function<void()> call);
    template <class Class>
    Callback<> IfAlive(void (Class::*method)()) {
        return IfAlive([self = static_cast<Class*>(this), method] { (self->*method)(); });
    }

    Ref<EnemyManager> enemyManager;
    std::shared_ptr<SpawningPointInfo> mySpawningPointInfo;
    bool canUseRagdollForDevice = false;
    bool isDeadFromExplosion = false;

private:
    Ref<UITargetIndicatorEntity> uiTargetIndicatorEntity;
};

}  // namespace duskline
