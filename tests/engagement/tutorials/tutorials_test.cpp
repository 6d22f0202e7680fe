/*
 * Checks when a tutorial step stops the fight, lights up its control and counts as done. The
 * fixture puts the player in cover with a medkit and a spawned tutorial, then forces damage to
 * bring health to a chosen level. The pause follows its trigger only after some frames, and
 * several tests heal, fall or win in that gap to see it called off.
 */
#include "combat/hud/input_manager.h"
#include "core/progression/level_progression_manager.h"
#include "economy/consumables/consumable_manager.h"
#include "economy/resources/resource_manager.h"
#include "engagement/tutorials/tutorial_action_base.h"
#include "engine/ui/ui_rect.h"
#include "support/combat_test.h"
#include "toolkit/screen/common_stuffs.h"

namespace duskline {
namespace {

using enum TutorialStepType;

class TutorialTest : public CombatTest {
protected:
    // The long delay holds the wave back, so the zone still has enemies to come while none of them
    // disturbs the test.
    static constexpr char crowdedZone[] =
        "Zone: {waves: [{waveStartInitialDelay: 9999, WaveEnemyInfos: [{enemyType: HumanShooter}, {enemyType: "
        "HumanShooter}]}]}";

    static TutorialManager& Tutorials() { return *Game().tutorialManager; }
    static bool IsDone(TutorialStepType type) { return Tutorials().GetTutorialStepInfoOfType(type)->IsComplete; }
    static bool IsSpotlightOn() { return CommonStuffs::Instance->uIFocus->IsShown(); }

    // The level start is raised last, once the medkit and the tutorial are both in place.
    void StartWithMedkit(const char* zone = crowdedZone) {
        StartInCover({{zone}});
        Game().resourceManager->AddResource(ResourceType::MedkitConsumable, 1);
        Spawn("{MedkitUseInGameTutorial: {TutorialType: UseMedKit}}");
        GameFlowManager::OnLevelStart();
    }
    static void HurtTo(float percentage) {
        // The percentage is of the initial health. With 100 at the start and 91 now, going to 19
        // takes 72. A target of -1 asks for more than is left and so kills, and a target above the
        // current health gives a negative damage.
        GameFlowManager::OnForceDamagePlayer(Health().currentHealth - Health().initialHealth * percentage / 100);
    }
    void PassThePauseDelay() { Frames(30); }
};

TEST_F(TutorialTest, AListOfAnotherFormatIsDroppedForGood) {
    StartGame();
    Tutorials().OnTutorialStepComplete(OpenChest);
    Tutorials().Load();
    EXPECT_TRUE(IsDone(OpenChest));

    Preferences::SetInt("dv_tutorialSaveKeyID", 1);
    // The second load shows that the old list was really discarded, not just skipped once.
    Tutorials().Load();
    Tutorials().Load();
    EXPECT_FALSE(IsDone(OpenChest));
}

TEST_F(TutorialTest, OnlyAHitThatIsWorthAMedkitPauses) {
    StartWithMedkit();
    // The pausing case comes last because it leaves time standing still.
    for (const auto& [health, pauses] : {std::pair{91.0f, false}, {19.0f, false}, {50.0f, true}}) {
        HurtTo(health);
        PassThePauseDelay();
        EXPECT_EQ(IsSpotlightOn(), pauses) << health;
        EXPECT_EQ(Time::Scale() == 0, pauses) << health;
    }
}

// The bar sits in the screen's corner: the window frames the medkit, and the arrow's tip is right beside it.
TEST_F(TutorialTest, TheArrowPointsAtTheMedkit) {
    StartWithMedkit();
    HurtTo(50);
    PassThePauseDelay();
    ASSERT_TRUE(IsSpotlightOn());
    const auto area = [](std::string_view path) { return Scenes::FindObject(path)->Get<UiRect>()->ScreenArea(); };
    const Rect medkit = area("ConsumableBar/Medkit");
    const Rect arrow = area("Spotlight/Window/ArrowHolder/Arrow/Image");
    const Rect window = area("Spotlight/Window");
    // With the next check, this holds the gap between the arrow's right edge and the medkit's left
    // edge to under half the medkit's width: 0 to 40 for one 80 wide.
    EXPECT_LT(medkit.min.x - arrow.Max().x, medkit.size.x / 2);
    EXPECT_GE(medkit.min.x - arrow.Max().x, 0);
    EXPECT_NEAR(arrow.Centre().y, medkit.Centre().y, medkit.size.y / 4);
    EXPECT_NEAR(window.Centre().x, medkit.Centre().x, medkit.size.x / 4);
}

TEST_F(TutorialTest, TheLastEnemysHitDoesNotPause) {
    // Only the zone differs from the case above in which a drop to 50 does pause.
    StartWithMedkit(quietZone);
    HurtTo(50);
    PassThePauseDelay();
    EXPECT_FALSE(IsSpotlightOn());
}

TEST_F(TutorialTest, HealingBeforeThePauseCancelsIt) {
    StartWithMedkit();
    HurtTo(50);
    Game().consumableManager->OnConsumableUsed(ResourceType::MedkitConsumable);
    PassThePauseDelay();
    EXPECT_FALSE(IsSpotlightOn());
    // A cancelled pause must also leave time running and input on, or the player would be stuck.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Game().inputManager->HasInput);
    EXPECT_TRUE(IsDone(UseMedKit));
}

TEST_F(TutorialTest, FallingBeforeThePauseCancelsIt) {
    StartWithMedkit();
    HurtTo(50);
    HurtTo(-1);
    PassThePauseDelay();
    EXPECT_FALSE(IsSpotlightOn());
    EXPECT_FALSE(IsDone(UseMedKit));
}

TEST_F(TutorialTest, WinningBeforeThePauseCancelsIt) {
    StartWithMedkit();
    HurtTo(50);
    ClearZone();
    PassThePauseDelay();
    EXPECT_FALSE(IsSpotlightOn());
}

TEST_F(TutorialTest, AnyTapEndsTheHeavyGunStep) {
    StartInCover();
    // The step is tied to the current level's number, so that it is due in this level.
    Tutorials().TutorialStepInfoList.push_back(
        std::make_shared<TutorialStepInfo>(TutorialStepInfo{SwitchToHeavyGun, LevelProgressionManager::LevelNumber()}));
    Spawn("{SwitchHeavyGunInGameTutorial: {TutorialType: SwitchToHeavyGun}}");
    ClearZone();
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 0; }));
    Frames(5);
    Press();
    Release();
    EXPECT_GT(Time::Scale(), 0);
    EXPECT_TRUE(IsDone(SwitchToHeavyGun));
}

}  // namespace
}  // namespace duskline
