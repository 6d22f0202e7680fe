/*
 * Covers what chests give and when: rolls against chest kind and progress, first-time marks, the
 * chest after a level, remote unlock times and faults in chest data. Many tests set the number of
 * won levels first, since unlocks and the level-end choice depend on it. Restart is used where a
 * result has to come back from saved data.
 */
#include "economy/chests/chest_system.h"
#include "economy/chests/chest_box_reward_manager.h"
#include "economy/economy_test.h"
#include "toolkit/bridge/studio_helper.h"

namespace duskline {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

class ChestSystemTest : public EconomyTest {
protected:
    static ChestSystem& Chests() { return *Game().chestSystem; }
    // Each kind given becomes an entry of its own, even a repeated one, and the default limit of
    // 99 leaves such short lists uncut.
    static ChestData ChestOf(ChestBoxType type, const std::vector<ResourceType>& kinds, int limit = 99) {
        ChestData chest{.m_ChestBoxType = type, .resourceLimit = limit};
        for (const ResourceType kind : kinds)
            chest.chestBoxResources.push_back({.resourceType = kind, .range = {30, 90}});
        return chest;
    }
};

TEST_F(ChestSystemTest, RollsOnlyWhatTheChestKindAndThePlayersProgressAllow) {
    const std::vector listed{Money,       Money,     Skipit,         WayfarerTag,    FighterBadge,
                             MedkitShard, GearBoots, GearBootsShard, GearHelmetShard};
    // Money is listed twice but rolled once, and only the MINI row gives Skipit. In the NONE row
    // FighterBadge comes by force at zero wins, while GoldBar, forced but not listed, adds
    // nothing. At ten wins FighterBadge comes without being forced.
    const struct {
        ChestBoxType type;
        int levelsWon;
        std::vector<ResourceType> forced, rolled;
    } cases[] = {
        {ChestBoxType::SMALL, 5, {}, {Money}},
        {ChestBoxType::MINI, 5, {}, {Money, Skipit}},
        {ChestBoxType::NONE, 0, {FighterBadge, GoldBar}, {FighterBadge}},
        {ChestBoxType::MEDIUM, 6, {FighterBadge}, {Money, FighterBadge, MedkitShard}},
        {ChestBoxType::SMALL, 10, {}, {Money, FighterBadge, MedkitShard, GearBoots, GearBootsShard}},
    };
    for (const auto& each : cases) {
        SetLevelsWon(each.levelsWon);
        ChestData chest = ChestOf(each.type, listed);
        chest.isForceUnlock = true;
        chest.forceUnlockResources = each.forced;
        EXPECT_THAT(KindsOf(Chests().GetRewardInfos(chest)), UnorderedElementsAreArray(each.rolled));
    }
}

TEST_F(ChestSystemTest, RollsKeepToTheLimitAndReachBothEndsOfEveryRange) {
    SetLevelsWon(30);
    ChestData chest = ChestOf(ChestBoxType::SMALL, {}, 1);
    chest.chestBoxResources = {{.resourceType = Money, .range = {5, 6}},
                               {.resourceType = GearVest, .variantRange = {1, 2}, .tierNoRange = {2, 3}}};
    std::set<std::tuple<int, int, int>> seen;
    // A limit of 1 over two entries leaves six outcomes: two amounts of Money, and two variants
    // times two tiers of GearVest. If the choices are even, the rarest has a chance of 1 in 8, so
    // 200 rolls all but surely show each of them.
    for (int roll = 0; roll < 200; ++roll) {
        const ResourceList rewards = Chests().GetRewardInfos(chest);
        ASSERT_EQ(rewards.size(), 1u);
        seen.insert({rewards[0]->Amount, rewards[0]->resourceVariant.Index, rewards[0]->Tier});
    }
    EXPECT_EQ(seen, (decltype(seen){{5, 0, 1}, {6, 0, 1}, {1, 1, 2}, {1, 1, 3}, {1, 2, 2}, {1, 2, 3}}));
}

TEST_F(ChestSystemTest, ExcludedKindsAreMadeUpForWithMoney) {
    // Two of the three listed kinds are excluded. GunUpgradeShard stays, and Money fills both gaps
    // up to the limit of 3, although Money is itself excluded.
    const ResourceList rewards =
        Chests().GetRewardInfos(ChestOf(ChestBoxType::SMALL, {Money, GoldBar, GunUpgradeShard}, 3), {GoldBar, Money});
    ASSERT_THAT(KindsOf(rewards), ElementsAre(GunUpgradeShard, Money, Money));
    // The made-up amount stays below the upper end of 90, unlike an ordinary roll, which can reach
    // its upper end.
    EXPECT_THAT(rewards[2]->Amount, testing::AllOf(testing::Ge(30), testing::Lt(90)));
}

TEST_F(ChestSystemTest, AKindIsNewOnlyOnceEver) {
    const auto marks = [](const std::vector<ResourceType>& kinds) {
        std::vector<bool> isNew;
        // The check both marks the records and remembers their kinds, so the second MedkitShard of
        // a single call is no longer new.
        for (const auto& record : Chests().CheckFirstTimeResourceInfos(Inventory().GetResourceInfoList(kinds)))
            isNew.push_back(record->firstTime);
        return isNew;
    };
    EXPECT_THAT(marks({Money, MedkitShard, MedkitShard}), ElementsAre(false, true, false));
    Restart();
    EXPECT_THAT(marks({MedkitShard, DroneShard}), ElementsAre(false, true));
    EXPECT_TRUE(Records::Exists("firstTimeResourceSave"));
}

TEST_F(ChestSystemTest, TheLevelEndChestFollowsTheLevelJustFinished) {
    // Here −1 stands for no chest. At nine wins the guns decide: nothing while some are missing,
    // chest 1 once all are owned. Eight wins finish the first boss level and give chest 3.
    const struct {
        int levelsWon;
        bool allGunsOwned;
        int chest;
    } cases[] = {{4, false, -1}, {6, false, 4},  {8, false, 3}, {9, false, -1},
                 {9, true, 1},   {10, false, 1}, {12, false, 2}};
    for (const auto& each : cases) {
        SetLevelsWon(each.levelsWon);
        const Asset<ChestData> chest = Chests().GetLevelCompleteChestBox(each.allGunsOwned);
        EXPECT_EQ(chest ? chest->ChestIndex : -1, each.chest) << "after level " << each.levelsWon;
    }
}

TEST_F(ChestSystemTest, TheLastBossPaysAsABossThoughTheCampaignHasWrapped) {
    // One win short of the total makes the last level the current one, and SetNextLevelIndex then
    // moves past it, so the finished level can no longer be read off the current one.
    SetLevelsWon(Game().levelProgressionManager->totalLevelCount() - 1);
    Game().levelProgressionManager->SetNextLevelIndex();
    // Called for its side effect: the chosen chest is stored as claimed and read back after the
    // restart.
    Chests().GetLevelCompleteChestBox(true);

    Restart();
    EXPECT_EQ(Chests().GetNewClaimedChestBox()->m_ChestBoxType, ChestBoxType::LARGE);
    Chests().ClearClaimedChest();
    EXPECT_FALSE(Preferences::Has("NewClaimedChestData"));
}

TEST_F(ChestSystemTest, RemoteTimesKeepWholeDays) {
    // The remote time is in minutes: 1500 is 25 hours. Losing the whole day would leave a single
    // hour.
    StudioHelper::OnChestTimeDataLoad.Raise({.largeChestBoxTime = 1500});
    EXPECT_EQ(Chests().GetChestData(chest_index::large)->GetUnlockTimeInSeconds(), 25 * 3600);
}

TEST_F(ChestSystemTest, AchievementRewardsAreAtMostFourDistinctActiveKinds) {
    SetLevelsWon(6);
    std::set<ResourceType> kinds;
    // The set drops repeats, so a size of 4 proves four distinct kinds.
    for (const ChestBoxResource& entry : Chests().GetAchievementRewards(6)) kinds.insert(entry.resourceType);
    EXPECT_EQ(kinds.size(), 4u);
    EXPECT_THAT(kinds, testing::IsSubsetOf(Inventory().GetActiveResourceTypes()));
}

TEST_F(ChestSystemTest, AChestThatCanNeverGiveAnEntryIsAContentFault) {
    // Two faults in one file: Wrench is forced without being listed, and Skipit is listed in a
    // chest based on chests/small. Loading it must report both, in this order.
    AddFile("data/chests/bad.yaml",
            "{from: chests/small, isForceUnlock: true, forceUnlockResources: [Wrench], chestBoxResources: "
            "[{resourceType: Skipit, amount: 1}]}");
    Asset<ChestData>::Find("chests/bad");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(testing::HasSubstr("Wrench is forced"), testing::HasSubstr("Skipit only if")));
}

}  // namespace
}  // namespace duskline
