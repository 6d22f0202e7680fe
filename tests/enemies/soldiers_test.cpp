/*
 * Puts soldiers and drones into short fights and checks how they take position, attack, take
 * damage and die. Two tests run for each of the eight enemy types and state what they have in
 * common; the others pick one type for one behaviour. Most fights allow a single living enemy with
 * more to follow, so AwaitEnemy() yields the one in play and its death does not win the level.
 * Killing and waiting alternate, because a replacement needs game time to arrive.
 */
#include "combat/body/avatar_entity.h"
#include "combat/damage/destroy_type.h"
#include "combat/player/player_entity.h"
#include "combat/projectiles/throwable_entity.h"
#include "core/game_flow_manager.h"
#include "core/graphics_quality_manager.h"
#include "core/level/in_game_achievement_tracker.h"
#include "core/zones/cover_entity.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "enemies/armor/base_armor.h"
#include "enemies/soldiers/base_enemy.h"
#include "enemies/stats/enemy_behaviour.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_body.h"
#include "engine/ui/world_text.h"
#include "support/enemy_test.h"

namespace duskline {
namespace {

class EachEnemyTest : public EnemyTest, public testing::WithParamInterface<EnemyType> {};

/// Where that kind fights from: its cover, the player's side, a roaming point, or the end of a flight path.
bool IsAtItsPlace(EnemyCore& enemy) {
    const auto within = [&](float metres, Ref<Transform> place) {
        return Distance(enemy.GetTransform()->Position(), place->Position()) < metres;
    };
    const Zone& zone = *enemy.myZone;
    // Null for a drone, which is how the two families are told apart here.
    const Ref<BaseEnemy> soldier = enemy.ReturnHumanBaseClass();
    if (!soldier) {
        return std::ranges::any_of(zone.droneMovingPointInfos,
                                   [&](const auto& path) { return within(0.5f, path->endPoint); });
    }
    // Close fighters go to the player's cover and only need to be within reach of it. Brute
    // shooters use roaming points; the remaining soldiers, smart brutes included, must hold a
    // cover and stand at it.
    if (enemy.enemyType == EnemyType::HumanCloseCombatEnemy) return within(1.6f, zone.PlayerCover->GetTransform());
    if (enemy.enemyType != EnemyType::HumanBruteShooter)
        return soldier->myCover && within(0.5f, soldier->myCover->CoverPoint);
    return std::ranges::any_of(zone.roamingPointInfos,
                               [&](const auto& point) { return within(0.5f, point->roamingPoint); });
}

TEST_P(EachEnemyTest, ReachesItsPlaceHurtsAnExposedPlayerAndItsDeathIsCountedBeforeItWinsTheLevel) {
    StartFight(Format("{{enemyType: {}}}", EnumName(GetParam())));
    const Ref<EnemyCore> enemy = AwaitEnemy();
    EXPECT_TRUE(RunUntil([&] { return IsAtItsPlace(*enemy); }, 20));
    EXPECT_GT(DamageTakenOver(20), 0);
    EXPECT_GT(DamageTakenOver(20), 0) << "it keeps attacking";

    int killsAtCompletion = 0;
    // The counters are read at the moment the level completes. A kill counted any later would
    // leave 0 here, and so would a level that never completes.
    GameFlowManager::OnLevelCompleteEvent.Subscribe(enemy, [&] {
        const InGameAchivements& counts = InGameAchievementTracker::Instance->inGameAchivements;
        killsAtCompletion = counts.HumanEnemyKillCount + counts.DroneDestroyCount;
    });
    Kill(enemy);
    EXPECT_EQ(killsAtCompletion, 1);
}

TEST_P(EachEnemyTest, DoesNothingOnceDeadAndFreesWhatItHeld) {
    StartFight(Format("{{enemyType: {}, count: 9, maxActiveCount: 1}}", EnumName(GetParam())));
    const Ref<Zone> zone = SectorManager::CurrentZone();
    // The lifetimes catch an enemy at different stages, from just after its arrival to well into
    // the fight, since what it holds changes on the way.
    for (const float lifetime : {0.5f, 6.3f, 9.1f}) {
        const Ref<EnemyCore> enemy = AwaitEnemy();
        DamageTakenOver(lifetime);
        Kill(enemy);
        // With one enemy allowed at a time, nobody but the one just killed could be holding a
        // cover, a roaming point, a spawn point or a flight path.
        EXPECT_TRUE(std::ranges::all_of(zone->EnemyCoverEntities, &CoverEntity::IsFree));
        EXPECT_TRUE(std::ranges::all_of(zone->roamingPointInfos, &RoamingPointInfo::IsFree));
        EXPECT_TRUE(std::ranges::all_of(zone->runningEnemySpawnPoints, &SpawningPointInfo::IsFree));
        EXPECT_TRUE(std::ranges::all_of(zone->droneMovingPointInfos, &DroneMovingPointInfo::IsFree));
    }
    GameFlowManager::OnBossDeath({}, {});  // Ends the spawning.
    DamageTakenOver(4);                    // What is in the air may still land.
    // The spawning has ended and the last shots have landed, so damage from now on could only come
    // from the dead.
    EXPECT_EQ(DamageTakenOver(10), 0);
}

INSTANTIATE_TEST_SUITE_P(SoldiersAndDrones, EachEnemyTest,
                         testing::Values(EnemyType::HumanShooter, EnemyType::HumanSmartShooter,
                                         EnemyType::HumanThrowerEnemy, EnemyType::HumanCloseCombatEnemy,
                                         EnemyType::HumanBruteShooter, EnemyType::HumanSmartBruteShooterEnemy,
                                         EnemyType::DroneBig, EnemyType::DroneSmall),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

class SoldierTest : public EnemyTest {
protected:
    // For soldiers only: the returned reference is null for drones, whose tests call StartFight()
    // themselves.
    Ref<BaseEnemy> StartAgainst(std::string_view type) {
        StartFight(Format("{{enemyType: {}, count: 9, maxActiveCount: 1}}", type));
        return AwaitEnemy()->ReturnHumanBaseClass();
    }

    static bool IsAtCover(Ref<BaseEnemy> soldier) {
        return soldier->myCover &&
               Distance(soldier->GetTransform()->Position(), soldier->myCover->CoverPoint->Position()) < 0.45f;
    }

    // The box stays in place under the soldier; whether its collider is live decides if shots can
    // meet it.
    static bool CanBeHit(Ref<BaseEnemy> soldier, std::string_view hitBox) {
        return soldier->GetTransform()->Find(hitBox)->Get<Collider>()->IsLive();
    }
};

TEST_F(SoldierTest, HeadHitsAreCountedAndOnlyAKillingOneIsAHeadShot) {
    const auto soldier = StartAgainst("HumanShooter");
    int headShots = 0;
    GameFlowManager::OnHeadShotEvent.Subscribe(soldier, [&] { ++headShots; });
    soldier->health = 100;
    // Sets a small head count next to plenty of health, so that the two ways to die can be told
    // apart.
    soldier->headHealth = 2;

    Hit(soldier, 10, DamageType::SmartHead);
    Hit(soldier, 1, DamageType::Head);
    Hit(soldier, 1, DamageType::Head);
    // The last two hits are one point each, far too little for the 58 left, so it is the count of
    // head hits that kills. One event for five hits shows that only the fatal one is reported.
    EXPECT_EQ(soldier->health, 58);
    EXPECT_EQ(headShots, 0);
    Hit(soldier, 1, DamageType::Head);
    Hit(soldier, 1, DamageType::Head);
    EXPECT_TRUE(soldier->isDead);
    EXPECT_EQ(headShots, 1);
}

TEST_F(SoldierTest, TheBarShowsHealthToATenthAndNeverZeroForTheLiving) {
    const Ref<BaseEnemy> soldier = StartAgainst("HumanShooter");
    const Ref<WorldText> value = soldier->GetTransform()->Find("Value")->Get<WorldText>();
    // Values go down because a hit can only lower health. Rounding alone would show 0.01 as 0,
    // which is why the smallest text for a living soldier is 0.1.
    for (const auto& [left, shown] : {std::pair(12.0f, "12"), {3.599999f, "3.6"}, {0.01f, "0.1"}}) {
        Hit(soldier, soldier->health - left);
        EXPECT_EQ(value->Text(), shown);
    }
}

TEST_F(SoldierTest, ARiflemanReloadsBehindHisCoverWhereOnlyHisHeadCanBeHit) {
    const auto soldier = StartAgainst("HumanShooter");
    // Reloading happens in hiding. The head stays exposed there, while the chest box is switched
    // off until he rises to shoot.
    ASSERT_TRUE(RunUntil([&] { return soldier->avatarEntity->isHiddenBehindCover; }));
    EXPECT_TRUE(IsAtCover(soldier));
    EXPECT_TRUE(CanBeHit(soldier, "HeadHitBox"));
    EXPECT_FALSE(CanBeHit(soldier, "ChestHitBox"));
    ASSERT_TRUE(RunUntil([&] { return soldier->avatarEntity->isShooting(); }));
    EXPECT_TRUE(CanBeHit(soldier, "ChestHitBox"));
}

TEST_F(SoldierTest, TheDeadFallAsRagdollsUnlessTheQualityIsLow) {
    StartAgainst("HumanShooter");
    for (const GraphicsQuality quality : {GraphicsQuality::Low, GraphicsQuality::Medium}) {
        Game().graphicsQualityManager->CurrentGraphicsQuality = quality;
        // The enemy in play appeared under the previous quality setting, so it is killed and the
        // checks use the one that spawns after the change.
        Kill(AwaitEnemy());
        const auto soldier = AwaitEnemy()->ReturnHumanBaseClass();
        DamageTakenOver(3);
        soldier->OnExplosionHit(1000, axis::forward, DestroyType::Other);
        const auto hips = soldier->GetTransform()->Find("Hips");
        // A kinematic body is not moved by physics, which at low quality leaves the fall to
        // animation. Either way the hips must end up near the ground without sinking through it.
        EXPECT_EQ(hips->Get<PhysicsBody>()->IsKinematic(), quality == GraphicsQuality::Low);
        EXPECT_FALSE(CanBeHit(soldier, "ChestHitBox"));
        DamageTakenOver(4);
        EXPECT_THAT(hips->Position().y, testing::AllOf(testing::Gt(0), testing::Lt(0.6f)));
    }
}

TEST_F(SoldierTest, ArmourBreaksPieceByPieceAndAbsorbsNothing) {
    const auto soldier = StartAgainst("HumanThrowerEnemy");
    // The list is taken while the armour is complete, so pieces that have left the soldier can
    // still be asked whether they were hit.
    const auto pieces = soldier->GetAllInChildren<BaseArmor>();
    const auto lost = [&] { return std::ranges::count_if(pieces, [](Ref<BaseArmor> piece) { return piece->gotHit; }); };
    const float health = soldier->health;

    Hit(soldier, 0.4f * health);
    EXPECT_EQ(lost(), 0);
    // Brings the damage to 60 percent, which costs the first piece. Health drops by the same 60
    // percent, so the armour took no share of it.
    Hit(soldier, 0.2f * health);
    EXPECT_EQ(lost(), 1);
    EXPECT_FLOAT_EQ(soldier->health, 0.4f * health);
    // An explosion strips the remaining pieces at once, however little damage it does.
    soldier->OnExplosionHit(1, axis::right, DestroyType::Other);
    EXPECT_EQ(lost(), 3);
    EXPECT_TRUE(soldier->GetAllInChildren<BaseArmor>().empty());
}

TEST_F(SoldierTest, ASmartShooterWhoIsHurtWhileFiringResumesAtAnotherCover) {
    const auto soldier = StartAgainst("HumanSmartShooter");
    const Ref<CoverEntity> first = soldier->myCover;
    // A quarter of his health, lost before he fires, does not move him: he rises at the same
    // cover.
    Hit(soldier, 0.25f * soldier->health);
    ASSERT_TRUE(RunUntil([&] { return soldier->avatarEntity->isShooting(); }));
    EXPECT_EQ(soldier->myCover, first);

    // One point is enough now that he is firing. He gives up the cover at once, so another soldier
    // could claim it.
    Hit(soldier, 1);
    EXPECT_NE(soldier->myCover, first);
    EXPECT_TRUE(first->IsFree());
    ASSERT_TRUE(RunUntil([&] { return soldier->avatarEntity->isShooting(); }));
    EXPECT_TRUE(IsAtCover(soldier));
}

TEST_F(SoldierTest, AGrenadeShotDownAtItsReleaseKillsItsThrower) {
    const auto soldier = StartAgainst("HumanThrowerEnemy");
    const auto grenade = soldier->GetInChildren<ThrowableEntity>();
    // The grenade hangs under its thrower until it is released. Hitting it on the first frame
    // after that sets it off within reach of him.
    ASSERT_TRUE(RunUntil([&] { return !grenade->GetTransform()->IsWithin(soldier->GetTransform()); }));
    grenade->OnDamage(100, axis::forward, {});
    EXPECT_TRUE(soldier->isDead);
}

TEST_F(SoldierTest, ASmartShooterWhoseTurnComesEarlyFiresOnceTheZoneStarts) {
    StartLevel({{"with: {low: [[0, 0, 10]]}, Zone: {waves: [{WaveEnemyInfos: [{enemyType: HumanSmartShooter}]}]}"}});
    const Ref<AvatarEntity> player = PlayerEntity::instance->avatarEntity;
    const auto soldier = AwaitEnemy()->ReturnHumanBaseClass();
    ASSERT_TRUE(RunUntil([] { return SectorManager::CurrentZone()->IsPlayerCloseToZone(); }));
    // Holds the player short of the zone, so the shooter's turn comes before the fight has begun.
    player->navMeshAgent->SetStopped(true);
    EXPECT_FALSE(RunUntil([&] { return soldier->avatarEntity->isShooting(); }, 8));
    player->navMeshAgent->SetStopped(false);
    // The early turn must be kept and not lost, or he would stay silent for good.
    EXPECT_TRUE(RunUntil([&] { return soldier->avatarEntity->isShooting(); }, 6));
}

TEST_F(SoldierTest, ADroneFiresNoFasterAfterALongPause) {
    StartFight("{enemyType: DroneSmall}");
    DamageTakenOver(4);
    Time::SetScale(0);
    // A minute passes with the time scale at 0. Shots must not pile up meanwhile: the four seconds
    // after it may cost the player at most six hits.
    RunFor(60);
    Time::SetScale(1);
    EXPECT_THAT(DamageTakenOver(4),
                testing::AllOf(testing::Gt(0), testing::Le(6 * AwaitEnemy()->enemyBehaviour->BaseBehaviour()->Damage)));
}

TEST_F(SoldierTest, ADeadDroneFallsAndIsClearedAway) {
    StartFight("{enemyType: DroneBig, count: 9, maxActiveCount: 1}");
    const Ref<EnemyCore> drone = AwaitEnemy();
    DamageTakenOver(4);
    // Taken while the drone is alive, so the fall can be followed after its death.
    const Ref<Transform> hull = drone->GetTransform()->Find("Hull");
    Kill(drone);
    EXPECT_TRUE(RunUntil([&] { return hull->Position().y < 1; }, 4));
    // The reference turns false once the object is destroyed.
    EXPECT_TRUE(RunUntil([&] { return !drone; }, 5));
}

TEST_F(SoldierTest, ASmartBruteHoldsOneCoverAtATime) {
    const auto soldier = StartAgainst("HumanSmartBruteShooterEnemy");
    ASSERT_TRUE(RunUntil([&] { return soldier->avatarEntity->isHiddenBehindCover; }));
    const Ref<CoverEntity> first = soldier->myCover;
    EXPECT_TRUE(IsAtCover(soldier));
    // He moves on by himself, without being hit, and the cover he leaves must be free as soon as
    // he holds the next.
    ASSERT_TRUE(RunUntil([&] { return soldier->myCover != first; }));
    EXPECT_TRUE(first->IsFree());
}

}  // namespace
}  // namespace duskline
