/*
 * Drives the UI with simulated touches and checks which objects a touch hits, when it becomes a
 * click, and how lists, sliders and text fields follow it. A test spawns its objects, then
 * presses, moves and lifts through Pull, Lift and Tap, each of which runs frames so that the UI
 * sees the input. Raycast answers what lies under a point, while WouldReach also counts whether
 * the target could respond. Points and drags are in pixels, sizes in canvas units.
 */
#include "engine/camera/camera.h"
#include "engine/ui/touch_relay.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_text_field.h"
#include "ui_test.h"

namespace duskline {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stands in front of another object and names it as the one that may still be touched through it.
struct Window final : Component, TouchRelay {
    Ref<UiRect> RelayTarget() const override { return target; }
    Ref<UiRect> target;
};

class UiTouchTest : public UiTest {
protected:
    void CountClicks(std::string_view name) {
        Named<UiButton>(name)->OnClick.Subscribe(&listener, [this] { ++clicks; });
    }

    /// A vertical list, 1200 units longer than the screen, with a row of buttons across the middle of the screen.
    void ShowLists() {
        // The row is 240 units high, since 840 + 240 + 2040 = 3120 is 1200 more than the screen's
        // 1920. With 840 above it, it spans 840 to 1080 from the top, around the middle at 960,
        // where Item1 lies under the finger.
        Show(R"([{name: Outer, from: ui/scroll_view, with: {spacing: 0, padding: 0}, override: {Content: {children: [
                    {UiRect: {size: 840}},
                    {name: Inner, from: ui/scroll_row, with: {spacing: 0, padding: 0},
                     override: {Content: {children: [{name: "Item${index}", from: ui/button, copies: 5}]}}},
                    {UiRect: {size: 2040}}]}}}])");
        outer = Named<UiScrollView>("Outer");
        inner = Named<UiScrollView>("Inner");
        CountClicks("Item1");
    }

    int clicks = 0;
    Ref<UiScrollView> outer;
    Ref<UiScrollView> inner;
};

TEST_F(UiTouchTest, RaycastGivesEveryHitFrontmostFirst) {
    Show("[{name: Back, from: ui/button}, {from: ui/image}, {name: Cover, from: ui/dim, UiGroup: {alpha: 0}}]");
    Spawn("{from: ui/canvas, with: {order: -1}, children: [{name: Lowest, from: ui/dim}]}");
    // A later sibling is in front, and the canvas of lower order comes last. The plain image takes
    // no touch, while the cover takes one even at alpha 0: what lets touches through is the
    // group's own switch, set next.
    EXPECT_THAT(HitsAt(middle), ElementsAre("Cover", "Back", "Lowest"));
    Named<UiGroup>("Cover")->SetBlocksTouches(false);
    Named("Back")->SetLocalScale(0);
    EXPECT_THAT(HitsAt(middle), ElementsAre("Lowest"));
    Named("Lowest")->GetInParents<UiCanvas>()->SetTakesTouches(false);
    EXPECT_THAT(HitsAt(middle), IsEmpty());
}

TEST_F(UiTouchTest, AMaskHidesFromTouchesAndFromTheVisibleTexts) {
    Show(R"([{UiRect: {size: 200}, UiMask: {}, children: [
                {from: ui/button, with: {text: "<color=red>In"}}, {from: ui/label, with: {text: Out, at: [0, 300]}},
                {from: ui/label, with: {text: Faded}, UiGroup: {alpha: 0}}]}])");
    // The mask is 200 units wide, so it ends 50 pixels from the middle: 45 is inside and 55
    // outside, though the button goes on beyond it.
    EXPECT_THAT(HitsAt(middle + Vec2(45, 0)), ElementsAre("Button"));
    EXPECT_THAT(HitsAt(middle + Vec2(55, 0)), IsEmpty());
    // Out lies outside the mask and Faded has no alpha, so neither is listed; what is listed comes
    // without its tags.
    EXPECT_THAT(Use<UiSystem>().VisibleTexts(), ElementsAre(testing::Field(&VisibleText::text, "In")));
}

TEST_F(UiTouchTest, ACameraCanvasFollowsItsCamera) {
    const auto camera = Spawn<Camera>("{Camera: {fieldOfView: 40}}");
    Spawn(R"({UiRect: {}, UiCanvas: {space: Camera}, children: [{from: ui/button, with: {anchor: TopRight}}]})");
    // The camera moves after the canvas was spawned, so the canvas must take up the new pose in
    // the next frame.
    camera->GetTransform()->SetPose({5, 2, -9}, FromEuler(20, 130, 0));
    Frames();
    // A button anchored at the top right has its position at that corner, which must land on the
    // screen's corner. Its left edge falls between the two points tried below, 335 and 345.
    EXPECT_THAT(camera->WorldToScreen(Named("Button")->Position()), IsAbout(540, 960));
    EXPECT_THAT(HitsAt({345, 895}), ElementsAre("Button"));
    EXPECT_THAT(HitsAt({335, 895}), IsEmpty());
}

