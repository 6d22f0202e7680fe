/*
 * Plays short fights and checks the heads-up display by what a player would see and touch: which
 * pieces take a touch, which texts show, and where numbers and markers stand on the screen. Many
 * tests raise GameFlowManager events directly instead of staging real hits or deaths, then advance
 * frames and read the pieces under UIManager. Timing carries much of the meaning, since prompts,
 * trails and damage numbers appear and fade over fractions of a second.
 */
#include "combat/camera/camera_controller.h"
#include "combat/damage/damage_type.h"
#include "combat/guns/weapon_data_manager.h"
#include "combat/hud/damage_point_indicator.h"
#include "combat/hud/input_manager.h"
#include "combat/hud/ui_gameplay.h"
#include "combat/hud/ui_manager.h"
#include "combat/hud/ui_shoot.h"
#include "combat/hud/ui_target_indicator_entity.h"
#include "combat/hud/ui_target_indicator_manager.h"
#include "core/level/in_game_achievement_tracker.h"
#include "core/progression/level_progression_manager.h"
#include "economy/consumables/consumable_manager.h"
#include "economy/resources/inventory_manager.h"
#include "enemies/enemy_core.h"
#include "enemies/enemy_manager.h"
#include "engagement/achievements/achievement_manager.h"
#include "engine/camera/camera.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_system.h"
#include "support/combat_test.h"

namespace duskline {
namespace {

using testing::Contains;

// Starts each test in cover with the drag hint already gone, and offers helpers that find pieces
// by path, read the visible texts and try whether a touch fires the gun.
class HudTest : public CombatTest {
protected:
    void SetUp() override {
        StartInCover();
        Press();  // Dismisses the drag hint.
        Release();
        RunFor(1);
    }

    static Ref<UiRect> Piece(std::string_view path) {
        return UIManager::Instance->GetTransform()->Find(path).As<UiRect>();
    }
    // The result is a share of the screen, from 0 to 1 on each axis, which is the form that Press
    // takes. Tests can therefore mix it with literal points such as {0.5, 0.6}.
    static Vec2 CentreOf(std::string_view path) { return Piece(path)->ScreenArea().Centre() / Screen::Size(); }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const VisibleText& shown : Use<UiSystem>().VisibleTexts()) texts.push_back(shown.text);
        return texts;
    }

    // Compares the rounds before and after a hold of 0.4 s. A reload during the hold raises the
    // count, so it reads as not fired. The touch is released before returning, which lets calls
    // follow one another.
    bool FiresWhenHeldAt(Vec2 point) {
        const int before = Gun().currentAmmoCount;
        Press(point);
        RunFor(0.4f);
        Release();
        return Gun().currentAmmoCount < before;
    }
};

TEST_F(HudTest, OnlyButtonsKeepATouchFromTheGun) {
    // The flash is brought up first, so that the touches below are also tried with it showing.
    UIManager::Instance->uIGameplay->ShowHitFlash();
    for (const char* piece : {"Crosshair", "HealthBar", "EnemyCounter", "Ammo"})
        EXPECT_TRUE(FiresWhenHeldAt(CentreOf(piece))) << piece;
    // The magazine holds 12, and one round for each of the four holds leaves 8. The text is padded
    // to three digits.
    EXPECT_THAT(Texts(), Contains("008"));

    // This touch must reach the button and not the gun; the two seconds after it are enough for
    // the reload to fill the magazine to 12.
    EXPECT_FALSE(FiresWhenHeldAt(CentreOf("ReloadButton")));
    RunFor(2);
    EXPECT_THAT(Texts(), Contains("012"));
}

TEST_F(HudTest, WithoutAutoShootOnlyTheFireButtonFiresAndItShowsOnlyInAZone) {
    EXPECT_FALSE(Piece("FireButton")->IsActive());
    // Passing false turns automatic shooting off. From here a touch on the open screen fires
    // nothing, and the fire button, hidden until now, takes over.
    UIManager::Instance->uIShoot->ToggleControl(false);
    EXPECT_FALSE(FiresWhenHeldAt({0.5f, 0.6f}));
    EXPECT_TRUE(FiresWhenHeldAt(CentreOf("FireButton")));

    ClearZone();
    EXPECT_FALSE(Piece("FireButton")->IsActive());
    AwaitZone();
    EXPECT_TRUE(Piece("FireButton")->IsActive());
}

