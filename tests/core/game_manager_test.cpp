/*
 * Covers what the game keeps from one launch to the next and the first decisions it takes from
 * that: login and day counts, the opening scene and the money. Relaunch followed by StartGame
 * stands for the player closing and reopening the game, with stored preferences carrying over. The
 * graphics rating and the ad pacing are tested as plain functions on literal values.
 */
#include "core/game_manager.h"
#include "core/graphics_quality_manager.h"
#include "core/money/ad_manager.h"
#include "core/money/currency_manager.h"
#include "engine/console/debug_console.h"
#include "support/game_test.h"

namespace duskline {
namespace {

using GameManagerTest = GameTest;

TEST_F(GameManagerTest, CountsEveryLaunchButEachDayOnce) {
    const auto launch = [this](int hoursLater) {
        Relaunch();
        // The hours add up over the calls: 09:00, then 23:00 on the same day, then 01:00 on the
        // first of February. The day count therefore rises at the third launch, after two hours,
        // and not at the second, after fourteen.
        now += std::chrono::hours(hoursLater);
        StartGame();
        return std::pair(GameManager::LoginCount(), GameManager::DayCount());
    };
    now = *ParseDateTime("01/31/2030 09:00:00");
    EXPECT_EQ(launch(0), std::pair(1, 0));
    EXPECT_EQ(launch(14), std::pair(2, 0));
    EXPECT_EQ(launch(2), std::pair(3, 1));
}

TEST_F(GameManagerTest, TheFirstScreenFollowsTheCharacterAndTheLevelCount) {
    const auto opens = [this](const char* scene) {
        Relaunch();
        Scenes::LoadNow("CommonScene");
        return RunUntil([scene] { return Scenes::IsLoaded(scene); }, 5);
    };
    EXPECT_TRUE(opens("CharacterSelectionScene"));
    Relaunch();
    StartGame();
    Preferences::SetInt("level_system_IncrementalCurrentLevel", 2);
    EXPECT_TRUE(opens("Level01"));
    Preferences::SetInt("level_system_IncrementalCurrentLevel", 3);
    EXPECT_TRUE(opens("LobbyScene"));
}

TEST_F(GameManagerTest, MoneyIsStoredUntilAllDataIsDeleted) {
    StartGame();
    Game().currencyManager->SubtractMoney(30);
    Relaunch();
    StartGame();
    // The balance may go below zero and is stored that way.
    EXPECT_EQ(Game().currencyManager->Money(), -30);

    Use<DebugConsole>().Run("DeleteAllData");
    // Money earned after the deletion must not bring the old store back: the next launch reads 0,
    // not 5, and counts as the first login.
    Game().currencyManager->AddMoney(5);
    Relaunch();
    StartGame();
    EXPECT_EQ(Game().currencyManager->Money(), 0);
    EXPECT_EQ(GameManager::LoginCount(), 1);
}

TEST(GraphicsQualityTest, ADeviceNeedsBothTheShadersAndTheMemory) {
    EXPECT_EQ(RateDevice({45, 6000}), GraphicsQuality::High);
    EXPECT_EQ(RateDevice({45, 5999}), GraphicsQuality::Medium);
    EXPECT_EQ(RateDevice({35, 4000}), GraphicsQuality::Medium);
    EXPECT_EQ(RateDevice({34, 64000}), GraphicsQuality::Low);
}

TEST(AdPacingTest, EachPlacementHasItsOwnFirstLevel) {
    using enum InterstitialPlacement;
    const auto due = [](const AdsCustom& settings, int level) {
        std::vector placements = EnumValues<InterstitialPlacement>();
        // What is left keeps the order of the enumeration, so the results can be compared as
        // vectors.
        std::erase_if(placements, [&](auto placement) { return !IsInterstitialDue(settings, placement, level); });
        return placements;
    };
    EXPECT_THAT(due({}, 9), testing::IsEmpty());
    EXPECT_EQ(due({}, 10), std::vector{LevelEnd});
    EXPECT_EQ(due({.interstitialAfterLevelPreRV = true}, 10), std::vector{Lobby});
    EXPECT_EQ(due({.showAdsAfterLevel = -1, .showAdOnStartAfterLevel = 3}, 3), std::vector{LevelStart});
}

}  // namespace
}  // namespace duskline
