/*
 * Runs the shared boss code through a minimal boss placed in a small test zone. Start() builds the
 * level, subscribes to the boss events and returns once the boss is active. Events are noted as
 * words in the order they arrive, so one comparison checks order, absence and repeats together.
 */
#include "enemies/bosses/base_boss.h"

#include "combat/damage/destroy_type.h"
#include "core/game_flow_manager.h"
#include "core/zones/sector_manager.h"
#include "enemies/bosses/enemy_boss_manager.h"
#include "engine/camera/virtual_camera.h"
#include "support/enemy_test.h"

namespace duskline {
namespace {

using testing::ElementsAre;

struct PlainBoss final : BaseBoss {
    void InIt(Ref<Zone> zone) override {
        TakeStats();
        BaseBoss::InIt(zone);
    }
};

// Registration lets the scene text in Start() name PlainBoss as a component.
REGISTER_COMPONENT(PlainBoss);

class BaseBossTest : public EnemyTest {
protected:
    // The given fields are spliced into the PlainBoss entry of the scene. The boss begins
    // inactive, so it is looked up with inactive objects included, and the subscriptions are in
    // place before it wakes and its intro can report anything.
    void Start(const std::string& bossFields) {
        StartLevel(
            {{Format("Zone: {{bossName: Test}}, with: {{boss: [{{name: Boss, active: false, "
                     "position: [0, 0, 9], PlainBoss: {{vcam: View, {}}}, "
                     "children: [{{name: View, VirtualCamera: {{follow: Boss}}}}]}}]}}",
                     bossFields)}});
        boss = SectorManager::Instance->GetInChildren<BaseBoss>(Search::IncludeInactive);
        GameFlowManager::OnBossIntroSeqCompleteEvent.Subscribe(boss, [this] { events.push_back("intro"); });
        GameFlowManager::OnBossHealthBecomeHalfEvent.Subscribe(boss, [this] { events.push_back("half"); });
        GameFlowManager::OnHeadShotEvent.Subscribe(boss, [this] { events.push_back("head shot"); });
        GameFlowManager::OnBossDeathEvent.Subscribe(boss, [this] { events.push_back("death"); });
        ASSERT_TRUE(RunUntil([this] { return boss->IsActive(); }));
    }

    // The search passes over inactive objects, so a camera that was switched off is not found.
    bool IsCameraOn() const { return static_cast<bool>(boss->GetInChildren<VirtualCamera>()); }

    Ref<BaseBoss> boss;
    std::vector<std::string> events;
};

TEST_F(BaseBossTest, TheIntroHoldsTheCameraUntilItIsSkipped) {
    Start("bossType: Drone");
    RunFor(1);
    EXPECT_TRUE(IsCameraOn());
    boss->ForceCompleteIntro();
    // A second skip must not report the intro again.
    boss->ForceCompleteIntro();
    EXPECT_FALSE(IsCameraOn());
    // Long enough for an intro to end by itself, so a skipped one that still ran on would show up
    // as a second event.
    RunFor(4);
    EXPECT_THAT(events, ElementsAre("intro"));
}

TEST_F(BaseBossTest, AHumanBossTakesDoubleToTheHeadAndDiesOnce) {
    Start("bossType: HumanBurner, isHumanEntityBoss: true, headBone: Boss");
    RunFor(4);
    const float full = boss->health;
    boss->OnDamage(100, DamageType::Head, {}, {});
    EXPECT_EQ(boss->health, full - 200);
    // With the 200 already lost, this takes the boss below half. The next head hit kills; the one
    // after it strikes a dead boss and must add no event. The first head hit did not kill and so
    // left no head shot in the list.
    boss->OnExplosionHit(full / 2, {}, DestroyType::Other);
    boss->OnDamage(full, DamageType::Head, {}, {});
    boss->OnDamage(full, {}, {});
    EXPECT_THAT(events, ElementsAre("intro", "half", "head shot", "death"));
    EXPECT_EQ(boss->health, 0);
}

}  // namespace
}  // namespace duskline
