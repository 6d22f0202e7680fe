#pragma once

#include "core/waves/enemy_wave.h"
#include "core/zones/zone_points.h"
#include "enemies/bosses/base_boss.h"

namespace duskline {

class SumonerBoss;

/// A boss that never strikes. It calls a wave of zombies whenever the last is dead, and each of their deaths hurts it.
class SummonerBossController final : public BaseBoss {
public:
    void InIt(Ref<Zone> zone) override;
    /// Whether its next arrival ends in a summons.
    bool IsReadyForSummoning() const { return _isReadyForSummoning; }

private:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void PlayHitAudio() override;
    void OnDead(Vec3 dir) override;

    void StartMoving();
    void OnArrival();
    void StartScreaming();
    void SpawnEnemy();
    void ReadyForSpawningEnemies() { _isReadyForSummoning = true; }
    void ReduceBossHealthOnZombieDead() { LoseHealth(_healthDamageOnZombieKilled, {}); }

    WaveEnemyInfo enemyWaveInfo;
    /// Where its zombies appear, relative to the zone.
    std::vector<Placement> spawnPointInfoList;

    Ref<SumonerBoss> _sumonerBoss;
    float _idleTime = 0;
    float _healthDamageOnZombieKilled = 0;
    bool _isReadyForSummoning = true;
    int moveCount = 0;
};

}  // namespace duskline
