#include "toolkit/screen/common_stuffs.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_system.h"
#include "support/engine_test.h"
#include "toolkit/tutorial/ui_focus.h"

namespace duskline {
namespace {

class CommonStuffsTest : public EngineTest {
protected:
    CommonStuffsTest() {
        Spawn(R"(children:
  - from: common/screen_effects
  - from: common/spotlight
  - from: ui/canvas
    children:
      - {name: Target, from: ui/button, with: {at: [0, 400]}, UIFocusTarget: {}}
      - {name: Other, from: ui/button, with: {at: [0, -400]}})");
        Frames();
    }

    static CommonStuffs& Effects() { return *CommonStuffs::Instance; }
    static Ref<UiRect> RectOf(std::string_view path) { return Scenes::FindObject(path)->Get<UiRect>(); }
    void Tap(std::string_view path) {
        InputFeed::Press(RectOf(path)->ScreenArea().Centre());
        Frames();
        InputFeed::Release();
        RunFor(0.5f);
    }
    Callback<> Note(std::string note) {
        return {CommonStuffs::Instance, [this, note] { notes += note; }};
    }

    std::string notes;
};

TEST_F(CommonStuffsTest, OnlyTheLatestFadeEndsAndUncoveringWaitsOutAPause) {
    Time::SetScale(0);
    Effects().Flash({}, 0, 0.2f, 3, Note("flash "));
    Effects().FadeIn({}, 0.2f, 0, Note("in "));
    RunFor(1);
    Effects().FadeOut({}, 0.2f, 0, Note("out"));
    RunFor(1);
    EXPECT_EQ(notes, "in ");
    Time::SetScale(1);
    RunFor(0.3f);
    EXPECT_EQ(notes, "in out");
}

TEST_F(CommonStuffsTest, TheScreenStaysBlockedUntilTheNetworkIsBack) {
    RectOf("Other")->Get<UiButton>()->OnClick.Subscribe(RectOf("Other"), Note("through"));
    Device::SetReachable(false);
    Effects().CheckInternet();
    Tap("NoInternet/MainButton");
    Tap("Other");
    EXPECT_EQ(notes, "");

    Device::SetReachable(true);
    Tap("NoInternet/MainButton");
    Tap("Other");
    EXPECT_EQ(notes, "through");
}

TEST_F(CommonStuffsTest, TheSpotlightPassesOnlyItsTargetsTapEvenInAPausedLevel) {
    for (const char* name : {"Target", "Other"})
        RectOf(name)->Get<UiButton>()->OnClick.Subscribe(RectOf(name), Note(name));
    Effects().OnLoadLevel();
    Time::SetScale(0);
    Effects().uIFocus->ShowUIFocus(RectOf("Target"));
    Effects().uIFocus->SubscribeToFocusTargetClick(Note(" then next"));
    Tap("Other");
    Tap("Target");
    EXPECT_EQ(notes, "Target then next");

    Effects().uIFocus->HideUIFocus();
    Tap("Other");
    EXPECT_EQ(notes, "Target then nextOther");
}

TEST_F(CommonStuffsTest, TheSpotlightsWindowGrowsFromTheTargetsPivot) {
    const Ref<UiRect> target = RectOf("Target");
    target->SetPivot({0, 0});
    target->SetSize({200, 100});
    Effects().uIFocus->ShowUIFocus(target, {.sizeDeltaAddition = {-100, -50}});
    EXPECT_LT(Distance(RectOf("Window")->AnchoredPosition(), Vec2(50, 425)), 0.01f);
    EXPECT_EQ(RectOf("Window")->Size(), Vec2(100, 50));
}

TEST_F(CommonStuffsTest, AWindowThatFollowsItsTargetKeepsItsSize) {
    const Ref<UiRect> target = RectOf("Target");
    Effects().uIFocus->ShowUIFocus(target, {.sizeDeltaAddition = {-100, -50}, .updateForTime = 1});
    const Vec2 size = RectOf("Window")->Size();
    target->SetAnchoredPosition({60, 300});
    RunFor(0.5f);
    EXPECT_EQ(RectOf("Window")->Size(), size);
    EXPECT_LT(Distance(RectOf("Window")->AnchoredPosition(), Vec2(60, 300)), 0.01f);
}

}  // namespace
}  // namespace duskline
