/*
 * Plays whole zombie fights: a level with one sector and one zombie zone is written as text,
 * loaded, and run until a condition holds or the time is up. The fixture listens to two global
 * events, counting forced damage to the player as strikes and noting when the zone completes.
 * Tests read those two fields beside the live zone, the enemy manager and the player's health. A
 * zone has to be started before the other helpers are used, as they look into the running level.
 * Hits go straight to a zombie's damage handler, so no weapon or aim is involved.
 */
#include "combat/damage/damage_type.h"
#include "combat/damage/destroy_type.h"
#include "combat/player/player_entity.h"
#include "combat/player/player_health_controller.h"
#include "combat/projectiles/throwable_entity.h"
#include "core/game_flow_manager.h"
#include "core/zones/player_hit_position_controller.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "enemies/enemy_manager.h"
#include "enemies/zombies/base_zombie_enemy.h"
#include "enemies/zombies/zombie_animation_controller.h"
#include "enemies/zombies/zombie_behaviour.h"
#include "engine/animation/animator.h"
#include "support/game_test.h"

namespace duskline {
namespace {

using Zombie = Ref<EnemyCore>;

class ZombieTest : public GameTest {
protected:
    /// One zombie zone with one wave of those entries; returns once the zone has started.
    void StartFight(const std::string& entries, const std::string& fields = "", const std::string& params = "") {
        // Doubled braces come out of Format as single ones, so a lone walker entry gives "waves:
        // [{WaveEnemyInfos: [{enemyType: ZombieCloseCombat}]}], " with the extra fields after the
        // comma.
        StartZone(Format("waves: [{{WaveEnemyInfos: [{}]}}], {}", entries, fields), params);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(RunUntil([] { return TheZone().IsZoneStart(); }));
    }

    void StartZone(const std::string& fields, const std::string& params) {
        // The params land in the zone prefab's "with" block and the fields inside its Zone
        // component, so a setting must be passed in the right one of the two. The zone stands at z
        // = 5, and tests measure closeness from its position, not from the world's origin.
        AddFile("scenes/levels/Level01.yaml",
                Format("[{{from: level/services}}, {{from: level/world, children: [{{from: level/sector, children: ["
                       "{{from: level/zombie_zone, position: [0, 0, 5], with: {{{}}}, "
                       "Zone: {{isZombieLayOnFloorAvailable: false, {}}}}}]}}]}}]",
                       params, fields));
        StartGame();
        LoadLevel(0);
        // Counts events, not health lost, so a strike is seen whatever damage it does.
        GameFlowManager::OnForceDamagePlayerEvent.Subscribe(&listener, [this] { ++strikes; });
        GameFlowManager::OnZoneCompleteEvent.Subscribe(&listener, [this] { isCleared = true; });
    }

    // Takes the nth of that type in the manager's list order, counting from 1 and starting over at
    // each poll. In a list of walker, brute, walker, the second walker is the third entry. On a
    // timeout the expectation fails and an empty reference is returned.
    Zombie Await(EnemyType type, int nth = 1) {
        Zombie found;
        EXPECT_TRUE(RunUntil([&] {
            int seen = 0;
            for (const Zombie& each : EnemyManager::instance->spawnedEnemies) {
                if (each->enemyType == type && ++seen == nth) found = each;
            }
            return bool(found);
        }));
        return found;
    }

    // Compares with the count at the time of the call, so earlier strikes do not satisfy it. Tests
    // also expect false from it, which then means that the whole span passed without a strike.
    bool AwaitStrike(float seconds = 40) {
        return RunUntil([this, before = strikes] { return strikes > before; }, seconds);
    }