TEST_F(HudTest, AGrenadeIsNotSpentWithNobodyToThrowItAt) {
    Game().inventoryManager->DebugAddResources(ResourceType::GrenadeConsumable, 1, 0);
    // Read after the grenade is added, so the comparison does not depend on what the player owned
    // at the start.
    const int owned = Game().consumableManager->GetConsumableCount(ResourceType::GrenadeConsumable);
    // The button is shown by hand so that the click can be made whether or not the game would
    // offer it here.
    Piece("ConsumableBar/Grenade")->SetActive(true);
    Frames();
    Piece("ConsumableBar/Grenade")->GetInChildren<UiButton>()->Click();
    EXPECT_EQ(Game().consumableManager->GetConsumableCount(ResourceType::GrenadeConsumable), owned);
}

TEST_F(HudTest, TheHealthBarsPaleLayerTrailsALoss) {
    GameFlowManager::OnForceDamagePlayer(Health().initialHealth / 2);
    RunFor(0.3f);
    // At 0.3 s the front layer has dropped to the new half while the pale one has hardly moved. By
    // 0.7 s the pale layer must have arrived at exactly the same value.
    EXPECT_NEAR(Piece("HealthBar/Fill")->Get<UiImage>()->Fill(), 0.5f, 0.02f);
    EXPECT_NEAR(Piece("HealthBar/Trail")->Get<UiImage>()->Fill(), 1, 0.06f);
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(Piece("HealthBar/Trail")->Get<UiImage>()->Fill(), 0.5f);
}

TEST_F(HudTest, DamageNumbersShowTheGunsPowerWhateverTheHit) {
    WeaponData& gun = *Game().weaponDataManager->GetSelectedWeaponData();
    // With a delay of 1 the power is 11.5 rounded to the even 12. The expected texts are 1.2 and 5
    // times that, 14.4 for the body and 60 for the weak point; the damage of 1 passed with each
    // hit plays no part in them.
    gun.baseDamage = 11.5f;
    gun.perUpgradeDamageIncrease = 0;
    gun.fireDelay = 1;
    for (const DamageType zone : {DamageType::Body, DamageType::WeakPoint}) {
        GameFlowManager::OnEnemyHit(1, zone, PlayerPosition() + Vec3(0.5f, 1, 10), {});
    }
    RunFor(0.1f);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"14.4", "60"}));
    RunFor(1);
    EXPECT_THAT(Texts(), testing::Not(Contains("60")));
}

// A burst at the sight on a soldier's chest: its numbers stand clear of the sight, of the soldier's head and of each
// other, a few at a time, and each is gone within half a second of its hit.
TEST_F(HudTest, ABurstOfNumbersHidesNeitherTheSightNorTheTargetsHead) {
    const Camera& camera = *CameraController::Instance->MainCamera;
    const auto sight = [] { return Piece("Crosshair")->ScreenArea(); };
    // The chest is put 10 units deep on the ray through the middle of the sight, so that the
    // numbers would cover the sight if they were drawn where the hit lands.
    const Vec3 chest = camera.ScreenToWorld(Vec3(sight().Centre(), 10));
    const Ref<SceneObject> soldier = Spawn(
        "{children: [{name: Body, children: [{name: Head, from: figures/hit_box, position: [0, 0.5, 0], "
        "with: {zone: Head, radius: 0.15, height: 0.3}}]}]}");
    soldier->GetTransform()->SetPosition(chest);
    const Ref<Collider> head = soldier->GetTransform()->Find("Head")->Get<Collider>();
    // Projects the head's centre and a point one radius above it; the distance between the two on
    // the screen is half the side of the square that must stay free. It is worked out anew at each
    // call.
    const auto headArea = [&] {
        const Vec3 centre = camera.WorldToScreen(head->WorldVolume().center);
        const float reach =
            Length(Vec2(camera.WorldToScreen(head->WorldVolume().center + axis::up * 0.15f)) - Vec2(centre));
        return Rect{Vec2(centre) - reach, Vec2(2 * reach)};
    };
    // Children at zero alpha are passed over, since an indicator can stay in the container while
    // it shows nothing.
    const auto shown = [] {
        std::vector<Rect> areas;
        for (const Ref<Transform>& child : Piece("DamageNumbers")->GetTransform()->Children()) {
            if (child->Get<UiGroup>()->Alpha() > 0) areas.push_back(child->Get<DamagePointIndicator>()->LettersArea());
        }
        return areas;
    };
    std::size_t most = 0;
    // Ten hits, five frames apart, keep several numbers alive at once. Every frame is checked, so
    // that an overlap in the middle of a movement is caught too.
    for (int hit = 0; hit < 10; ++hit) {
        GameFlowManager::OnEnemyHit(1, DamageType::Body, chest, soldier->GetTransform());
        for (int frame = 0; frame < 5; ++frame) {
            Frames();
            const std::vector<Rect> areas = shown();
            most = std::max(most, areas.size());
            for (std::size_t one = 0; one < areas.size(); ++one) {
                EXPECT_FALSE(areas[one].Overlaps(sight())) << "hit " << hit;
                EXPECT_FALSE(areas[one].Overlaps(headArea())) << "hit " << hit;
                // Starting after the current number compares each pair once and never a number
                // with itself.
                for (std::size_t other = one + 1; other < areas.size(); ++other)
                    EXPECT_FALSE(areas[one].Overlaps(areas[other])) << one << " and " << other << " at hit " << hit;
            }
        }
    }
    // Exactly three must have been seen together. Without this the overlap checks would also pass
    // if no number ever appeared.
    EXPECT_EQ(most, 3U);
    // Five frames at 60 a second plus 0.45 s put the last hit about 0.53 s back, just beyond the
    // half second a number may last.
    RunFor(0.45f);
    EXPECT_THAT(shown(), testing::IsEmpty());
}

