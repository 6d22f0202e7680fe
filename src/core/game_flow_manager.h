/*
 * Declares the events of a level and the lobby, together with static methods that raise them. A
 * sender calls the method, and a listener subscribes to the event, as `DifficultyManager` does for
 * won levels. The class holds no state besides the events, which are static and so shared by the
 * whole program. The methods pass their arguments on unchanged and check nothing.
 */
#pragma once

#include "engine/engine.h"

namespace duskline {

// Declarations are enough here, because the events carry these classes only through `Ref`.
// Including their headers would tie every user of the hub to the fight's classes.
class BaseBoss;
class BaseEnemy;
class EnemyCore;
class MissileEntity;
class Sector;
class Zone;
struct ProfileInfo;
// A scoped enum declared without a base type has `int` beneath it, so it can be passed by value
// without its list of values.
enum class DamageType;

/// The hub through which the pieces of a level tell each other what happens, without knowing each other.
class GameFlowManager {
public:
    // The player's fight.
    static inline Event<Ref<Transform>> OnTargetFoundEvent;
    // Carries the lost target, so that a listener can compare it with the one it holds now.
    static inline Event<Ref<Transform>> OnTargetLostEvent;
    static inline Event<> OnStartShootingEvent;
    static inline Event<> OnShootEvent;
    static inline Event<> OnStopShootingEvent;
    /// Carries the reload time in seconds.
    static inline Event<float> OnReloadStartEvent;
    static inline Event<> OnReloadCompleteEvent;
    /// Damage that cover does not stop.
    static inline Event<float> OnForceDamagePlayerEvent;
    static inline Event<> OnActivateRevivePanelEvent;
    static inline Event<> OnReviveEvent;
    static inline Event<> OnIgnoreReviveEvent;

    // Enemies.
    static inline Event<Ref<EnemyCore>> OnEnemySpawnEvent;
    static inline Event<Ref<EnemyCore>, Ref<Zone>> OnEnemyDeathEvent;
    /// The damage, the hit zone, the point in the world, and what was hit.
    static inline Event<float, DamageType, Vec3, Ref<Transform>> OnEnemyHitEvent;
    // Carries nothing; the damage and the point of a hit come with `OnEnemyHitEvent`.
    static inline Event<> OnHeadShotEvent;
    static inline Event<Ref<BaseEnemy>> OnEnemyAttackFinishedEvent;
    // The zone comes first here, whereas `OnEnemyDeathEvent` has the enemy first. A handler's
    // parameters have to follow the order of its own event.
    static inline Event<Ref<Zone>, Ref<EnemyCore>> OnEnemyReachWaitingHitPointEvent;
    static inline Event<Ref<MissileEntity>> OnMissileDestroyEvent;

    // The level's progress.
    static inline Event<> OnLevelStartEvent;
    static inline Event<Ref<Sector>> OnSectorStartEvent;
    static inline Event<Ref<Zone>> OnZoneInitializeEvent;
    static inline Event<Ref<Zone>> OnGetCloseToZoneEvent;
    // Names no zone, unlike the events around it. A listener that needs the zone has to know it
    // from elsewhere, such as `OnGetCloseToZoneEvent`.
    static inline Event<> OnPlayerReachZoneEvent;
    static inline Event<Ref<Zone>> OnZoneStartEvent;
    static inline Event<Ref<Sector>> OnSectorCompleteEvent;
    // `DifficultyManager` counts a win for the gun and character in use at each raise, so raising
    // this twice for one level could count two wins.
    static inline Event<> OnLevelCompleteEvent;
    /// Comes after whatever follows the zone is under way, and carries the sector's next zone if it has one.
    static inline Event<Ref<Zone>> OnZoneCompleteEvent;
    // `DifficultyManager` does not listen to this, so a lost level leaves the stored difficulty
    // levels as they were.
    static inline Event<> OnLevelFailEvent;

    // Bosses.
    static inline Event<> OnBossIntroSequenceStartEvent;
    static inline Event<Ref<Zone>> OnBossIntroSeqCompleteEvent;
    static inline Event<Ref<Zone>> OnBossHealthBecomeHalfEvent;
    static inline Event<Ref<Zone>> OnSummonerBossSummonEnemiesEvent;
    static inline Event<> OnAllSummonEnemyDeadEvent;
    static inline Event<> OnReduceSummonerBossHealthOnZombieDeadEvent;
    static inline Event<Ref<Zone>, Ref<BaseBoss>> OnBossDeathEvent;
    static inline Event<> OnBossDeathSequenceCompleteEvent;

    // The lobby.
    static inline Event<> OnLobbyLoadEvent;
    static inline Event<> OnMergeSystemBackButtonClickEvent;
    // Passes a reference to the sender's profile. A listener that needs the values after its
    // handler returns should copy them.
    static inline Event<const ProfileInfo&> On_PlayerLevelChange;
    /// Carries the player's new level.
    static inline Event<int> On_PlayerLevelUp;

