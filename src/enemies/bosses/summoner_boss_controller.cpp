/*
 * Drives a boss that walks, rests and screams up waves of zombies instead of attacking the player
 * itself. The SumonerBoss beside it does the walking and screaming and calls back when a leg or a
 * scream ends, and that callback picks the next step. Two game-flow events come back from the
 * wave: one makes the boss ready to summon again, the other takes health from it.
 */
#include "enemies/bosses/summoner_boss_controller.h"

#include "combat/player/player_entity.h"
#include "core/game_flow_manager.h"
#include "core/zones/zone.h"
#include "enemies/bosses/enemy_boss_behaviour.h"
#include "enemies/bosses/sumoner_boss.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

constexpr float firstMoveSeconds = 4;
/// From the start of the scream.
constexpr float summonSeconds = 1.3f;

}  // namespace

REGISTER_COMPONENT(SummonerBossController);

void SummonerBossController::Describe(Fields& fields) {
    BaseBoss::Describe(fields);
    fields.Required("enemyWaveInfo", enemyWaveInfo);
    fields.Required("spawnPointInfoList", spawnPointInfoList);
}

void SummonerBossController::OnLoaded() {
    _sumonerBoss = Get<SumonerBoss>();
    if (!_sumonerBoss) ReportFault("the summoner needs a SumonerBoss beside it");
}

void SummonerBossController::InIt(Ref<Zone> zone) {
    const SummonerBossBehaviour& stats = TakeStats().summonerBossBehaviour;
    _idleTime = stats.idleTime;
    _healthDamageOnZombieKilled = static_cast<float>(stats.healthDamageOnZombieKilled);
    // Both of the zone's lists get the same points, replacing whatever either held.
    zone->EnemySpawnPoints = zone->runningEnemySpawnPoints =
        MakePoints<SpawningPointInfo>(spawnPointInfoList, "SummonPoint", zone->GetTransform());
    using Self = SummonerBossController;
    GameFlowManager::OnAllSummonEnemyDeadEvent.Subscribe(this, &Self::ReadyForSpawningEnemies);
    GameFlowManager::OnReduceSummonerBossHealthOnZombieDeadEvent.Subscribe(this, &Self::ReduceBossHealthOnZombieDead);
    BaseBoss::InIt(zone);
    _sumonerBoss->SetTarget(playerEntity->GetTransform());
    After(firstMoveSeconds, &Self::StartMoving);
}

void SummonerBossController::StartMoving() {
    ++moveCount;
    _sumonerBoss->MoveToRandomPosition({this, &SummonerBossController::OnArrival});
}

void SummonerBossController::OnArrival() {
    // The count rises before the walk, so the first arrival sees 1 and rests even though the boss
    // starts out ready. The second sees 2 and may scream. After a scream the boss sets off again
    // with no idle time between.
    if (moveCount > 1 && IsReadyForSummoning()) return StartScreaming();
    After(_idleTime, &SummonerBossController::StartMoving);
}

// Cleared now, not as the scream ends: the whole wave may be dead by then.
void SummonerBossController::StartScreaming() {
    _isReadyForSummoning = false;
    _sumonerBoss->StartScreaming({this, &SummonerBossController::StartMoving});
    After(summonSeconds, &SummonerBossController::SpawnEnemy);
}

void SummonerBossController::SpawnEnemy() {
    // The zone's first wave is reused for each summons, so its list is replaced by this one entry
    // and does not grow.
    myZone->waves.at(0)->WaveEnemyInfos = {enemyWaveInfo};
    GameFlowManager::OnSummonerBossSummonEnemies(myZone);
}

void SummonerBossController::PlayHitAudio() {
    PlaySound(AudioID::BodyHit);
}

void SummonerBossController::OnDead(Vec3 dir) {
    // A walk or a spawn may still be pending. Without this, a boss killed early in its scream
    // would summon a wave after its death.
    CancelDelayedCalls();
    _sumonerBoss->OnDeath();
    BaseBoss::OnDead(dir);
}

}  // namespace duskline