TEST_F(HudTest, NoNumberCoversTheHeadOfABossThatHasBeenHit) {
    const Camera& camera = *CameraController::Instance->MainCamera;
    const Ref<SceneObject> boss = Spawn("{from: bosses/burner}");
    boss->GetTransform()->SetPose(camera.ScreenToWorld(Vec3(Screen::Size() * Vec2(0.3f, 0.4f), 12)), Quat());
    Frames();
    const Ref<Collider> head = boss->GetTransform()->Find("HeadHitBox")->Get<Collider>();
    const auto headArea = [&] {
        const Vec3 centre = camera.WorldToScreen(head->WorldVolume().center);
        const float reach =
            Length(Vec2(camera.WorldToScreen(head->WorldVolume().center + axis::up * 0.2f)) - Vec2(centre));
        return Rect{Vec2(centre) - reach, Vec2(2 * reach)};
    };
    // The first hit names the boss as its target. The second passes no target, so its number has
    // to keep clear of a head that it was not told about.
    GameFlowManager::OnEnemyHit(1, DamageType::Body, head->WorldVolume().center + axis::up * -0.4f,
                                boss->GetTransform());
    // A hit on something else just below the boss's head.
    GameFlowManager::OnEnemyHit(1, DamageType::Body, head->WorldVolume().center + axis::up * -0.3f, {});
    for (int frame = 0; frame < 20; ++frame) {
        Frames();
        for (const Ref<Transform>& child : Piece("DamageNumbers")->GetTransform()->Children()) {
            if (child->Get<UiGroup>()->Alpha() > 0) {
                EXPECT_FALSE(child->Get<DamagePointIndicator>()->LettersArea().Overlaps(headArea())) << frame;
            }
        }
    }
}

TEST_F(HudTest, MarkersPointToWhatIsOutOfSightAndGoWithTheirTargets) {
    // Offsets are from the player. The third target is behind and slightly to the right, and its
    // marker belongs on the right edge, although a plain projection of a point behind the camera
    // would mirror it to the left.
    const struct {
        Vec3 offset;
        float edgeX, roll;
    } cases[] = {{{-20, 1, 10}, 0, -90}, {{20, 1, 10}, 1, 90}, {{3, 1, -20}, 1, 90}};
    for (const auto& test : cases) {
        const Ref<Dummy> target = SpawnDummy(PlayerPosition() + test.offset);
        const auto marker = UIManager::Instance->uITargetIndicatorManager->ShowIndicator(target->GetTransform(), false,
                                                                                         UIIndicatorType::Enemy);
        Frames();
        EXPECT_NEAR(marker->GetTransform()->Position().x / Screen::Width(), test.edgeX, 0.001f);
        // The difference of angles is compared because an Euler angle may come back as 270 where
        // the case says -90.
        EXPECT_NEAR(DeltaAngle(marker->GetTransform()->LocalEuler().z, test.roll), 0, 0.01f);
        target->DestroyObject();
        Frames(2);
        EXPECT_FALSE(marker->IsActive());
    }
}