TEST_F(UiTouchTest, AClickNeedsAnInteractableButtonUnderBothEndsOfTheTouch) {
    Show("[{from: ui/screen, children: [{from: ui/button}]}]");
    CountClicks("Button");
    // Clicks must work while game time stands still, as it does from here to the end of the test.
    Time::SetScale(0);
    Tap(middle);
    EXPECT_EQ(clicks, 1);

    // Three touches that must not count: one that lifts off the button, one that is cancelled, and
    // one on a button whose group is not interactable.
    Pull(middle, {0, 200});
    Lift();
    Pull(middle, {});
    InputFeed::Cancel();
    Frames();
    Named<UiGroup>("Screen")->SetInteractable(false);
    Tap(middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTouchTest, ListenersMayBeReplacedDuringTheClickAndBoundOnesSurvive) {
    Show("[{name: Lamp, UiRect: {}}, {from: ui/button, UiButton: {onClick: [Lamp.SetActive(false)]}}]");
    const auto button = Named<UiButton>("Button");
    // The listener replaces itself while it runs. Its successor must wait for the next click, so
    // the first tap counts nothing.
    button->SetOnClick(&listener, [&] { button->SetOnClick(&listener, [this] { ++clicks; }); });
    Tap(middle);
    EXPECT_EQ(clicks, 0);
    Named("Lamp")->SetActive(true);
    Tap(middle);
    EXPECT_EQ(clicks, 1);
    // The action bound in the content is not among what SetOnClick replaces, so the second tap
    // turns the lamp off again.
    EXPECT_FALSE(Named("Lamp")->IsActive());
}

TEST_F(UiTouchTest, WouldReachKnowsWhatCoversATarget) {
    Show(R"([{from: ui/button, with: {text: GO}}, {from: ui/dim, active: false},
             {name: Hint, from: ui/text, with: {text: Tap}}])");
    const auto reaches = [](std::string_view name) { return Use<UiSystem>().WouldReach(middle, Named(name)); };
    // The label is part of the button, so a touch the button would take reaches it, and the hint's
    // text in front does not stop that.
    EXPECT_TRUE(reaches("Label"));
    Named<UiButton>("Button")->SetInteractable(false);
    EXPECT_FALSE(reaches("Label"));
    Named<UiButton>("Button")->SetInteractable(true);
    Named("Dim")->SetActive(true);
    EXPECT_FALSE(reaches("Label"));
    // The hint comes after the dim among its siblings, so the dim does not cover it.
    EXPECT_TRUE(reaches("Hint"));
    // With a relay to the button on it, the dim no longer keeps the touch from the button or its
    // label.
    Named("Dim")->GetObject()->Add<Window>()->target = Named("Button");
    EXPECT_TRUE(reaches("Label"));
}

// A finger that comes down as a button pops or fades in was not meant for it, even if it is held until the button
// has shown and lifted over it; and what playtest waits for before a tap is the same rule.
TEST_F(UiTouchTest, AButtonTakesOnlyATouchThatBeganOnItAfterItHadShown) {
    Show("[{from: ui/button, active: false, UiGroup: {}}]");
    CountClicks("Button");
    const auto button = Named("Button");
    // The pop takes 0.2 seconds, so a press at 0.1 meets a growing button and one at 0.4 a
    // finished one. In the third case the pop is over but the fade has reached just a third, which
    // is still too early.
    const struct {
        float fadeSeconds;
        float pressAfter;
        bool clicks;
    } cases[] = {{0, 0.1f, false}, {0, 0.4f, true}, {0.6f, 0.2f, false}, {0.6f, 0.9f, true}};
    for (const auto& [fadeSeconds, pressAfter, expected] : cases) {
        clicks = 0;
        button->SetActive(true);
        button->SetLocalScale(0);
        Named<UiGroup>("Button")->SetAlpha(fadeSeconds > 0 ? 0 : 1);
        button->Tweens().Scale(button, 1, 0.2f);
        if (fadeSeconds > 0) button->Tweens().Fade(Named<UiGroup>("Button"), 1, fadeSeconds).WithEase(Ease::Linear);
        RunFor(pressAfter);
        EXPECT_EQ(Use<UiSystem>().WouldReach(middle, button), expected) << pressAfter;
        InputFeed::Press(middle);
        // The button has long finished showing when the finger lifts, so a refusal can come only
        // from the moment of the press.
        RunFor(1);
        Lift();
        EXPECT_EQ(clicks, expected ? 1 : 0) << fadeSeconds << ", " << pressAfter;
        // Hiding the button makes the next case start from a fresh appearance.
        button->SetActive(false);
        Frames();
    }
}

