/*
 * Fights the ready-made bosses in a level generated around one zone. Meet() writes that level,
 * subscribes to the boss events and loads it; Engage() also skips the intro. Two tests run for
 * every listed boss, and the rest look at what is particular to one. Time mostly passes through
 * DamageTakenOver(), which runs the game and returns what the player lost, so waiting and
 * measuring go together. Boss events are gathered in one string, which is compared as a whole.
 */
#include <regex>
#include <set>
#include "combat/body/avatar_entity.h"

#include "combat/camera/camera_controller.h"
#include "combat/hud/ui_crosshair.h"
#include "combat/hud/ui_manager.h"
#include "combat/player/player_entity.h"
#include "combat/projectiles/missile_entity.h"
#include "core/game_flow_manager.h"
#include "core/level/level_manager.h"
#include "core/progression/level_progression_manager.h"
#include "core/world/world.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "enemies/bosses/base_boss.h"
#include "enemies/bosses/cybernatic_beast_boss.h"
#include "enemies/bosses/enemy_boss_behaviour.h"
#include "enemies/bosses/tank_rider_seat.h"
#include "enemies/bosses/wreckage.h"
#include "enemies/enemy_manager.h"
#include "enemies/soldiers/base_enemy.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/content_files.h"
#include "support/enemy_test.h"

namespace duskline {
namespace {

/// A level of one ready-made boss zone, in which the player cannot die.
class BossTest : public EnemyTest {
protected:
    /// Returns as the intro begins.
    void Meet(const std::string& zone) {
        // The level file has to exist before the game loads it. It holds the services, a world
        // whose player starts at -4 and a sector with the requested zone.
        AddFile("scenes/levels/Level01.yaml",
                Format("- from: level/services\n"
                       "- {{from: level/world, with: {{start: [0, 0, -4]}},\n"
                       "   children: [{{from: level/sector, children: [{{from: bosses/zones/{}}}]}}]}}\n",
                       zone));
        StartGame();
        // Subscribed before the level loads, since with the intro off its event can come almost at
        // once.
        GameFlowManager::OnBossIntroSeqCompleteEvent.Subscribe(&listener, [this] { heard += "intro "; });
        GameFlowManager::OnBossHealthBecomeHalfEvent.Subscribe(&listener, [this] { heard += "half "; });
        GameFlowManager::OnBossDeathEvent.Subscribe(&listener, [this] { heard += "death "; });
        GameFlowManager::OnBossDeathSequenceCompleteEvent.Subscribe(&listener, [this] { heard += "end "; });
        LoadLevel(0);
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(SectorManager::CurrentZone()->boss); }));
        boss = SectorManager::CurrentZone()->boss;
        // Wound() and the health checks work with shares of this, so it is read before the first
        // hit.
        fullHealth = boss->health;
    }

    // Call it before Meet(), because the edited template takes effect when the level is loaded
    // from it. The brace is escaped as it has a meaning of its own in a regular expression.
    static void TurnIntroOff() {
        const std::string services = *Use<ContentFiles>().Read("templates/level/enemy_services.yaml");
        AddFile("templates/level/enemy_services.yaml",
                std::regex_replace(services, std::regex("EnemyBossManager: \\{"),
                                   "EnemyBossManager: {bossIntroActive: false, "));
    }

    void Engage(const std::string& zone) {
        Meet(zone);
        boss->ForceCompleteIntro();
    }

    // Advances a frame at a time and tests the condition before each one, so it stops on the first
    // frame that fulfils it. The last line asks again without running the game, which gives the
    // right answer when the time runs out too.
    bool SurviveUntil(const std::function<bool()>& condition, float seconds = 30) {
        for (float passed = 0; passed < seconds && !condition(); passed += frameSeconds) DamageTakenOver(frameSeconds);
        return condition();
    }

    static void StandUp() { PlayerEntity::instance->avatarEntity->ToggleHideBehindCover(false); }

    /// How often the player loses at least that much at once.
    int BlowsOver(float seconds, float least) {
        // Each frame is judged by its total loss: two blows in one frame count once, and lighter
        // hits below the limit are left out.
        int blows = 0;
        for (float passed = 0; passed < seconds; passed += frameSeconds)
            blows += DamageTakenOver(frameSeconds) >= least;
        return blows;
    }

    /// Takes that share of its full health.
    void Wound(float share) { boss->OnDamage(fullHealth * share, axis::forward, {}); }
    // Inactive cameras are included because the camera may be switched off, and the result is
    // dereferenced straight away.
    bool IsOnCamera() const { return boss->GetInChildren<VirtualCamera>(Search::IncludeInactive)->IsLive(); }
    // Returned by value, so a test can kill the enemies while it walks through the list.
    static std::vector<Ref<EnemyCore>> Minions() { return EnemyManager::instance->spawnedEnemies; }
    static std::vector<Ref<MissileEntity>> Missiles() {
        return World::Instance->BulletHolder->GetAllInChildren<MissileEntity>();
    }

    Owner listener;
    std::string heard;
    Ref<BaseBoss> boss;
    float fullHealth = 0;
};

