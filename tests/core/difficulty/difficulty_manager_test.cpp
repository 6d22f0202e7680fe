/*
 * Checks how the difficulty manager turns wins, weapon upgrades, a fixed trial type or remotely
 * set maxima into health and damage multipliers, and how these reach an enemy's stats. The fixture
 * swaps in an enemy table of two records before it starts the game, so the expected stats can be
 * traced to a few known numbers. The last test needs no game, since the gear reduction is a plain
 * function.
 */
#include "core/difficulty/difficulty_manager.h"
#include "combat/guns/weapon_data_manager.h"
#include "core/game_flow_manager.h"
#include "core/progression/level_progression_manager.h"
#include "economy/characters/playable_character_manager.h"
#include "enemies/bosses/enemy_boss_behaviour.h"
#include "enemies/stats/enemy_behaviour.h"
#include "support/game_test.h"
#include "toolkit/bridge/studio_helper.h"

namespace duskline {
namespace {

class DifficultyTest : public GameTest {
protected:
    DifficultyTest() {
        AddFile("data/enemy_difficulty.yaml", R"(enemyInfos:
  - {enemyType: HumanShooter, baseHealth: 30, damage: 4, maxLevel: 5, fireAccuracy: 0.1, maxFireAccuracy: 0.6, minWaitingTime: 2, maxWaitingTime: 7}
  - {bossType: HumanTank, baseHealth: 500, damage: 10})");
        StartGame();
    }

    static DifficultyManager& Manager() { return *Game().difficultyManager; }
    static WeaponData& Gun() { return *Game().weaponDataManager->GetSelectedWeaponData(); }
    /// Health and damage.
    static Vec2 Multipliers(DifficultyType type = DifficultyType::None) {
        // Setup runs again before each reading, so that wins, upgrades and new maxima since the
        // last reading are taken in.
        Manager().Setup(type);
        return {Manager().healthMultiplication, Manager().damageMultiplication};
    }
    static void Win(int levels) {
        for (int i = 0; i < levels; ++i) {
            Game().levelProgressionManager->SetNextLevelIndex();
            GameFlowManager::OnLevelComplete();
        }
    }
};

TEST_F(DifficultyTest, WinsRaiseItFromLevelSevenAndUpgradesBringItDown) {
    Win(5);
    EXPECT_FALSE(Preferences::Has("difficulty_level_info_weapon_handgun"));
    EXPECT_EQ(Preferences::GetInt("difficulty_level_info_playable_character_carla"), -2);
    EXPECT_EQ(Multipliers(), Vec2(1, 1));

    Win(20);
    EXPECT_EQ(Multipliers(), Vec2(3, 5));
    // This first upgrade moves health alone, from 3 to 2, and damage stays at 5.
    Game().weaponDataManager->UpgradeWeapon(GunType::Handgun);
    EXPECT_EQ(Multipliers(), Vec2(2, 5));
    for (int i = 0; i < 5; ++i) Game().weaponDataManager->UpgradeWeapon(GunType::Handgun);
    EXPECT_EQ(Gun().difficultyInfo.DifficultyLevel(), -3);
}

TEST_F(DifficultyTest, TrialsAreFixedStepsTowardsTheRemoteMaxima) {
    EXPECT_EQ(Multipliers(DifficultyType::Hard), Vec2(2, 3));
    // The expected values lie half way from 1 to the maximum: a damage maximum of 9 gives 1 + (9 -
    // 1) / 2 = 5. A health maximum of 0 would come out below 1 that way, and 1 is the result.
    StudioHelper::OnDifficultyDataLoad.Raise({.enemyHealthMultiplicationMax = 0, .enemyDamageMultiplicationMax = 9});
    EXPECT_EQ(Multipliers(DifficultyType::Hard), Vec2(1, 5));
}

TEST_F(DifficultyTest, RecordsAreScaledByTheMultipliersAndTheirLevel) {
    Manager().Setup(DifficultyType::Hard);
    EnemyBehaviour soldier;
    soldier.enemyType = EnemyType::HumanShooter;
    Manager().SetupEnemy(soldier, 3, 5);
    EXPECT_EQ(soldier.enemyHealth, 45);
    EXPECT_EQ(soldier.BaseBehaviour()->Damage, 12);
    EXPECT_FLOAT_EQ(soldier.BaseBehaviour()->FireAccuracy, 0.2f);
    EXPECT_EQ(soldier.BaseBehaviour()->WaitingTime, 4);

    EnemyBossBehaviour tank;
    Manager().SetupEnemy(tank, 1);
    EXPECT_EQ(tank.tankBossBehaviour.tankDamageOnMissileDestroy, 100);
    // The tank's record gives no accuracy, which reads as 0 and not as an error.
    EXPECT_EQ(tank.BaseBehaviour()->FireAccuracy, 0);
}

TEST(GearReductionTest, GearTakesItsShareOffPositiveLevelsOnly) {
    EXPECT_EQ(ReduceByGear(4, 100), 0);
    // Half of 5 is 2.5, and the level that remains is the whole number 2.
    EXPECT_EQ(ReduceByGear(5, 50), 2);
    EXPECT_EQ(ReduceByGear(-2, 50), -2);
}

}  // namespace
}  // namespace duskline
