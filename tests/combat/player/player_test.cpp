/*
 * Plays whole stretches of a level through input and game events and checks what becomes of the
 * player: cover, aim, reloads, runs between zones, damage, revives, grenades and the helper drone.
 * A test starts a level from YAML zone descriptions, acts with Press, Release, a consumable or a
 * direct hit, lets game time pass with RunFor, Frames or RunUntil, and then reads the state. Steps
 * with no such call between them fall in the same frame, and several tests depend on that.
 */
#include "combat/body/avatar_entity.h"
#include "combat/camera/camera_controller.h"
#include "combat/damage/destroy_type.h"
#include "combat/player/player_aiming_system.h"
#include "combat/player/player_helper_drone.h"
#include "combat/player/player_throwing_system.h"
#include "core/level/level_manager.h"
#include "core/level/revive_manager.h"
#include "core/zones/cover_entity.h"
#include "economy/consumables/consumable_manager.h"
#include "enemies/enemy_core.h"
#include "enemies/enemy_manager.h"
#include "support/combat_test.h"

namespace duskline {
namespace {

using testing::ElementsAre;

class PlayerTest : public CombatTest {
protected:
    // Zero metres gives the camera's own position, which the shoulder test uses.
    static Vec3 AheadOfCrosshair(float metres) {
        const Ref<Transform> camera = CameraController::Instance->CameraTransform();
        return camera->Position() + camera->Forward() * metres;
    }
    static bool IsAtCover() {
        return Distance(PlayerPosition(), SectorManager::CurrentZone()->PlayerCover->CoverPoint->Position()) < 0.45f;
    }
    static void Use(ResourceType type) { Game().consumableManager->OnUseConsumableEvent.Raise(type); }

