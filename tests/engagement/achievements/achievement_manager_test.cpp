/*
 * Runs the achievement manager along with the store, guns, gear and characters, and checks how
 * tasks open, gain progress, pay out and are followed by the next. A lobby visit sets the number
 * of levels won and then runs Setup, which opens the tasks for it. Restarts between the steps make
 * the result depend on what was saved. After one, a task is looked up again, while the older
 * pointer serves as a record of its former target and rewards.
 */
#include "engagement/achievements/achievement_manager.h"

#include "core/level/in_game_achievement_tracker.h"
#include "economy/characters/playable_character_manager.h"
#include "economy/economy_test.h"
#include "economy/gear/gears_manager.h"

namespace duskline {
namespace {

class AchievementTest : public EconomyTest {
protected:
    static AchievementManager& Achievements() { return *Game().achievementManager; }
    // Comes back empty when no task of that kind is active, which is how tests tell whether it has
    // opened.
    static AchievementTaskPtr Task(AchievementTask kind) {
        return Achievements().GetAchievementData(AchievementType::Main)->GetActiveTaskInfo(kind);
    }
    static void VisitLobbyAfter(int levelsWon) {
        SetLevelsWon(levelsWon);
        Achievements().Setup();
    }
    /// What the task's rewards amount to in the store now.
    static std::vector<int> Holdings(const AchievementTaskPtr& task) {
        // One number per reward, in the order of the task's rewards, which Plus relies on. Gear is
        // counted by its entries in the store, other resources by their amount.
        std::vector<int> amounts;
        for (const ChestBoxResource& reward : task->rewards) {
            amounts.push_back(IsGear(reward.resourceType) ? EntriesOf(reward.resourceType)
                                                          : Store().AmountOf(reward.resourceType));
        }
        return amounts;
    }
    // Adds by index to its own copy, so the list must come from the same task: holdings of 100 and
    // 2 with rewards of 50 and 1 give 150 and 3.
    static std::vector<int> Plus(std::vector<int> amounts, const AchievementTaskPtr& task) {
        for (std::size_t i = 0; i < amounts.size(); ++i) amounts[i] += task->rewards[i].amount;
        return amounts;
    }
};

TEST_F(AchievementTest, TasksOpenWithWhatTheyAskForAndKeepTheirProgress) {
    VisitLobbyAfter(3);
    EXPECT_FALSE(Task(AchievementTask::Headshot));
    VisitLobbyAfter(4);
    Achievements().UpdateInGameAchivements({.HeadshotCount = 3});
    EXPECT_FALSE(Task(AchievementTask::UseGrenade));
    VisitLobbyAfter(11);
    EXPECT_TRUE(Task(AchievementTask::UseGrenade));
    EXPECT_TRUE(Task(AchievementTask::UpgradeBoots));
    EXPECT_FALSE(Task(AchievementTask::UpgradeHelmet));
    // The three headshots were fed before the second visit, so opening further tasks must not
    // reset those already active.
    EXPECT_EQ(Task(AchievementTask::Headshot)->progress, 3);
}

TEST_F(AchievementTest, AFeedBeforeTheLobbyAddsToTheStoredTasks) {
    VisitLobbyAfter(4);
    const auto rewards = Task(AchievementTask::PurchaseFromShop)->rewards;
    Achievements().OnResourcePurchaseResponse(true);
    Restart();
    // A refused purchase adds nothing, and no lobby visit comes before these two calls: the stored
    // 1, plus 0, plus 1, gives the 2 expected below.
    Achievements().OnResourcePurchaseResponse(false);
    Achievements().OnResourcePurchaseResponse(true);
    Restart();
    EXPECT_EQ(Task(AchievementTask::PurchaseFromShop)->progress, 2);
    EXPECT_EQ(Task(AchievementTask::PurchaseFromShop)->rewards, rewards);
}

TEST_F(AchievementTest, OnlyACompleteTaskPaysAndOnlyOnce) {
    VisitLobbyAfter(4);
    const AchievementTaskPtr task = Task(AchievementTask::KillZombieEnemy);
    const ChestBoxResource reward = task->rewards.at(0);
    const int before = Store().AmountOf(reward.resourceType);
    Achievements().TaskClaim(task);
    EXPECT_EQ(Store().AmountOf(reward.resourceType), before);

    // Overshoots by 7 to show that progress stops at the target and that the surplus does not
    // reach the next task, which starts at 0.
    Achievements().UpdateInGameAchivements({.ZombieKillCount = task->target + 7});
    EXPECT_EQ(task->progress, task->target);
    Achievements().TaskClaim(task);
    Achievements().TaskClaim(task);
    Restart();
    EXPECT_EQ(Store().AmountOf(reward.resourceType), before + reward.amount);
    const AchievementTaskPtr next = Task(AchievementTask::KillZombieEnemy);
    EXPECT_EQ(next->target, 2 * task->target);
    EXPECT_EQ(next->progress, 0);
}

TEST_F(AchievementTest, GunUpgradesFillTheirTaskAcrossKillsWhichPaysOnceAndStartsTheNextAtZero) {
    VisitLobbyAfter(11);
    const AchievementTaskPtr task = Task(AchievementTask::UpgradeGun);
    ASSERT_EQ(task->target, 3);
    // Taken ahead of the upgrades, so the later comparison also needs them to leave the reward
    // resources untouched.
    const std::vector<int> before = Holdings(task);
    Guns().UpgradeWeapon(GunType::Handgun);
    Restart();
    Guns().UpgradeWeapon(GunType::Handgun);
    Guns().UpgradeWeapon(GunType::MP5);
    Guns().UpgradeWeapon(GunType::MP5);
    Restart();
    const AchievementTaskPtr done = Task(AchievementTask::UpgradeGun);
    // Four upgrades were made, one before the restart and three after it, and progress stops at
    // the target of 3. The fourth is not carried over: the next task shows 1, from the upgrade
    // made after the claim.
    EXPECT_EQ(done->progress, 3);
    EXPECT_TRUE(done->IsComplete);
    EXPECT_EQ(done->rewards, task->rewards);

    Achievements().TaskClaim(done);
    Achievements().TaskClaim(done);
    Guns().UpgradeWeapon(GunType::Handgun);
    Restart();
    EXPECT_EQ(Holdings(task), Plus(before, task));
    const AchievementTaskPtr next = Task(AchievementTask::UpgradeGun);
    EXPECT_EQ(next->level, 2);
    EXPECT_EQ(next->target, 6);
    EXPECT_EQ(next->progress, 1);
}

TEST_F(AchievementTest, AGearUpgradeCountsForGearAndForItsOwnKindOnly) {
    // At 18 levels all five tasks read below are open; the loop uses each without checking for an
    // empty one.
    VisitLobbyAfter(18);
    GearsManager& gear = *Game().gearsManager;
    const ResourceInfoPtr boots = Store().NewRecord(GearBoots, 1);
    Store().AddResource(boots);
    gear.InIt();
    gear.OnEquip(boots);
    gear.OnUpgradeResource(boots);
    gear.OnUpgradeResource(boots);
    // An item that is no longer owned cannot be upgraded, and counts for nothing.
    gear.OnUpgradeResource(Store().NewRecord(GearVest, 1));
    Restart();
    // Each upgrade of the boots feeds two tasks, the general gear one and the one for boots, so
    // two upgrades give 2 in both.
    const std::pair<AchievementTask, int> progress[] = {{AchievementTask::UpgradeGear, 2},
                                                        {AchievementTask::UpgradeBoots, 2},
                                                        {AchievementTask::UpgradeVest, 0},
                                                        {AchievementTask::UpgradeHelmet, 0},
                                                        {AchievementTask::UpgradeGun, 0}};
    for (const auto& [kind, count] : progress) EXPECT_EQ(Task(kind)->progress, count) << EnumName(kind);
}

TEST_F(AchievementTest, ACharacterTaskFromOlderPlayPaysOnceAndIsNotRenewed) {
    VisitLobbyAfter(11);
    // No kind that a character's upgrade feeds is given out any more, but an older save may hold one.
    EXPECT_FALSE(Task(AchievementTask::UpgradeWayfarer));
    // Copies an active task so that the stored one has real rewards, then changes only its kind
    // and target.
    const auto older = std::make_shared<AchievementTaskInfo>(*Task(AchievementTask::UpgradeGun));
    older->achievementTask = AchievementTask::UpgradeWayfarer;
    older->target = 2;
    AchievementData& group = *Achievements().GetAchievementData(AchievementType::Main);
    group.activeAchievementInfo.push_back(older);
    group.SaveActiveTasks();
    Restart();
    const std::vector<int> before = Holdings(older);
    Game().playableCharacterManager->OnUpgrade(Carla);
    Game().playableCharacterManager->OnUpgrade(Carla);
    // A third upgrade against a target of 2, so progress must stop there.
    Game().playableCharacterManager->OnUpgrade(Carla);
    const AchievementTaskPtr done = Task(AchievementTask::UpgradeWayfarer);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->progress, 2);

    Achievements().TaskClaim(done);
    Restart();
    // Claims with the pointer from before the restart, which still shows a complete task; it must
    // not pay again.
    Achievements().TaskClaim(done);
    EXPECT_FALSE(Task(AchievementTask::UpgradeWayfarer));
    EXPECT_EQ(Holdings(older), Plus(before, older));
}

}  // namespace
}  // namespace duskline