TEST_F(HudTest, OnlyKillsOfOneFrameMakeAMultiKill) {
    // Each number in the list is how many enemies die within one frame, and 0 lets a frame pass.
    // The 0.7 s at the end give the prompt time to show and keep one group from joining the next.
    // The enemies are spawned inactive, so only their death events matter.
    const auto killOver = [this](std::initializer_list<int> killsPerFrame) {
        for (const int kills : killsPerFrame) {
            for (int kill = 0; kill < kills; ++kill)
                GameFlowManager::OnEnemyDeath(Spawn<EnemyCore>("{from: enemies/rifleman, active: false}"), {});
            Frames();
        }
        RunFor(0.7f);
    };
    killOver({1, 1});
    // A kill 0.05 s later voids the stroke before its prompt: it shows nothing and counts nothing.
    killOver({3, 0, 0, 1});
    EXPECT_THAT(Texts(), testing::Not(Contains("TRIPLE KILL")));
    killOver({3});
    EXPECT_THAT(Texts(), Contains("TRIPLE KILL"));
    killOver({5});
    EXPECT_THAT(Texts(), Contains("RAMPAGE"));

    const InGameAchivements& counts = InGameAchievementTracker::Instance->inGameAchivements;
    // The pair spread over two frames adds no double kill, and the voided stroke adds no triple,
    // which leaves one triple from {3} and one rampage from {5}.
    EXPECT_THAT((std::array{counts.DoubleKillCount, counts.TripleKillCount, counts.RampageKillCount}),
                testing::ElementsAre(0, 1, 1));
}

using LevelEndTest = CombatTest;

// The two deaths that make a double kill also finish the level's only wave, so the kill has to be
// counted before the level's end is announced, without waiting for its prompt.
TEST_F(LevelEndTest, AMultiKillThatEndsTheLevelIsCountedByItsEnd) {
    StartInCover(
        {{"with: {low: [[-3, 0, 10], [3, 0, 10]]}, "
          "Zone: {waves: [{WaveEnemyInfos: [{enemyType: HumanShooter, count: 2}]}]}"}});
    ASSERT_TRUE(RunUntil([] { return EnemyManager::instance->spawnedEnemies.size() == 2; }));
    Game().levelProgressionManager->SetLevel(10);
    Game().achievementManager->Setup();
    const AchievementTaskPtr doubleKills = Game()
                                               .achievementManager->GetAchievementData(AchievementType::Main)
                                               ->GetActiveTaskInfo(AchievementTask::DoubleKill);
    ASSERT_TRUE(doubleKills);
    // Stays empty until the event fires, which tells an event that never came from one that came
    // with a count of 0.
    std::optional<int> countedAtEnd;
    struct : Owner {
    } listener;
    GameFlowManager::OnLevelCompleteEvent.Subscribe(
        &listener, [&] { countedAtEnd = InGameAchievementTracker::Instance->inGameAchivements.DoubleKillCount; });

    // Loops over a copy, because deaths can change the manager's own list while the loop is
    // running.
    for (const Ref<EnemyCore>& enemy : std::vector(EnemyManager::instance->spawnedEnemies))
        enemy->OnDamage(enemy->health, DamageType::Body, axis::forward, enemy->CenterTransform->Position());
    ASSERT_TRUE(RunUntil([&] { return countedAtEnd.has_value(); }, 10));
    EXPECT_EQ(*countedAtEnd, 1);
    EXPECT_EQ(doubleKills->progress, 1);
    // Waits past the moment when the prompt would appear, to show that the same double kill is not
    // counted a second time.
    RunFor(0.5f);
    EXPECT_EQ(InGameAchievementTracker::Instance->inGameAchivements.DoubleKillCount, 1);
}

TEST_F(HudTest, ThePlayerIsSpottedInAFightButNotOnTheWayToTheNext) {
    const auto isSpotted = [] { return std::ranges::count(Texts(), "SPOTTED") > 0; };
    // Enough rounds to keep firing without a reload, which would interrupt the exposure that gets
    // the player spotted.
    Gun().currentAmmoCount = 1000;
    Press();
    EXPECT_TRUE(RunUntil(isSpotted, 5));

    ClearZone();
    Release();
    // Waits for whichever comes first, the word or the next chance to shoot. The check after it
    // then tells which one ended the wait.
    EXPECT_TRUE(RunUntil([&] { return isSpotted() || Shooting().CanShoot(); }));
    EXPECT_FALSE(isSpotted());
}

}  // namespace
}  // namespace duskline