TEST_F(UiTouchTest, ADragGoesToTheListOfItsDirectionAndCancelsTheTap) {
    ShowLists();
    // A finger is never quite still: a move this small must remain a tap.
    Pull(middle, {-3, 2});
    Lift();
    EXPECT_EQ(clicks, 1);

    Pull(middle, {-40, 5});
    // Holding the finger still before lifting lets its speed die away, so no glide adds to the
    // distance dragged.
    Frames(30);
    Lift();
    EXPECT_GT(inner->HorizontalPosition(), 0.05f);
    EXPECT_FLOAT_EQ(outer->VerticalPosition(), 1);

    const float across = inner->HorizontalPosition();
    Pull(middle, {5, 300});
    Frames(30);
    Lift();
    // 300 pixels are 600 of the 1200 units the list can scroll, which takes it from 1, the top, to
    // 0.5. The drag began on the row, yet goes to the outer list by its direction.
    EXPECT_NEAR(outer->VerticalPosition(), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(inner->HorizontalPosition(), across);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTouchTest, AListGlidesOvershootsAndComesToRest) {
    ShowLists();
    int scrolls = 0;
    outer->OnScrolled.Subscribe(&listener, [&] { ++scrolls; });
    Pull(middle, {0, -200});
    // Pulling down at the top drags the list past its end; after the lift it must come back to 1.
    EXPECT_GT(outer->VerticalPosition(), 1.05f);
    Lift();
    RunFor(1.5f);
    EXPECT_NEAR(outer->VerticalPosition(), 1, 0.001f);

    // The drag covers just half of the range, so the rest of the way to 0 is the glide's.
    Pull(middle, {0, 300}, 5);
    Lift();
    RunFor(4);
    EXPECT_NEAR(outer->VerticalPosition(), 0, 0.001f);
    // Taking the count and setting it to zero lets the next check show that a list at rest reports
    // nothing.
    EXPECT_GT(std::exchange(scrolls, 0), 0);
    Frames(5);
    EXPECT_EQ(scrolls, 0);

    outer->SetVerticalPosition(0.25f);
    outer->SetEnabled(false);
    Pull(middle, {0, 300});
    EXPECT_NEAR(outer->VerticalPosition(), 0.25f, 0.001f);
}

TEST_F(UiTouchTest, AListThatShrinksReturnsToTheTop) {
    ShowLists();
    outer->SetVerticalPosition(0);
    // Without its last child the content is 1080 units high, less than the screen, so there is
    // nothing left to scroll and its top must meet the screen's.
    outer->Content()->Child(2)->SetActive(false);
    RunFor(2);
    EXPECT_THAT(outer->Content()->ScreenArea().Max(), IsAbout(540, 960));
}

TEST_F(UiTouchTest, ASliderFollowsTheFingerAndReportsOnlyChanges) {
    Show("[{from: ui/slider, with: {size: [472, 110]}}, {from: ui/bar, with: {at: [0, 400]}}]");
    const auto slider = Named<UiSlider>("Slider");
    std::vector<float> values;
    slider->OnValueChanged.Subscribe(&listener, [&](float value) { values.push_back(value); });
    Pull(middle - Vec2(50, 0), {300, 0}, 1);
    Lift();
    slider->SetValue(7);
    // The knob travels 200 pixels, so 50 left of the middle is 0.25. The drag runs past the end
    // and is held at 1, and so is the 7, which therefore changes nothing and is not reported.
    EXPECT_THAT(values, ElementsAre(testing::FloatNear(0.25f, 0.001f), 1));
    EXPECT_THAT(Named("Knob")->Position(), IsAbout(370, 480));
    EXPECT_THAT(HitsAt(middle + Vec2(0, 200)), IsEmpty());
}

TEST_F(UiTouchTest, ATextFieldTakesWholeCharactersUpToItsLimit) {
    Show("[{from: ui/text_field, with: {maxLength: 10}}]");
    std::string entered;
    Named<UiTextField>("TextField")->OnEditEnded.Subscribe(&listener, [&](const std::string& text) { entered = text; });
    Tap(middle);
    InputFeed::Type("<size=9>éñ and more");
    Frames();
    InputFeed::PressKey(Key::Backspace);
    Frames();
    Tap({10, 10});
    // The tag's 8 characters and the two accented letters make the limit of 10, although they are
    // 12 bytes. Backspace then removes the last letter whole, both its bytes.
    EXPECT_EQ(entered, "<size=9>é");
    // What the player types is shown as it is: a tag in it must not be read as markup.
    EXPECT_EQ(Named<UiText>("Typed")->PlainText(), entered);
    EXPECT_FALSE(Input::IsTextEntryWanted());
}

}  // namespace
}  // namespace duskline
