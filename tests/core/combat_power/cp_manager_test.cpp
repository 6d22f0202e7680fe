/*
 * Checks that loading a level writes one row of the loadout to the tuning log, and only while the
 * log is kept. The loadout has to be complete before the event is raised, since the row is taken
 * at that moment.
 */
#include "core/combat_power/cp_manager.h"

#include "economy/characters/playable_character_manager.h"
#include "economy/economy_test.h"
#include "economy/gear/gears_manager.h"

namespace duskline {
namespace {

using TuningLogTest = EconomyTest;

TEST_F(TuningLogTest, ALevelLoadNotesTheLoadoutOnlyWhileTheLogIsKept) {
    SetLevelsWon(6);
    Game().playableCharacterManager->SetSelectedPlayerCharacter(David);
    const ResourceInfoPtr vest = Store().NewRecord(GearVest, 1, 1, 2, 3);
    Store().AddResource(vest);
    Game().gearsManager->OnEquip(vest);
    // The log is off for the first load and on for the second, so a single row proves that the
    // first left none.
    for (const bool kept : {false, true}) {
        Game().cP_Manager->keepsTuningLog = kept;
        Game().OnLoadingGameLevelEvent.Raise(6);
    }

    const std::vector<CombatPowerInfo>& rows = Game().cP_Manager->combatPowerData.levelCombatPower;
    ASSERT_EQ(rows.size(), 1u);
    // Six levels won and level 6 loaded, counted from zero, make the seventh, hence 007.
    EXPECT_EQ(rows[0].level, "02_007");
    EXPECT_EQ(rows[0].Char, "David_01");
    EXPECT_EQ(rows[0].light, "Handgun_01");
    EXPECT_EQ(rows[0].vest, "V1_T2_L3");
    EXPECT_EQ(rows[0].gearCP, vest->CombatPower());
    // A slot with nothing equipped is noted as an empty text.
    EXPECT_EQ(rows[0].boot, "");
}

}  // namespace
}  // namespace duskline
