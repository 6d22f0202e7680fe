/*
 * Checks the guns' numbers and what is stored about them: stats by upgrade level, unlocking by
 * wins, a balance sheet compared with the gun files, and saved keys carried over from older names.
 * The first test works on a bare WeaponData. The others share the economy fixture and go through
 * Guns() and Preferences, with Restart standing between writing a stored value and seeing how a
 * new launch reads it.
 */
#include "economy/economy_test.h"

namespace duskline {
namespace {

using GunRosterTest = EconomyTest;

TEST(WeaponData, StatsAndCostFollowTheUpgradeLevel) {
    WeaponData gun;
    gun.baseDamage = 6.25f;
    gun.perUpgradeDamageIncrease = 0.5f;
    gun.fireDelay = 0.5f;
    gun.baseAmmo = 30;
    gun.perUpgradeAmmoIncrease = 1.5f;
    gun.upgradeRequirements = {{ResourceType::Money, 100}};
    // Power is damage over fire delay, rounded with halves going to the even number: level 0 gives
    // 6.25 / 0.5 = 12.5, so 12, and level 1 gives 13.5, so 14. Ammo drops its fraction instead:
    // 31.5 becomes 31. The cost is 100 for each level reached plus one, and stands still at 1000
    // from level 9.
    const struct {
        int level, power, ammo, cost;
    } cases[] = {{0, 12, 30, 100}, {1, 14, 31, 200}, {4, 16, 36, 500}, {9, 22, 43, 1000}, {20, 32, 60, 1000}};
    for (const auto& each : cases) {
        gun.currentUpgradeLevel = each.level;
        EXPECT_EQ(gun.GetPower(), each.power);
        EXPECT_EQ(gun.GetAmmoCount(), each.ammo);
        EXPECT_EQ(gun.UpgradeRequirementAmountList().at(0).RequiredAmount, each.cost);
    }
}

TEST_F(GunRosterTest, WinsUnlockEveryGunExactlyAtItsLevel) {
    EXPECT_EQ(Preferences::GetInt("DV_SelectedLightGun"), 2);
    for (int levelNumber = 1; levelNumber <= 40; ++levelNumber) {
        for (const WeaponUnlockInfo& row : Guns().weaponUnlockData->weaponUnlockInfos) {
            ASSERT_EQ(row.gun->IsUnlocked(), levelNumber >= row.unlockPlayLevel)
                << row.gun->Title << " at " << levelNumber;
        }
        // Experience is added after the check, so the first pass sees the state before any win,
        // and a gun that unlocks one win early or late fails at that level.
        Guns().NextUnlockWeaponAddXp();
    }
    EXPECT_FALSE(Guns().GetNextUnlockWeaponData());
    EXPECT_EQ(Preferences::GetFloat("MP5_current_xp"), 300);
    EXPECT_EQ(Preferences::GetInt("currentWeaponUnlockIndex"), std::ssize(Guns().GetAllPlayerWeaponDataList()));
}

// The guns' files are what is played: a sheet that misstates one is told so, and loading it changes no gun.
TEST_F(GunRosterTest, ABalanceSheetIsCheckedAgainstTheGunsAndChangesNone) {
    AddFile("data/sheet.yaml", R"(
weaponUnlockInfos: [{gun: guns/handgun, unlockPlayLevel: 1}, {gun: guns/mp5, unlockPlayLevel: 9}]
weaponInfos:
  - {type: Handgun, amoCount: 7.6, reloadTime: 1.1, fireDelay: 0.33, damage: 10, damageIncrease: 11}
  - {type: MP5, amoCount: 30, amoCountIncrease: 1, reloadTime: 1.4, fireDelay: 0.12, damage: 4.3, damageIncrease: 4.7})");
    // Finding the sheet loads it, and that is when it is compared. Exactly one error is expected,
    // so the MP5 row must agree with its file. The handgun row leaves out amoCountIncrease, which
    // is reported as 0.
    const auto sheet = Asset<WeaponUnlockData>::Find("sheet");
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::AllOf(
                    testing::HasSubstr("sheet.yaml"),
                    testing::HasSubstr("amoCount 7.6 where Handgun's file says 12; amoCountIncrease 0"))));
    EXPECT_EQ(Guns().GetSelectedWeaponData()->GetAmmoCount(), 12);
    EXPECT_EQ(Guns().GetWeaponDataOfType(GunType::MP5)->requiredXP, 300);
    // The sheet's own figure follows its levels, 100 for each of the eight from 1 to 9, while the
    // gun above keeps its 300.
    EXPECT_EQ(sheet->RequiredXpOf(1), 800);

    sheet->UpdateLightWeaponCPInfo();
    sheet->UpdateHeavyWeaponCPInfo();
    EXPECT_EQ(sheet->weaponInfos[0].playingLevel, 8);
    EXPECT_EQ(sheet->weaponInfos[1].baseCP, 700);
    EXPECT_EQ(sheet->weaponInfos[1].increaseCP, 100);
}

TEST_F(GunRosterTest, OlderKeysCountFromTheFirstLaunchThatSeesThem) {
    Preferences::SetInt("M4__upgradeLevel", 3);
    Preferences::SetFloat("Sniper_Heavy_Light_current_xp", 100);
    // The old keys are converted during a launch, so nothing written above counts before this
    // restart.
    Restart();

    EXPECT_EQ(Guns().GetWeaponDataOfType(GunType::M4)->currentUpgradeLevel, 3);
    EXPECT_EQ(Preferences::GetInt("M4_unlocked"), 1);
    EXPECT_FALSE(Preferences::Has("M4__upgradeLevel"));
    EXPECT_EQ(Guns().GetWeaponDataOfType(GunType::Sniper)->UnlockProgress(), 25);
}

TEST_F(GunRosterTest, ASkinBoughtAfterTheMigrationIsKept) {
    Records::Save("Handgun__purchased_skins_list", std::vector{0, 1});
    Restart();
    Guns().GetSelectedWeaponData()->OnPurchaseSkin(2);
    // The second launch is the point of the test: the old list {0, 1} must not be copied again
    // over the new one, which now holds skin 2.
    Restart();

    EXPECT_EQ(Records::Load<std::vector<int>>("Handgun_purchased_skins_list"), (std::vector{0, 1, 2}));
    EXPECT_TRUE(Guns().GetSelectedWeaponData()->GetSkinInfo(2)->isPurchased);
    EXPECT_EQ(Preferences::GetInt("Handgun_current_skin"), 2);
}

TEST_F(GunRosterTest, ShardsStopDroppingOnceEveryOwnedGunIsMaxedOut) {
    EXPECT_FALSE(Guns().GetAvailableResourceTypes().empty());
    // Five calls more than the 30 levels there are; the surplus must leave the stored level at 30.
    for (int i = 0; i < 35; ++i) Guns().UpgradeWeapon(GunType::Handgun);
    EXPECT_EQ(Preferences::GetInt("Handgun_upgradeLevel"), 30);
    EXPECT_TRUE(Guns().GetAvailableResourceTypes().empty());
}

TEST_F(GunRosterTest, AStoredGunThatIsNotThePlayersFallsBackToTheHandgun) {
    Guns().SetSelectedWeapon(GunType::AK47);
    Restart();
    EXPECT_EQ(Guns().GetSelectedWeaponType(), GunType::Handgun);
}

}  // namespace
}  // namespace duskline
