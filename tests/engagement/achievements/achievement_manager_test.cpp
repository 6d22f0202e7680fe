#include "engagement/achievements/achievement_manager.h"

#include "economy/economy_test.h"
#include "engagement/achievements/in_game_achievement_tracker.h"

namespace duskline {
namespace {

class AchievementTest : public EconomyTest {
protected:
    static AchievementManager& Achievements() { return *Game().achievementManager; }
    static AchievementTaskPtr Task(AchievementTask kind) {
        return Achievements().GetAchievementData(AchievementType::Main)->GetActiveTaskInfo(kind);
    }
    static void VisitLobbyAfter(int levelsWon) {
        SetLevelsWon(levelsWon);
        Achievements().Setup();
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
    EXPECT_EQ(Task(AchievementTask::Headshot)->progress, 3);
}

TEST_F(AchievementTest, AFeedBeforeTheLobbyAddsToTheStoredTasks) {
    VisitLobbyAfter(4);
    const auto rewards = Task(AchievementTask::PurchaseFromShop)->rewards;
    Achievements().OnResourcePurchaseResponse(true);
    Restart();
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

}  // namespace
}  // namespace duskline
