/*
 * Runs timers, slow motion, text tweens, group fades and singletons through simulated time and
 * looks at where they settle. Most steps start something, let it run slightly past its length and
 * then check the result. Some interrupt it halfway, because a leftover ending from the earlier
 * call would show up then.
 */
#include "engine/ui/ui.h"
#include "support/engine_test.h"
#include "toolkit/foundations/singleton.h"
#include "toolkit/foundations/timer.h"
#include "toolkit/foundations/ui_tweens.h"
#include "toolkit/foundations/utility.h"

namespace duskline {
namespace {

using FoundationsTest = EngineTest;

TEST_F(FoundationsTest, ATimerEndsLaterByAsLongAsItWasPaused) {
    Timer timer;
    int ends = 0;
    timer.TotalTime = 2;
    timer.OnTimerEnd.Subscribe(&timer, [&] { ++ends; });
    timer.StartTimer();
    // 1 second before the pause and 1.1 after it make 2.1, just past the total of 2; the 5 paused
    // seconds must not count.
    RunFor(1);
    timer.Pause();
    RunFor(5);
    EXPECT_NEAR(timer.PassedTime(), 1, 0.05f);
    timer.Resume();
    RunFor(1.1f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(timer.isRunning());

    timer.StartTimer();
    timer.StopTimer();
    RunFor(3);
    EXPECT_EQ(ends, 1);
}

TEST_F(FoundationsTest, SlowMotionCanStopTimeAndStillComeBack) {
    Spawn<Utility>("Utility: {}")->SlowMo(0, 0.2f, Ease::Linear, true);
    EXPECT_TRUE(RunUntil([] { return Time::Scale() == 0; }, 0.3f));
    // The way back to 1 must run on time that the scale does not slow, or a scale of 0 would last
    // for ever.
    RunFor(0.6f);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FoundationsTest, CountingTextsEndExactlyOnTheirNumber) {
    const auto text = Spawn<UiText>("{UiRect: {}, UiText: {}}");
    UpdateText(text, 0, 9999, 0.5f, {.suffix = "!", .prefix = "+"});
    // The starting zero carries the suffix but not the prefix.
    EXPECT_EQ(text->Text(), "0!");
    RunFor(0.6f);
    EXPECT_EQ(text->Text(), "+9.99K!");

    DOSetText(text, 500, 20, 0.5f);
    RunFor(0.6f);
    EXPECT_EQ(text->Text(), "20");
}

TEST_F(FoundationsTest, AGroupShownWhileItFadesOutStaysShown) {
    const auto group = Spawn<UiGroup>("{UiRect: {}, UiGroup: {}}");
    ToggleCanvasGroup(group, false, 1, true);
    EXPECT_FALSE(group->BlocksTouches());
    RunFor(0.5f);
    // Both fades would be over after the next 1.1 seconds, so an ending left from the first would
    // have switched the group off by then.
    ToggleCanvasGroup(group, true, 1, true);
    RunFor(1.1f);
    EXPECT_TRUE(group->IsActive());
    EXPECT_EQ(group->Alpha(), 1);
}

class Keeper final : public PersistentSingleton<Keeper> {};

TEST_F(FoundationsTest, ASecondSingletonLeavesTheFirstInPlace) {
    const Ref<Keeper> first = Keeper::instance();
    const Ref<Keeper> second = SceneObject::Create("Second")->Add<Keeper>();
    Frames();
    EXPECT_TRUE(first && Keeper::instance() == first);
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace duskline
