/*
 * Plays trials through the trial manager and checks levels, chests and the badge. Saved progress
 * is a list of numbers, one per trial, holding the index of the mode that is active. The tests
 * write that list, call Restart() to load it and then win levels or ask for the reward.
 */
#include "economy/trials/trial_manager.h"
#include "economy/economy_test.h"

namespace duskline {
namespace {

class TrialManagerTest : public EconomyTest {
protected:
    static TrialManager& Trials() { return *Game().trialManager; }
    static TrialInfo& Trial(int index) { return *Trials().trialData->TrialInfoList.at(index); }
};

TEST_F(TrialManagerTest, AFinishedModesChestSurvivesARelaunchAndIsPaidOnce) {
    Records::Save("DV_TrialDataSave", std::vector{1});
    Restart();
    Trials().InitTrialOnly(0);
    // Level numbers run on from mode to mode: the mode at index 1 covers 4 to 7, and its chest is
    // due only after the fourth win.
    for (int level = 4; level < 8; ++level) {
        EXPECT_EQ(Trials().GetCurrentTrialLevelNo(), level);
        EXPECT_FALSE(Trials().IsRewardAvailable());
        Trials().OnTrialLevelComplete();
    }

    Restart();
    EXPECT_EQ(Trial(0).CurrentActiveTrialIndex, 2);
    const auto reward = Trials().PayPendingReward();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->chest->m_ChestBoxType, ChestBoxType::MEDIUM);
    EXPECT_EQ(Store().AmountOf(reward->rewards.at(0)->resourceType), reward->rewards[0]->Amount);
    EXPECT_FALSE(Trials().PayPendingReward());
}

TEST_F(TrialManagerTest, StoredModesAreClampedAndAFinishedTrialPaysNoMore) {
    Records::Save("DV_TrialDataSave", std::vector<int>(30, 9));
    Restart();
    // Index 3 lies past the last mode and stands for a finished trial, so completing it once more
    // must leave no reward.
    EXPECT_EQ(Trial(0).CurrentActiveTrialIndex, 3);
    Trials().InitTrialOnly(0);
    Trials().AutoCompleteSelectedTrial();
    EXPECT_FALSE(Trials().IsRewardAvailable());
}

TEST_F(TrialManagerTest, TheBadgeWaitsForTheUnlockLevel) {
    for (const auto& [levelsWon, isAvailable] : {std::pair(9, false), std::pair(10, true)}) {
        SetLevelsWon(levelsWon);
        Trials().Init();
        EXPECT_EQ(Trials().IsTrialAvailable(), isAvailable);
    }
}

}  // namespace
}  // namespace duskline
