/*
 * Sets a brute up from its own stats, then leaves it to the common melee loop, with a short turn
 * back to its slot's heading after each strike.
 */
#include "enemies/zombies/zombie_brute_close_combat_enemy.h"

#include "enemies/stats/enemy_behaviour.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {
namespace {

constexpr float leavingSeconds = 2;
constexpr float realignSeconds = 0.25f;

}  // namespace

REGISTER_COMPONENT(ZombieBruteCloseCombatEnemy);

void ZombieBruteCloseCombatEnemy::InIt(std::shared_ptr<SpawningPointInfo> spawningPointInfo) {
    MeleeZombie::InIt(std::move(spawningPointInfo));
    const ZombieBruteCloseCombatEnemyBehaviour& stats = SetUpStats().zombieBruteCloseCombatEnemyBehaviour;
    TakeAttack(stats.Damage, stats.attackDelay);
    // Set before the behaviour starts, since the timer for leaving the spawn point reads it on
    // setting off.
    spawnPointSeconds = leavingSeconds;
    ActivateInitialBehaviour();
}

void ZombieBruteCloseCombatEnemy::OnAttackComplete() {
    // Naming MeleeZombie keeps the call from returning to this override. Strikes are thus 0.25 s
    // further apart than the delay alone gives.
    TurnTo(target->Rotation(), realignSeconds).OnComplete([this] { MeleeZombie::OnAttackComplete(); });
}

void ZombieBruteCloseCombatEnemy::OnDeadExtraEvent() {
    PlaySound(AudioID::BruteZombieDeath);
}

}  // namespace duskline