    static Zone& TheZone() { return *SectorManager::CurrentZone(); }
    static float PlayerHealth() { return PlayerEntity::instance->playerHealthController->currentHealth; }
    static Vec3 At(Zombie zombie) { return zombie->GetTransform()->Position(); }
    static float Velocity(Zombie zombie) { return zombie->Get<ZombieAnimationController>()->GetMoveVelocity(); }
    static bool Has(Zombie zombie, std::string_view bone) { return zombie->GetTransform()->Find(bone)->IsActive(); }
    static void Hit(Zombie zombie, float damage, DamageType zone = DamageType::Body) {
        zombie->OnDamage(damage, zone, axis::forward, zombie->CenterTransform->Position());
    }
    // Asks for exactly the health that is left, so it relies on a body hit being taken in full.
    static void Kill(Zombie zombie) { Hit(zombie, zombie->health); }
    /// Each of a walker's five limbs holds a fifth of its health, so a third of what it has left takes a leg off.
    static void HitLegHard(Zombie zombie) { Hit(zombie, zombie->health / 3, DamageType::LeftLeg); }

    struct : Owner {
    } listener;
    int strikes = 0;
    bool isCleared = false;
};

struct Kind {
    EnemyType type;
    /// What a head hit of 1 takes; 0 where it kills.
    float headDamage;
};

class EveryZombie : public ZombieTest, public testing::WithParamInterface<Kind> {};

TEST_P(EveryZombie, HurtsAPassivePlayerAndClearsTheZoneByDying) {
    StartFight(Format("{{enemyType: {}}}", EnumName(GetParam().type)));
    const Zombie zombie = Await(GetParam().type);
    const float fullHealth = PlayerHealth();
    ASSERT_TRUE(RunUntil([&] { return PlayerHealth() < fullHealth; }, 40));
    // This kind dies in the attack that hurts the player, so the second strike and the kill below
    // cannot apply to it.
    if (GetParam().type == EnemyType::ZombieSelfDestruct) {
        EXPECT_TRUE(zombie->isDead);
        return;
    }
    const bool isRanged = GetParam().type == EnemyType::ZombieThrower;
    // An equality, so it checks both sides: the thrower must stay more than 2 from the zone's
    // centre, and the other kinds must have come within 2.
    EXPECT_EQ(Length(Flat(At(zombie) - TheZone().GetTransform()->Position())) > 2, isRanged);
    EXPECT_TRUE(AwaitStrike(25));

    Kill(zombie);
    // No frame runs after the kill, so the zone has to complete within the killing call itself.
    EXPECT_TRUE(isCleared);
}

TEST_P(EveryZombie, TakesHeadHitsByItsOwnRule) {
    StartFight(Format("{{enemyType: {}}}", EnumName(GetParam().type)));
    const Zombie zombie = Await(GetParam().type);
    Hit(zombie, 1, DamageType::Head);
    // A table value of 0 stands for death. For a brute the value is 2, so a head hit of 1 must
    // leave it alive with 2 less health.
    EXPECT_EQ(zombie->isDead, GetParam().headDamage == 0);
    if (!zombie->isDead) {
        EXPECT_FLOAT_EQ(zombie->initialHealth - zombie->health, GetParam().headDamage);
    }
}

// The enum's name becomes part of the test's name, which has to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryZombie,
                         testing::Values(Kind{EnemyType::ZombieCloseCombat, 0}, Kind{EnemyType::HybridZombie, 1},
                                         Kind{EnemyType::ZombieBruteCloseCombat, 2},
                                         Kind{EnemyType::ZombieSmartCloseCombat, 2}, Kind{EnemyType::ZombieThrower, 2},
                                         Kind{EnemyType::ZombieSelfDestruct, 4},
                                         Kind{EnemyType::ZombieFlyingCloseCombat, 0}),
                         [](const auto& info) { return std::string(EnumName(info.param.type)); });

TEST_F(ZombieTest, TheThirdWaitsForASlotAndACorpseNeitherStrikesNorStays) {
    StartFight("{enemyType: ZombieCloseCombat, count: 3, runCount: 3}");
    ASSERT_TRUE(AwaitStrike());
    RunFor(3);
    // A reference, so later reads of slots[0] show who holds the slot then, while first and third
    // are kept as they were.
    const std::vector<PlayerHitPosition>& slots = TheZone().playerHitPositionController->hitPositions;
    const Zombie first = slots[0].usedBy;
    const auto& queue = TheZone().playerHitPositionController->waitingHitPositions;
    const auto waiting = std::ranges::find_if(queue, [](const PlayerHitPosition& place) { return bool(place.usedBy); });
    ASSERT_NE(waiting, queue.end());
    const Zombie third = waiting->usedBy;

    Kill(first);
    const float deathTime = Time::Now();
    RunFor(0.5f);
    EXPECT_EQ(slots[0].usedBy, third);

    // Leaves the third as the only attacker. Every slot it does not hold is expected to have a
    // user, since that user goes straight to Kill.
    for (const PlayerHitPosition& slot : slots) {
        if (slot.usedBy != third) Kill(slot.usedBy);
    }
    // Starts an attack by hand and kills the zombie five frames into it; the blow under way must
    // not land afterwards.
    third->Get<ZombieBehaviour>()->OnAttack();
    Frames(5);
    Kill(third);
    EXPECT_FALSE(AwaitStrike(5));
    // The reference turns empty once the corpse is destroyed. About 5.6 seconds have gone by here,
    // from the 0.5 and 5 second waits and a few frames, so the 7 second mark is still ahead.
    ASSERT_TRUE(RunUntil([&] { return !first; }));
    EXPECT_NEAR(Time::Now() - deathTime, 7, 0.1f);
}

TEST_F(ZombieTest, AHordeKeepsApartAsItClosesIn) {
    // Two stalkers make for the same slot, and the walkers pass the corpses that lie in their way.
    StartZone(
        "waves: [{perEnemySpawningDelay: 0.3, WaveEnemyInfos: [{enemyType: ZombieBruteCloseCombat}, "
        "{enemyType: ZombieSmartCloseCombat, count: 2}, "
        "{enemyType: ZombieCloseCombat, count: 9, runCount: 3, fastWalkCount: 3}]}]",
        "lying: [[-1, 0, 6], [0.8, 0, 7.5, 40]]");
    float closest = 100;
    const bool isOverrun = RunUntil(
        [&] {
            // Works on a copy, so dropping the dead leaves the manager's lists alone. The lying
            // ones are kept in the second list; a zombie present in both at once would measure 0
            // from itself and fail the test.
            std::vector<Zombie> all = EnemyManager::instance->spawnedEnemies;
            std::ranges::copy(EnemyManager::instance->spawnedDeathEnemies, std::back_inserter(all));
            std::erase_if(all, [](const Zombie& zombie) { return zombie->isDead; });
            for (auto one = all.begin(); one != all.end(); ++one) {
                // Keeps the smallest gap of the whole run, so a single overlap at one poll is
                // enough to fail. With 12 from the wave and 2 lying there are at most 91 pairs.
                for (auto other = std::next(one); other != all.end(); ++other)
                    closest = std::min(closest, Distance(At(*one), At(*other)));
            }
            return PlayerHealth() <= 0;
        },
        60);
    EXPECT_TRUE(isOverrun);
    EXPECT_GT(closest, 0.6f);
}

TEST_F(ZombieTest, ALostLegMakesACrawlerThatStillArrives) {
    StartFight("{enemyType: ZombieCloseCombat}");
    const Zombie zombie = Await(EnemyType::ZombieCloseCombat);
    // The same leg is hit with crawling off and then on, so the first hit must leave the shin in
    // place.
    TheZone().isZombieCrawlingAvailable = false;
    Hit(zombie, 6, DamageType::LeftLeg);
    EXPECT_TRUE(Has(zombie, "LeftShin"));

    TheZone().isZombieCrawlingAvailable = true;
    // A third of the remaining health exceeds a limb's fifth of the whole as long as more than
    // three fifths are left.
    HitLegHard(zombie);
    EXPECT_FALSE(Has(zombie, "LeftShin"));
    ASSERT_TRUE(AwaitStrike());
    EXPECT_LT(zombie->CenterTransform->Position().y, 0.6f);
}

TEST_F(ZombieTest, OneInItsSlotStaysThereWhenAlertedOrMaimed) {
    StartFight("{enemyType: ZombieCloseCombat, runCount: 1}", "alertDistance: 50, alertMovementType: Run");
    const Zombie zombie = Await(EnemyType::ZombieCloseCombat);
    ASSERT_TRUE(AwaitStrike());
    const Vec3 slot = At(zombie);
    // Raised at the zone's own transform, so the zombie counts as a neighbour of the hit and not
    // as its victim.
    GameFlowManager::OnEnemyHit(1, DamageType::Body, {}, TheZone().GetTransform());
    Hit(zombie, 6, DamageType::RightLeg);
    RunFor(4);
    EXPECT_LT(Distance(At(zombie), slot), 0.2f);
    EXPECT_TRUE(AwaitStrike(3));
}

TEST_F(ZombieTest, AHitAlertsTheNeighboursButNotItsVictim) {
    StartFight("{enemyType: ZombieCloseCombat, count: 2}", "alertDistance: 50, alertMovementType: Run");
    const Zombie victim = Await(EnemyType::ZombieCloseCombat);
    const Zombie neighbour = Await(EnemyType::ZombieCloseCombat, 2);
    RunFor(1);
    GameFlowManager::OnEnemyHit(1, DamageType::Body, {}, victim->GetTransform());
    // Read in the same frame as the event, so the alert must set the speed at once; 1 is the
    // running value.
    EXPECT_LT(Velocity(victim), 1);
    EXPECT_EQ(Velocity(neighbour), 1);
}

TEST_F(ZombieTest, PlacedAndLyingOnesJoinWithTheFirstWaveAndAreCounted) {
    StartZone("waves: [{waveStartInitialDelay: 3, WaveEnemyInfos: [{enemyType: ZombieCloseCombat}]}]",
              "lying: [[-1, 0, 4], [1, 0, 4]], zombies: [{from: zombies/brute, position: [0, 0, 15]}]");
    const Zombie placed = Scenes::Find<BaseZombieEnemy>();
    // The wave is still 3 seconds off, and until it starts neither a hit nor a blast may kill the
    // placed one.
    Hit(placed, 1000);
    placed->OnExplosionHit(1000, axis::up, DestroyType::Other);
    EXPECT_FALSE(placed->isDead);

    Kill(Await(EnemyType::ZombieCloseCombat));
    Kill(placed);
    const Zombie riser = EnemyManager::instance->spawnedDeathEnemies.at(0);
    const Zombie maimed = EnemyManager::instance->spawnedDeathEnemies.at(1);
    // The leg has to go while it is getting up, so that the change to crawling interrupts that
    // animation.
    ASSERT_TRUE(RunUntil([&] { return maimed->GetInChildren<Animator>()->StateName(2) == "GettingUp"; }));
    HitLegHard(maimed);
    ASSERT_TRUE(AwaitStrike());
    RunFor(4);
    EXPECT_GT(riser->CenterTransform->Position().y, 0.8f);
    EXPECT_LT(maimed->CenterTransform->Position().y, 0.6f);
    EXPECT_LT(Distance(At(maimed), TheZone().GetTransform()->Position()), 2);

    // Four must die to clear this zone: one from the wave, one placed and two lying. The riser is
    // the third, so only the maimed one's death completes it.
    Kill(riser);
    EXPECT_FALSE(isCleared);
    Kill(maimed);
    EXPECT_TRUE(isCleared);
}

TEST_F(ZombieTest, AStalkerAttacksAgainAfterHitsTooCloseForASecondKnockBack) {
    StartFight("{enemyType: ZombieSmartCloseCombat}");
    const Zombie zombie = Await(EnemyType::ZombieSmartCloseCombat);
    ASSERT_TRUE(AwaitStrike());
    RunFor(2);
    Hit(zombie, 1);
    // The second hit follows 0.6 seconds after the first. The attack may be held up by it but must
    // come back within 5 seconds in all, and then not repeat for another 2.5.
    RunFor(0.6f);
    Hit(zombie, 1);
    EXPECT_FALSE(AwaitStrike(1));
    EXPECT_TRUE(AwaitStrike(4));
    EXPECT_FALSE(AwaitStrike(2.5f));
}

TEST_F(ZombieTest, ABloaterThatIsShotKillsItsNeighboursAndSparesThePlayer) {
    StartFight("{enemyType: ZombieSelfDestruct}, {enemyType: ZombieCloseCombat, runCount: 1}");
    const Zombie bloater = Await(EnemyType::ZombieSelfDestruct);
    const Zombie walker = Await(EnemyType::ZombieCloseCombat);
    ASSERT_TRUE(RunUntil([&] { return Distance(At(bloater), TheZone().GetTransform()->Position()) < 2; }));
    // Read just before the kill, because the walker may already have struck by now.
    const float health = PlayerHealth();
    Kill(bloater);
    EXPECT_TRUE(walker->isDead);
    EXPECT_EQ(PlayerHealth(), health);
}

TEST_F(ZombieTest, ABloaterReachesThePlayerBehindCover) {
    StartFight("{enemyType: ZombieSelfDestruct}, {enemyType: ZombieFlyingCloseCombat}", "places: {drone: []}",
               "cover: {}");
    const Zombie bloater = Await(EnemyType::ZombieSelfDestruct);
    // The test never hits the bloater, so its death here comes from its own attack.
    ASSERT_TRUE(RunUntil([&] { return bloater->isDead; }));
    EXPECT_LE(PlayerHealth(), 0);
}

TEST_F(ZombieTest, AThrowerKilledInItsWindUpDropsABlastThatSparesThePlayer) {
    StartFight("{enemyType: ZombieThrower, count: 2}");
    const Zombie thrower = Await(EnemyType::ZombieThrower);
    const Zombie other = Await(EnemyType::ZombieThrower, 2);
    const float health = PlayerHealth();
    ASSERT_TRUE(RunUntil([&] { return thrower->GetInChildren<Animator>()->StateName(4) == "Throw"; }));
    other->Get<ZombieBehaviour>()->ResetAgent();
    // Puts the second thrower right beside the first, within reach of the dropped blast.
    other->GetTransform()->SetPosition(At(thrower) + axis::right);
    Kill(thrower);
    EXPECT_TRUE(other->isDead);
    EXPECT_EQ(PlayerHealth(), health);
    // Both throwers are dead by now, so a point still taken would mean that a death did not give
    // it back.
    EXPECT_TRUE(std::ranges::all_of(TheZone().roamingPointInfos, &RoamingPointInfo::IsFree));
}

TEST_F(ZombieTest, FlyersSwoopOneAtATimeAndTheDeadGiveUpTheirTurn) {
    StartFight("{enemyType: ZombieFlyingCloseCombat, count: 2}");
    const Zombie one = Await(EnemyType::ZombieFlyingCloseCombat);
    const Zombie two = Await(EnemyType::ZombieFlyingCloseCombat, 2);
    const auto isNear = [](Zombie flyer) { return Length(Flat(At(flyer) - TheZone().GetTransform()->Position())) < 2; };
    ASSERT_TRUE(RunUntil([&] { return isNear(one) || isNear(two); }));
    const Zombie swooping = isNear(one) ? one : two;
    const Zombie other = isNear(one) ? two : one;
    RunFor(0.5f);
    EXPECT_FALSE(isNear(other));

    Kill(swooping);
    // Only the other flyer is left to strike, so this shows that the turn was passed on.
    EXPECT_TRUE(AwaitStrike(25));
    EXPECT_FALSE(swooping);
}

}  // namespace
}  // namespace duskline