    // From here on, each method raises one event. The two `On_Player` events have no such method,
    // so a sender raises them directly.
    static void OnTargetFound(Ref<Transform> target) { OnTargetFoundEvent.Raise(target); }
    static void OnTargetLost(Ref<Transform> target) { OnTargetLostEvent.Raise(target); }
    static void OnStartShooting() { OnStartShootingEvent.Raise(); }
    static void OnShoot() { OnShootEvent.Raise(); }
    static void OnStopShooting() { OnStopShootingEvent.Raise(); }
    static void OnReloadStart(float duration) { OnReloadStartEvent.Raise(duration); }
    static void OnReloadComplete() { OnReloadCompleteEvent.Raise(); }
    static void OnForceDamagePlayer(float damage) { OnForceDamagePlayerEvent.Raise(damage); }
    static void OnActivateRevivePanel() { OnActivateRevivePanelEvent.Raise(); }
    static void OnRevive() { OnReviveEvent.Raise(); }
    static void OnIgnoreRevive() { OnIgnoreReviveEvent.Raise(); }

    static void OnEnemySpawn(Ref<EnemyCore> enemyCore) { OnEnemySpawnEvent.Raise(enemyCore); }
    static void OnEnemyDeath(Ref<EnemyCore> enemyCore, Ref<Zone> zone) { OnEnemyDeathEvent.Raise(enemyCore, zone); }
    static void OnEnemyHit(float damage, DamageType damageType, Vec3 hitPoint, Ref<Transform> myTransform) {
        OnEnemyHitEvent.Raise(damage, damageType, hitPoint, myTransform);
    }
    static void OnHeadShot() { OnHeadShotEvent.Raise(); }
    static void OnEnemyAttackFinished(Ref<BaseEnemy> baseEnemy) { OnEnemyAttackFinishedEvent.Raise(baseEnemy); }
    // The event's name differs from the method's: look for `OnEnemyReachWaitingHitPointEvent` to
    // find the listeners.
    static void OnEnemyReachWaitingPoint(Ref<Zone> zone, Ref<EnemyCore> enemyCore) {
        OnEnemyReachWaitingHitPointEvent.Raise(zone, enemyCore);
    }
    static void OnMissileDestroy(Ref<MissileEntity> missileEntity) { OnMissileDestroyEvent.Raise(missileEntity); }

    static void OnLevelStart() { OnLevelStartEvent.Raise(); }
    static void OnSectorStart(Ref<Sector> sector) { OnSectorStartEvent.Raise(sector); }
    static void OnZoneInitialize(Ref<Zone> zone) { OnZoneInitializeEvent.Raise(zone); }
    static void OnGetCloseToZone(Ref<Zone> zone) { OnGetCloseToZoneEvent.Raise(zone); }
    static void OnPlayerReachZone() { OnPlayerReachZoneEvent.Raise(); }
    static void OnZoneStart(Ref<Zone> zone) { OnZoneStartEvent.Raise(zone); }
    static void OnSectorComplete(Ref<Sector> sector) { OnSectorCompleteEvent.Raise(sector); }
    static void OnLevelComplete() { OnLevelCompleteEvent.Raise(); }
    // `zone` is the one that comes next, not the one just completed, and it is null after a
    // sector's last zone. Listeners have to allow for that.
    static void OnZoneComplete(Ref<Zone> zone) { OnZoneCompleteEvent.Raise(zone); }
    static void OnLevelFail() { OnLevelFailEvent.Raise(); }

    static void OnBossIntroSeqStart() { OnBossIntroSequenceStartEvent.Raise(); }
    static void OnBossIntroSeqComplete(Ref<Zone> zone) { OnBossIntroSeqCompleteEvent.Raise(zone); }
    static void OnBossHealthBecomeHalf(Ref<Zone> zone) { OnBossHealthBecomeHalfEvent.Raise(zone); }
    static void OnSummonerBossSummonEnemies(Ref<Zone> zone) { OnSummonerBossSummonEnemiesEvent.Raise(zone); }
    static void OnAllSummonEnemyDead() { OnAllSummonEnemyDeadEvent.Raise(); }
    // The one method here without the `On` prefix; its event does have it.
    static void ReduceSummonerBossHealthOnZombieDead() { OnReduceSummonerBossHealthOnZombieDeadEvent.Raise(); }
    // Zone first, then boss, as the event declares them.
    static void OnBossDeath(Ref<Zone> zone, Ref<BaseBoss> boss) { OnBossDeathEvent.Raise(zone, boss); }
    static void OnBossDeathSequenceComplete() { OnBossDeathSequenceCompleteEvent.Raise(); }

    static void OnLobbyLoad() { OnLobbyLoadEvent.Raise(); }
    static void OnMergeSystemBackButtonClick() { OnMergeSystemBackButtonClickEvent.Raise(); }
};

}  // namespace duskline