class EveryBoss : public BossTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryBoss, GoesFromIntroThroughReinforcementsToItsDeath) {
    Meet(GetParam());
    // The intro lasts between three and four seconds. While it runs the player takes no damage,
    // and the reinforcements wait for the boss to lose half its health.
    EXPECT_EQ(DamageTakenOver(3), 0);
    EXPECT_TRUE(IsOnCamera());
    EXPECT_EQ(heard, "");
    DamageTakenOver(1);
    EXPECT_FALSE(IsOnCamera());
    EXPECT_TRUE(Minions().empty());

    // Leaves 40 percent, which is below half and brings the reinforcements.
    Wound(0.6f);
    EXPECT_TRUE(SurviveUntil([] { return !Minions().empty(); }));
    const Ref<EnemyCore> minion = Minions().at(0);
    Wound(0.6f);
    // The hit before this one was fatal. This one lands on a dead boss, and the string compared at
    // the end shows that it died only once.
    Wound(0.6f);
    EXPECT_TRUE(IsOnCamera());
    EXPECT_TRUE(minion->isDead);
    EXPECT_FALSE(LevelManager::Instance->IsRunning());
    RunFor(10);
    EXPECT_EQ(heard, "intro half death end ");
}

TEST_P(EveryBoss, FightsAsWellWithItsIntroOff) {
    TurnIntroOff();
    Meet(GetParam());
    Frames();
    // Without an intro the completion event must still come, as the fight starts from it.
    EXPECT_EQ(heard, "intro ");
    EXPECT_FALSE(PlayerEntity::instance->isBossIntroRunning);
    // The HUD is back, and the player can be hurt again, as after an intro that was watched.
    EXPECT_TRUE(UIManager::Instance->uICrosshair->IsActive());
    StandUp();
    EXPECT_GT(DamageTakenOver(40), 0);
}

// The names pick the zone files in Meet() and also serve as test names.
INSTANTIATE_TEST_SUITE_P(, EveryBoss,
                         testing::Values("drone", "burner", "tank", "summoner", "jetpack", "helicopter", "beast"),
                         [](const auto& info) { return info.param; });

// The argument is what is left of 100. At 61 only 39 is lost, less than the step of 40. At 10 the
// loss is 90, enough for the stages at 40 and 80, yet each call gives out one. A third stage would
// need a loss of 120, so even 0 left returns nothing.
TEST(DamageStages, ShowsOneStageAHit) {
    DamageStages stages{.step = 40};
    EXPECT_EQ(stages.Next(61), std::nullopt);
    EXPECT_EQ(stages.Next(10), 0);
    EXPECT_EQ(stages.Next(10), 1);
    EXPECT_EQ(stages.Next(0), std::nullopt);
}

TEST_F(BossTest, TheDroneFiresNoFasterAfterAPauseOfSeveralSweeps) {
    Engage("drone");
    // Turns damage into volleys, taking two hits of Damage as one volley, over the time of two
    // sweeps.
    const auto volleysOverTwoSweeps = [this] {
        const DroneBossBehaviour& stats = boss->enemyBossBehaviour->droneBossBehaviour;
        return DamageTakenOver(2 * stats.movementDuration) / (2 * stats.Damage);
    };
    DamageTakenOver(3);
    StandUp();
    const float before = volleysOverTwoSweeps();
    CameraController::Instance->PauseTime(true);
    // Time that passes while the game is paused must not be saved up and fired off afterwards. The
    // rate measured after the pause may differ from the earlier one by three volleys at most.
    RunFor(18);
    CameraController::Instance->PauseTime(false);
    EXPECT_GT(before, 4);
    EXPECT_NEAR(volleysOverTwoSweeps(), before, 3);
}

TEST_F(BossTest, TheBurnerLosesAPlateForEachShareDealtAndTakesDoubleToTheHead) {
    Engage("burner");
    // Searches afresh on each call, since a plate that has come off is no longer found under the
    // boss.
    const auto wears = [this](const char* plate) { return static_cast<bool>(boss->GetTransform()->Find(plate)); };
    boss->OnDamage(fullHealth * 0.15f, DamageType::Head, axis::forward, {});
    // The head doubles 15 percent to 30, which leaves 70. The 30 percent to the body below is not
    // doubled and brings the total loss to 60.
    EXPECT_NEAR(boss->health, fullHealth * 0.7f, 0.1f);
    EXPECT_TRUE(wears("LeftTasset"));
    boss->OnDamage(fullHealth * 0.3f, DamageType::Body, axis::forward, {});
    boss->OnDamage(1, DamageType::Body, axis::forward, {});
    EXPECT_FALSE(wears("LeftTasset"));
    EXPECT_TRUE(wears("RightPauldron"));
}

TEST_F(BossTest, TheTanksMissilesStrikeThePlayerOrHurtTheTankWhenShotDown) {
    Engage("tank");
    ASSERT_TRUE(SurviveUntil([] { return !Missiles().empty(); }));
    // No frame passes between the five shots. Together they cost the tank a tenth of its health.
    for (int shot = 0; shot < 5; ++shot) Missiles().at(0)->OnDamage(1, {}, {});
    EXPECT_FLOAT_EQ(boss->health, fullHealth * 0.9f);
    StandUp();
    // Only losses the size of a missile's damage or more are counted, so the rider's lighter fire
    // does not blur the result.
    EXPECT_EQ(BlowsOver(29, boss->enemyBossBehaviour->tankBossBehaviour.Damage), 5);
}