    /// A first zone of that many riflemen, who are in position when it returns, and a quiet one after it.
    std::vector<Ref<EnemyCore>> StartAgainstRiflemen(int count) {
        // Format turns the doubled braces into single ones, and the one bare pair takes the count.
        StartInCover({{Format("with: {{low: [[-3, 0, 10], [3, 0, 10]]}}, "
                              "Zone: {{waves: [{{WaveEnemyInfos: [{{enemyType: HumanShooter, count: {}}}]}}]}}",
                              count),
                       quietZone}});
        RunFor(6);
        // The list is returned by value, so it keeps its entries and their order when the
        // manager's own list changes.
        return EnemyManager::instance->spawnedEnemies;
    }
};

TEST_F(PlayerTest, HoldingFiresAtWhatIsUnderTheCrosshairAndLettingGoTakesCover) {
    StartInCover();
    RunFor(1);
    EXPECT_TRUE(Player().IsHiddenBehindCover());
    const Ref<Dummy> dummy = SpawnDummy(AheadOfCrosshair(12));
    std::vector<bool> locks;
    GameFlowManager::OnTargetFoundEvent.Subscribe(dummy, [&] { locks.push_back(true); });
    GameFlowManager::OnTargetLostEvent.Subscribe(dummy, [&] { locks.push_back(false); });

    Press();
    RunFor(1);
    EXPECT_FALSE(Player().IsHiddenBehindCover());
    Release();
    RunFor(1);

    EXPECT_TRUE(Player().IsHiddenBehindCover());
    // One second of holding includes the turn out of cover and still leaves time for exactly three
    // shots.
    EXPECT_EQ(Gun().currentAmmoCount, Gun().maxAmmoCount - 3);
    EXPECT_THAT(dummy->bullets, ElementsAre(Gun().damage, Gun().damage, Gun().damage));
    // Repeats in a row are collapsed, so found, found, lost becomes found, lost. The test fixes
    // the order of the two events, not how often each is raised.
    locks.erase(std::unique(locks.begin(), locks.end()), locks.end());
    EXPECT_THAT(locks, ElementsAre(true, false));
}

TEST_F(PlayerTest, TheCameraLooksOverWhicheverShoulderLeansOutOfAHighCover) {
    const auto zone = [](const char* side) {
        return Format("with: {{cover: {{CoverType: High, ShoulderType: {}}}}}, {}", side, quietZone);
    };
    // The sides come in the same order as the signs in the loop below. The third zone keeps the
    // second from being the last of the level.
    StartLevel({{zone("Left"), zone("Right"), quietZone}});
    for (const float side : {-1.0f, 1.0f}) {
        AwaitZone();
        Press();
        RunFor(1);
        // Multiplying by the sign lets one check serve both shoulders: a camera at x = -1.5 over
        // the left one gives 1.5.
        EXPECT_GT(AheadOfCrosshair(0).x * side, 1.2f);
        Release();
        ClearZone();
    }
}

TEST_F(PlayerTest, DraggingTurnsTheAimUpToItsLimits) {
    StartInCover();
    RunFor(1);
    const PlayerAimingSystem& aiming = *Player().playerAimingSystem;
    Press({0.1f, 0.3f});
    // A drag of three screens each way is meant to run far past the limits, so the aim has to end
    // on them.
    InputFeed::Move(Screen::Size() * Vec2(3, 3));
    Frames(2);
    // DeltaAngle from 0 gives a signed angle, so a reading of 350 degrees compares as -10 with the
    // signed limits.
    EXPECT_NEAR(DeltaAngle(0, aiming.shoulderCamTarget->LocalEuler().y), aiming.shootingCameraRotationLimit.maxY,
                0.01f);
    EXPECT_NEAR(DeltaAngle(0, aiming.shoulderCamTarget->LocalEuler().x), aiming.shootingCameraRotationLimit.minX,
                0.01f);
}

TEST_F(PlayerTest, APressAtAnyMomentOfAReloadFiresOnlyOnceTheMagazineIsFull) {
    StartInCover();
    // The second press comes this many frames after the magazine ran empty, from the very same
    // frame to well afterwards.
    for (const int framesAfterLastShot : {0, 2, 5, 8, 40}) {
        // With one round left, a single shot empties the magazine and brings on the reload.
        Gun().currentAmmoCount = 1;
        Press();
        ASSERT_TRUE(RunUntil([] { return Gun().currentAmmoCount == 0; }));
        Release();
        Frames(framesAfterLastShot);
        Press();
        EXPECT_FALSE(Player().avatarEntity->isShooting());
        ASSERT_TRUE(RunUntil([] { return Player().avatarEntity->isShooting(); }, 3)) << framesAfterLastShot;
        // RunUntil stops as soon as the player is shooting, before a round has left, so the count
        // must still be the full magazine.
        EXPECT_EQ(Gun().currentAmmoCount, Gun().maxAmmoCount);
        Release();
    }
}

TEST_F(PlayerTest, ATapShorterThanTheTurnOutOfCoverLeavesTheGunSilent) {
    StartInCover();
    // No frame runs between press and release, so the tap is over before the player can have
    // turned.
    Press();
    Release();
    RunFor(1);
    EXPECT_TRUE(Shooting().isAmmoFull());
    EXPECT_TRUE(Player().IsHiddenBehindCover());
}

TEST_F(PlayerTest, RunsOnOnceToEachZoneAndSectorAlsoFromAReload) {
    const std::string highCover = Format("with: {{cover: {{CoverType: High}}}}, {}", quietZone);
    // The first sector has two zones and the second has one, so both kinds of move are covered:
    // zone to zone, and sector to sector.
    StartInCover({{quietZone, highCover}, {quietZone}});
    int arrivals = 0;
    // Subscribed after the player is in the first cover, so only the two later arrivals count.
    GameFlowManager::OnPlayerReachZoneEvent.Subscribe(PlayerEntity::instance, [&] { ++arrivals; });

    const Vec3 firstCover = PlayerPosition();
    // The reload starts before the zone is cleared. The player has to finish it on the spot and
    // only then run on, which the unchanged position below shows.
    Shooting().StartReloadPhase();
    ClearZone();
    ASSERT_TRUE(RunUntil([] { return !Shooting().IsReloading(); }));
    EXPECT_LT(Distance(PlayerPosition(), firstCover), 0.01f);
    AwaitZone();
    EXPECT_TRUE(IsAtCover());

    Shooting().StartReloadPhase();
    ClearZone();
    AwaitZone();
    // The extra time lets a repeated arrival show up in the count.
    RunFor(3);
    EXPECT_TRUE(IsAtCover());
    EXPECT_FALSE(Shooting().IsReloading());
    EXPECT_EQ(arrivals, 2);
}

// The last death ends the level, and the end screen reads the count at once.
TEST_F(PlayerTest, TheDeathThatEndsTheLevelIsCountedBeforeTheLevelEnds) {
    // No quiet zone follows, so the second death is also the end of the level.
    StartInCover(
        {{"with: {low: [[-3, 0, 10], [3, 0, 10]]}, "
          "Zone: {waves: [{WaveEnemyInfos: [{enemyType: HumanShooter, count: 2}]}]}"}});
    RunFor(6);
    ASSERT_EQ(EnemyManager::instance->spawnedEnemies.size(), 2u);
    // Stays at -1 if the event is never raised, which tells that case from a count of zero.
    int countedAtTheEnd = -1;
    GameFlowManager::OnLevelCompleteEvent.Subscribe(
        PlayerEntity::instance, [&] { countedAtTheEnd = LevelManager::Instance->GetTotalKillCount(); });
    // Loops over a copy, because a death may change the manager's list during the loop.
    for (const Ref<EnemyCore>& enemy : std::vector(EnemyManager::instance->spawnedEnemies))
        enemy->OnDamage(99999, DamageType::Body, axis::up, {});
    EXPECT_EQ(countedAtTheEnd, 2);
}

TEST_F(PlayerTest, CoverStopsBulletsButNotBlowsNorABlastThatReachedItsGoal) {
    StartInCover();
    // Each hit is a different power of two, so the sum tells which ones landed: 12 is 4 + 8, which
    // leaves out the bullet of 1 and the other blast of 2.
    Health().OnDamage(1, {}, {});
    Health().OnExplosionHit(2, {}, DestroyType::Other);
    Health().OnExplosionHit(4, {}, DestroyType::Self);
    GameFlowManager::OnForceDamagePlayer(8);
    EXPECT_EQ(HealthLost(), 12);

    Press();
    // The press alone exposes the player, with no frame in between: 12 + 16 is 28. The 32 after
    // the start of the boss intro is not added.
    Health().OnDamage(16, {}, {});
    GameFlowManager::OnBossIntroSequenceStartEvent.Raise();
    GameFlowManager::OnForceDamagePlayer(32);
    EXPECT_EQ(HealthLost(), 28);
}

TEST_F(PlayerTest, LowHealthBoostsTheGunOneStepAHitAndForGood) {
    StartInCover();
    const float base = Gun().damage;
    std::vector<float> boosts;
    // The hits leave 31, 6, 5 and 4 percent of the health. The third takes only one percent and
    // still raises the boost, so the steps follow the hits, and the fourth shows the ceiling of
    // three.
    for (const float share : {0.69f, 0.25f, 0.01f, 0.01f}) {
        GameFlowManager::OnForceDamagePlayer(Health().initialHealth * share);
        boosts.push_back(Gun().damage / base);
    }
    EXPECT_THAT(boosts, ElementsAre(1, 2, 3, 3));

    Use(ResourceType::MedkitConsumable);
    EXPECT_EQ(HealthLost(), 0);
    // Healed and then brought down to 20 percent, the gun keeps its threefold damage and gains no
    // further step.
    GameFlowManager::OnForceDamagePlayer(Health().initialHealth * 0.8f);
    EXPECT_EQ(Gun().damage, 3 * base);
}

TEST_F(PlayerTest, AReviveCompletesAZoneClearedMeanwhileShieldsForAWhileAndComesOnce) {
    const Ref<EnemyCore> enemy = StartAgainstRiflemen(1).at(0);
    Game().reviveManager->reviveActivateLevelNo = -1;
    GameFlowManager::OnForceDamagePlayer(999);
    EXPECT_EQ(Time::Scale(), 0);
    // The last enemy dies while time stands still. The zone may not advance under a fallen player,
    // so its index stays 0 until the revive.
    enemy->OnExplosionHit(999, {}, DestroyType::Other);
    EXPECT_EQ(SectorManager::CurrentZone()->index, 0);

    CameraController::Instance->PauseTime(false);
    GameFlowManager::OnRevive();
    EXPECT_EQ(SectorManager::CurrentZone()->index, 1);
    GameFlowManager::OnForceDamagePlayer(999);
    // Nothing lost means both that the revive restored the full health and that the blow after it
    // was shielded.
    EXPECT_EQ(HealthLost(), 0);

    // Waits just past the shield's duration, so that the next blow counts. It ends the game, as
    // there is no second revive.
    RunFor(static_cast<float>(Game().reviveManager->afterReviveDamageCoolDownTime) + 0.1f);
    GameFlowManager::OnForceDamagePlayer(999);
    EXPECT_EQ(LevelManager::Instance->gameState, GameState::GameFail);
}

TEST_F(PlayerTest, AGrenadeGoesToTheStrongestEnemyAndGivesTheGunBack) {
    const std::vector<Ref<EnemyCore>> enemies = StartAgainstRiflemen(2);
    // The stronger enemy is the second in the list, so a throw at merely the first one would fail
    // the test.
    enemies.at(1)->health += 1;
    Use(ResourceType::GrenadeConsumable);
    EXPECT_FALSE(Shooting().CanShoot());
    RunFor(4);
    EXPECT_FALSE(enemies[0]->isDead);
    EXPECT_TRUE(enemies[1]->isDead);
    EXPECT_TRUE(Shooting().CanShoot());
}

TEST_F(PlayerTest, AZoneThatEndsInMidThrowGivesBackTheAimButNotYetTheGun) {
    const Ref<EnemyCore> enemy = StartAgainstRiflemen(1).at(0);
    Use(ResourceType::GrenadeConsumable);
    // A few frames put the throw under way but not finished when its only target dies.
    Frames(5);
    enemy->OnExplosionHit(999, {}, DestroyType::Other);
    RunFor(2);
    EXPECT_TRUE(Player().playerAimingSystem->CanAim);
    EXPECT_FALSE(Shooting().CanShoot());

    AwaitZone();
    EXPECT_TRUE(Gun().IsActive());
    EXPECT_FALSE(Player().playerThrowingSystem->CanThrow()) << "there is nobody to throw at";
    // The pivot must be back at its rest rotation, or the broken-off throw would leave the player
    // turned.
    EXPECT_LT(Angle(Player().GetTransform()->Find("ThrowPivot")->LocalRotation(), Quat()), 0.1f);
}

TEST_F(PlayerTest, TheHelperDroneClearsAZoneFollowsToTheNextAndLeavesWhenItsTimeIsUp) {
    StartAgainstRiflemen(2);
    const Ref<PlayerHelperDrone> drone = Spawn<PlayerHelperDrone>("from: player/helper_drone");
    drone->InItHelperDrone();
    // The player never presses here, so the riflemen can only fall to the drone.
    ASSERT_TRUE(RunUntil([] { return SectorManager::CurrentZone()->index == 1; }, 12));
    AwaitZone();
    RunFor(1.5f);
    EXPECT_LT(Distance(drone->GetTransform()->Position(), Player().helperDronePos->Position()), 0.5f);
    // A Ref tests false once its object is destroyed, so this waits for the drone to be gone.
    EXPECT_TRUE(RunUntil([&] { return !drone; }));
}

}  // namespace
}  // namespace duskline
