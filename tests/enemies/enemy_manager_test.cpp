/*
 * Covers three parts of enemy control: when the manager may spawn, how a zone gets extra soldiers
 * and who may shoot next. The first two work on a running fight and change the live zone by hand.
 * The shooting queue is tested by itself, with soldiers that merely count their turns.
 */
#include "enemies/enemy_manager.h"

#include "core/game_flow_manager.h"
#include "core/zones/cover_entity.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "enemies/enemy_combat_manager.h"
#include "enemies/soldiers/base_enemy.h"
#include "enemies/stats/enemy_level_number_controller.h"
#include "support/enemy_test.h"

namespace duskline {
namespace {

using EnemyManagerTest = EnemyTest;
using testing::ElementsAre;

TEST_F(EnemyManagerTest, LooksComeInTurnAndCapsAndZoneRulesHoldSpawnsBack) {
    StartFight("{enemyType: HumanShooter, count: 9, maxActiveCount: 2}");
    AwaitEnemy(2);
    EnemyManager& manager = *EnemyManager::instance;
    EXPECT_NE(manager.spawnedEnemies[0]->Name(), manager.spawnedEnemies[1]->Name());
    // The second argument is the cap on living enemies of that type. Two are out, so a cap of 2 is
    // full, while 0 means no cap.
    EXPECT_FALSE(manager.IsEnemySpawningAvailable(EnemyType::HumanShooter, 2));
    EXPECT_TRUE(manager.IsEnemySpawningAvailable(EnemyType::HumanShooter, 0));

    Zone& zone = *SectorManager::CurrentZone();
    // Throwers may not appear beside big drones or riflemen. Two riflemen are alive, but the rule
    // has no effect until the zone's switch is turned on, and it stops holding when they are dead.
    zone.enemySpawnTogetherInfos = {{EnemyType::HumanThrowerEnemy, {EnemyType::DroneBig, EnemyType::HumanShooter}}};
    EXPECT_TRUE(manager.IsEnemySpawningAvailable(EnemyType::HumanThrowerEnemy, 1));
    zone.isEnemyCantSpawnTogetherSystemActivate = true;
    EXPECT_FALSE(manager.IsEnemySpawningAvailable(EnemyType::HumanThrowerEnemy, 1));
    manager.KillAllSpawnedEnemy();
    EXPECT_TRUE(manager.IsEnemySpawningAvailable(EnemyType::HumanThrowerEnemy, 1));

    // Seven of the nine soldiers were still to come; a boss's death stops them.
    GameFlowManager::OnBossDeath({}, {});
    RunFor(3);
    EXPECT_TRUE(manager.spawnedEnemies.empty());
}

TEST_F(EnemyManagerTest, ExtraSoldiersFollowTheCoversAndJoinOnlyWavesOfRiflemen) {
    StartFight("{enemyType: HumanShooter, maxActiveCount: 4}");
    Zone& zone = *SectorManager::CurrentZone();
    // This wave has no enemies, hence no riflemen, and must be passed over.
    zone.waves.push_back(std::make_shared<EnemyWave>());
    AddExtraSoldiers(zone, 3, 7);
    ASSERT_EQ(zone.waves[0]->extraWaveEnemyInfo.size(), 1U);
    const ExtraWaveEnemyInfo extra = zone.waves[0]->extraWaveEnemyInfo[0];
    // One soldier of the requested level 7, under a cap that matches the wave's own 4.
    EXPECT_THAT((std::array{extra.enemyCount, extra.enemyLevel, extra.maxActiveCount}), ElementsAre(1, 7, 4));
    EXPECT_TRUE(zone.waves[1]->extraWaveEnemyInfo.empty());

    // With two covers the same request adds nobody, so the single entry from before remains.
    zone.EnemyCoverEntities.resize(2);
    AddExtraSoldiers(zone, 3, 7);
    EXPECT_EQ(zone.waves[0]->extraWaveEnemyInfo.size(), 1U);
}

// Does nothing on loading, which leaves it a bare component that needs no soldier model, and notes
// each turn the queue gives it.
struct TurnCounter final : BaseEnemy {
    void OnLoaded() override {}
    void OnCreate() override { enemyType = EnemyType::HumanShooter; }
    void ExecuteAttack() override { ++turns; }
    int turns = 0;
};

using TurnQueueTest = EngineTest;

TEST_F(TurnQueueTest, TwoShootAtOnceAndTheRestWaitInOrder) {
    const auto queue = Spawn<EnemyCombatManager>("EnemyCombatManager: {maximumEnemyAvailableForShootingCount: 2}");
    Frames();
    std::vector<Ref<TurnCounter>> soldiers;
    for (int i = 0; i < 5; ++i) soldiers.push_back(SceneObject::Create("Soldier")->Add<TurnCounter>());
    const auto turns = [&] {
        std::string counts;
        for (const auto& soldier : soldiers) counts += std::to_string(soldier->turns);
        return counts;
    };

    // The first two fill both places and shoot; the other three wait in order. Finishing an attack
    // frees a place but hands it to nobody, and soldier 4, who is already waiting, does not count
    // as a new arrival.
    for (const auto& soldier : soldiers) queue->OnEnemyReadyToAttack(soldier);
    queue->OnEnemyAttackComplete();
    queue->OnEnemyReadyToAttack(soldiers[4]);
    EXPECT_EQ(turns(), "11000") << "a free place waits for a new arrival or a death";

    soldiers[2]->isDead = true;
    // The dead soldier leaves the queue, and the free place goes to the next in line, soldier 3.
    // Soldier 4 keeps waiting.
    GameFlowManager::OnEnemyDeath(soldiers[2], {});
    EXPECT_EQ(turns(), "11010");

    // The end of a zone empties both the places and the queue, so the two who ask next shoot at
    // once and soldier 4 gets no turn.
    GameFlowManager::OnZoneComplete({});
    queue->OnEnemyReadyToAttack(soldiers[0]);
    queue->OnEnemyReadyToAttack(soldiers[1]);
    EXPECT_EQ(turns(), "22010");
}

}  // namespace
}  // namespace duskline