TEST_F(BossTest, WithItsIntroOffTheTankStillFiresMissiles) {
    TurnIntroOff();
    Meet("tank");
    EXPECT_TRUE(SurviveUntil([] { return !Missiles().empty(); }));
}

TEST_F(BossTest, TheRiderDucksToReloadIsReplacedAndCountsTowardsNoWave) {
    Engage("tank");
    const Ref<TankRiderSeat> seat = boss->GetInChildren<TankRiderSeat>();
    const Ref<BaseEnemy> first = seat->Rider();
    EXPECT_TRUE(
        SurviveUntil([&] { return first->avatarEntity->isHiddenBehindCover && first->avatarEntity->isReloading(); }));
    EXPECT_TRUE(
        SurviveUntil([&] { return !first->avatarEntity->isHiddenBehindCover && first->avatarEntity->isShooting(); }));

    Wound(0.6f);
    // Read after the wound has passed half health and before the rider dies, so that his death is
    // the only thing that could change it.
    const int toKill = boss->myZone->_totalEnemyCountInAZone;
    Kill(first);
    EXPECT_EQ(boss->myZone->_totalEnemyCountInAZone, toKill);
    // A new rider takes the seat between 4.9 and 6.2 seconds after the death.
    DamageTakenOver(4.9f);
    EXPECT_TRUE(seat->Rider()->isDead);
    DamageTakenOver(1.3f);
    EXPECT_FALSE(seat->Rider()->isDead);

    Wound(1);
    // Longer than a replacement takes, so a living rider here would mean that the dead tank had
    // called one.
    RunFor(7);
    EXPECT_TRUE(seat->Rider()->isDead);
}

TEST_F(BossTest, TheHelicopterFiresMissilesInPairsAndNoneOnceDead) {
    Engage("helicopter");
    ASSERT_TRUE(SurviveUntil([] { return Missiles().size() == 2; }));
    StandUp();
    // The two missiles must land in different frames to be counted as two blows.
    EXPECT_EQ(BlowsOver(5, boss->enemyBossBehaviour->helicopterBossBehaviour.perMissileDamage), 2);
    // The newest missile so far is captured before the wait starts, so the condition holds only
    // when another has been fired.
    ASSERT_TRUE(
        SurviveUntil([first = Missiles().back()] { return !Missiles().empty() && Missiles().back() != first; }));
    const Ref<MissileEntity> last = Missiles().back();
    Wound(1);
    RunFor(3);
    // The newest missile is still the same one, so none was launched in the three seconds after
    // the death.
    EXPECT_EQ(Missiles().back(), last);
}

TEST_F(BossTest, TheSummonerCallsAgainOnlyWhenAllAreDeadAndDiesOfTheirDeaths) {
    Engage("summoner");
    const auto perDeath =
        static_cast<float>(boss->enemyBossBehaviour->summonerBossBehaviour.healthDamageOnZombieKilled);
    ASSERT_TRUE(SurviveUntil([] { return Minions().size() == 6; }));
    // The six stay alive all this time, and no further zombie may join them.
    DamageTakenOver(25);
    ASSERT_EQ(Minions().size(), 6u);
    for (const Ref<EnemyCore>& zombie : Minions()) Kill(zombie);
    EXPECT_FLOAT_EQ(boss->health, fullHealth - 6 * perDeath);

    ASSERT_TRUE(SurviveUntil([] { return Minions().size() == 3; }));
    // Leaves one point of health, so that the boss dies of the next zombie's death and not of a
    // shot.
    boss->OnDamage(boss->health - 1, {}, {});
    Kill(Minions().at(0));
    RunFor(6);
    EXPECT_EQ(heard, "intro half death end ");
    EXPECT_TRUE(Minions().empty());
    EXPECT_EQ(LevelProgressionManager::IncrementalCurrentLevel(), 1);
}

TEST_F(BossTest, TheBeastKeepsLeapingUpAndDownWithNoRoamingPointFree) {
    Meet("beast");
    // Marks each roaming point as taken, which leaves the beast none to leap to by the usual
    // choice.
    for (const auto& point : boss->myZone->roamingPointInfos) point->inUse = true;
    int landings = 0;
    std::set<int> decimetres;
    boss->Get<CybernaticBeastBoss>()->OnJumpEndEvent.Subscribe(&listener, [&] {
        ++landings;
        // Whole decimetres keep small float differences from counting as new heights. The expected
        // set stands for 0, 1.6 and 2.4 metres.
        decimetres.insert(RoundToInt(boss->GetTransform()->Position().y * 10));
    });
    EXPECT_TRUE(SurviveUntil([&] { return decimetres.size() == 3; }, 150)) << landings << " landings";
    EXPECT_EQ(decimetres, (std::set{0, 16, 24}));
}

}  // namespace
}  // namespace duskline
