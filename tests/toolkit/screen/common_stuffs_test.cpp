/*
 * Drives the shared screen effects, the no-internet screen and the tutorial spotlight by real taps
 * on a canvas with two buttons. Callbacks append words to one string, so its final text shows both
 * which of them ran and in what order. The spotlight's geometry is checked in canvas units
 * measured from the middle of the screen. Several tests stop game time first, because these
 * screens have to work over a paused level.
 */
#include "toolkit/screen/common_stuffs.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/render/material.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_system.h"
#include "support/engine_test.h"
#include "toolkit/tutorial/ui_focus.h"

namespace duskline {
namespace {

// Target lies above the middle and Other below it, far enough apart for a spotlight on one to
// leave the other covered.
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
    // Aims at where the rect is on screen now, whether or not something covers it, so a tap can be
    // swallowed. Press and release fall in separate frames.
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
    // Replaces the flash that has just begun, whose note must therefore never appear. This fade
    // ends even though game time stands still.
    Effects().FadeIn({}, 0.2f, 0, Note("in "));
    RunFor(1);
    Effects().FadeOut({}, 0.2f, 0, Note("out"));
    // Five times the length of the fade, yet "out" must wait until the scale is back at 1.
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
    // Asking again while still offline must leave the screen up, so the following tap on Other
    // does not get through.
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
    // The button's own click comes before the focus callback, which gives "Target" and then " then
    // next".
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
    // The target's pivot is its lower left corner at (0, 400). The window measures 200 - 100 by
    // 100 - 50, and half of that added to the pivot gives (50, 425). Centred on the target it
    // would be at (100, 450).
    EXPECT_LT(Distance(RectOf("Window")->AnchoredPosition(), Vec2(50, 425)), 0.01f);
    EXPECT_EQ(RectOf("Window")->Size(), Vec2(100, 50));
}

TEST_F(CommonStuffsTest, AWindowThatFollowsItsTargetKeepsItsSize) {
    const Ref<UiRect> target = RectOf("Target");
    // The addition must count from the target's size each time the window follows. Added to the
    // window's own size, it would shrink it by another 100 by 50 at every update.
    Effects().uIFocus->ShowUIFocus(target, {.sizeDeltaAddition = {-100, -50}, .updateForTime = 1});
    const Vec2 size = RectOf("Window")->Size();
    target->SetAnchoredPosition({60, 300});
    RunFor(0.5f);
    EXPECT_EQ(RectOf("Window")->Size(), size);
    EXPECT_LT(Distance(RectOf("Window")->AnchoredPosition(), Vec2(60, 300)), 0.01f);
}

// A window that would run off the screen is cut at its edge, and its other sides stay where the style puts them
// around the target, so that an arrow on one of them still points at the target from the same distance.
TEST_F(CommonStuffsTest, TheSpotlightsWindowStaysOnScreenAndAroundItsTarget) {
    const Ref<UiRect> target = RectOf("Target");
    // Half the screen in canvas units, so the screen reaches from -half to half on both axes.
    const Vec2 half = Screen::Size() * 0.5f / UiCanvas::ScaleFactor();
    const Vec2 button = target->Size();
    // The shift is where the padding should move the window's centre: half of the added size
    // towards the padded side, such as 40 up for 80 of added height. The first window passes the
    // right edge by 230 / 2 - 32 = 83. The second starts in the lower left corner and loses 60 on
    // two sides. The third is cut on the right alone.
    const struct {
        Vec2 at;
        UIFocusStyle style;
        Vec2 shift;
        AlignmentType arrow;
    } cases[] = {
        // Like the medkit in the bar at the right edge.
        {{half.x - button.x / 2.0f - 32, -300},
         {.sizeDeltaAddition = {230, 80}, .padding = AlignmentType::TOP},
         {0, 40},
         AlignmentType::LEFT},
        {button / 2.0f - half, {.sizeDeltaAddition = {120, 120}}, {0, 0}, AlignmentType::TOP},
        {{0, 0},
         {.sizeDeltaAddition = {3 * half.x, 100}, .padding = AlignmentType::RIGHT},
         {1.5f * half.x, 0},
         AlignmentType::LEFT},
    };
    const Asset<Material> mask = Asset<Material>::Find("ui/spotlight");
    for (const auto& [at, style, shift, arrow] : cases) {
        target->SetAnchoredPosition(at);
        Effects().uIFocus->ShowUIFocus(target, style);
        Effects().uIFocus->ShowArrow(arrow, 50);
        RunFor(0.5f);
        const Vec2 centre = RectOf("Window")->AnchoredPosition();
        const Vec2 size = RectOf("Window")->Size();
        // The material has its own copy of the window's centre and size, which must match the rect
        // after the cut too.
        EXPECT_EQ(Vec2(mask->Value("_Center")), centre);
        EXPECT_EQ(Vec2(mask->Value("_RectArea")), size);
        const Vec2 designed = button + style.sizeDeltaAddition;
        // Each side is limited by itself, so cutting one leaves the opposite one in place. The
        // window's centre then moves by half of what was cut.
        const Vec2 low = glm::max(at + shift - designed / 2.0f, -half);
        const Vec2 high = glm::min(at + shift + designed / 2.0f, half);
        EXPECT_LT(Distance(centre, (low + high) / 2.0f), 0.01f) << at.x << ", " << at.y;
        EXPECT_LT(Distance(size, high - low), 0.01f) << at.x << ", " << at.y;
        // Along its side the arrow stays in line with the window as the style puts it, not as the screen cuts it.
        const Vec2 side = arrow == AlignmentType::LEFT ? Vec2(low.x, at.y + shift.y) : Vec2(at.x + shift.x, high.y);
        // Turns screen pixels into canvas units from the middle, to compare with the side worked
        // out above.
        const Vec2 arrowAt =
            (RectOf("ArrowHolder")->ScreenArea().Centre() - Screen::Size() * 0.5f) / UiCanvas::ScaleFactor();
        EXPECT_LT(Distance(arrowAt, side), 0.5f) << at.x << ", " << at.y;
    }
}

}  // namespace
}  // namespace duskline
