/*
 * Exercises the playable characters on two levels: the arithmetic of a bare data record, and
 * unlocking, selecting and upgrading through the manager of a started game. The manager tests
 * change progress, relaunch with Restart and then read the store and the preferences, so they
 * cover what is saved too.
 */
#include "economy/characters/playable_character_manager.h"
#include "economy/economy_test.h"

namespace duskline {
namespace {

class RosterTest : public EconomyTest {
protected:
    static PlayableCharacterManager& Roster() { return *Game().playableCharacterManager; }
};

TEST(PlayableCharacterData, PowerHealthAndCostFollowTheUpgradeLevel) {
    PlayableCharacterData character;
    character.combatPower = 470;
    character.minHealth = 100;
    character.perUpgradeHealthIncrease = 6;
    character.upgradeRequirements = {{.RequiredAmount = 10, .perUpgradeIncrease = 5}};
    // Level 1 is the base. Health is 100 + 6 × (level − 1), so level 3 has 112, and the cost is 10
    // + 5 × (level − 1), so it asks 20. Power gains 97 and then 95, so it is not linear.
    const struct {
        int level, power, health, cost;
    } cases[] = {{1, 570, 100, 10}, {2, 667, 106, 15}, {3, 762, 112, 20}};
    for (const auto& each : cases) {
        character.currentUpgradeLevel = each.level;
        EXPECT_EQ(character.GetCombatPowerForCurrentLevel(), each.power);
        EXPECT_EQ(character.GetCurrentHealth(), each.health);
        EXPECT_EQ(character.UpgradeRequirementAmountList().at(0).RequiredAmount, each.cost);
    }
}

TEST_F(RosterTest, CharactersUnlockOneAtATimeInOrderAndOnlyOnce) {
    EXPECT_EQ(Roster().CheckIfCanUnlockNewCharacter(), None);
    SetLevelsWon(12);
    // Twelve wins open two characters together, yet a call hands over one at a time; None says
    // that nothing is left.
    for (const ResourceType next : {Cynthia, John, None}) EXPECT_EQ(Roster().CheckIfCanUnlockNewCharacter(), next);

    Restart();
    EXPECT_EQ(Roster().CheckIfCanUnlockNewCharacter(), None);
    for (const ResourceType owned : {Carla, David, John}) EXPECT_EQ(Store().AmountOf(owned), 1);
    EXPECT_EQ(Preferences::GetInt("JohnisUnlocked"), 1);
}

TEST_F(RosterTest, SelectionAndUpgradesAreStoredUpToTheCap) {
    Roster().SetSelectedPlayerCharacter(David);
    // Fifty calls must reach maxUpgradeLevel, and any beyond it must leave the stored level there.
    for (int i = 0; i < 50; ++i) Roster().OnUpgrade(David);
    EXPECT_EQ(Preferences::GetInt("DV_SelectedPlayableCharacter"), 20);

    Restart();
    const auto david = Roster().GetPlayableCharacterDataOfType(David);
    EXPECT_EQ(Preferences::GetInt("DavidCurrentHealthUpgradeLevel"), david->maxUpgradeLevel);
    EXPECT_TRUE(david->IsFullyMaxedOut());
}

}  // namespace
}  // namespace duskline
