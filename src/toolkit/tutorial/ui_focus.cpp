/*
 * Lays a darkening mask over the screen with a window on one target, and presses the target's
 * button when a tap reaches it. ShowUIFocus stores the target and style, CalculatePosition turns
 * them into a window in canvas units, and tweens on the material's numbers open it. The window's
 * rectangle, _fakeBoy, is written by CalculatePosition, which FollowTarget may repeat for a while.
 * Those tweens are tied to _image, through which KillAllTween finds them. Whether the spotlight is
 * shown is simply whether _image is enabled.
 */
#include "toolkit/tutorial/ui_focus.h"

#include "engine/render/material.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_system.h"
#include "toolkit/foundations/lists.h"

namespace duskline {

REGISTER_COMPONENT(UIFocus);
REGISTER_COMPONENT(UIFocusTarget);

namespace {

constexpr float darkenSeconds = 0.3f;
constexpr float sharpenSeconds = 0.5f;
constexpr float openSeconds = 0.2f;
constexpr float arrowPopSeconds = 0.5f;
constexpr float initialBlur = 250;

/// From the middle of a rectangle towards that side.
Vec2 Towards(AlignmentType side) {
    switch (side) {
        case AlignmentType::LEFT: return {-1, 0};
        case AlignmentType::RIGHT: return {1, 0};
        case AlignmentType::TOP: return {0, 1};
        case AlignmentType::BOTTOM: return {0, -1};
        // CENTER gives zero, so the addition is split evenly between opposite sides.
        default: return {};
    }
}

}  // namespace

Ref<UiButton> UIFocusTarget::targetButton() const {
    return GetInParents<UiButton>();
}

void UIFocus::Describe(Fields& fields) {
    fields.Required("_image", _image);
    fields.Required("_material", _material);
    fields.Required("_fakeBoy", _fakeBoy);
    fields.Required("_arrowHolder", _arrowHolder);
    fields.Required("_arrow", _arrow);
    fields.Required("_messageHolder", _messageHolder);
    fields.Required("_message", _message);
    fields.Optional("bobDelta", bobDelta);
    fields.Action("OnClickUIFocusPanel", this, &UIFocus::OnClickUIFocusPanel);
}

void UIFocus::ShowUIFocus(Ref<UiRect> rectTransform, const UIFocusStyle& style) {
    KillAllTween();
    _image->SetEnabled(true);
    _image->SetBlocksTouches(style.blockRaycast);
    _message->SetText({});
    _messageHolder->SetActive(false);

    targetRect = rectTransform;
    windowAddition = style.sizeDeltaAddition;
    _uiFocusType = style.type;
    _extraPaddingAlignmentType = style.padding;
    // Needs the target, addition, type and padding stored above, and must run before
    // OpenRectangle, which takes the size it gives to _fakeBoy.
    CalculatePosition();
    StartUpdateRoutine(style.updateForTime);

    Animate("_Alpha", 0, style.alpha, darkenSeconds);
    // With the default smoothness this runs from 30 + 250 = 280 down to 30, so the edge starts
    // blurred and sharpens.
    Animate("_Hardness", style.smoothness + initialBlur, style.smoothness, sharpenSeconds);
    _material->properties.SetFloat("_IsRadial", static_cast<float>(style.type));
    if (IsRadial()) {
        OpenCircle(targetRect->Width() / 2);
    } else {
        OpenRectangle(_fakeBoy->Size());
    }
}

void UIFocus::HideUIFocus() {
    StopUpdateRoutine();
    KillAllTween();
    // This makes IsShown false, which also ends the relay of touches to the target. The target and
    // the click callback are kept.
    _image->SetEnabled(false);
    _messageHolder->SetActive(false);
    HideArrow();
}

bool UIFocus::IsShown() const {
    return _image->IsEnabled();
}

void UIFocus::KillAllTween() {
    KillTweens(_image);
}

void UIFocus::Debug() {
    _image->SetEnabled(!IsShown());
}

// The first value is set at once, so that no frame shows the old one. The tween keeps the property
// pointer, so pass a string that outlives it, such as a literal.
Tween UIFocus::Animate(const char* property, float from, float to, float seconds) {
    const auto set = [this, property](float value) { _material->properties.SetFloat(property, value); };
    set(from);
    return Tweens().Value(from, to, seconds, set).Tag(_image).Unscaled();
}

void UIFocus::OpenRectangle(Vec2 size) {
    // Starts from the area that the material holds now, so a second ShowUIFocus reshapes the last
    // window instead of opening from nothing.
    const auto get = [this] { return Vec2(_material->Value("_RectArea")); };
    const auto set = [this](Vec2 area) { _material->properties.SetVector("_RectArea", Vec4(area, 0, 0)); };
    Tweens().Property<Vec2>(_image, get, set, size, openSeconds).Unscaled();
}

void UIFocus::OpenCircle(float radius) {
    Animate("_Radius", _material->properties.GetFloat("_Radius"), radius, openSeconds).OnComplete([this, radius] {
        // After opening, the radius swings between its own value and bobDelta more, on scaled
        // time. For a target 100 wide and the default 20, that is 50 to 70.
        Animate("_Radius", radius, radius + bobDelta, openSeconds).Unscaled(false).LoopForever(Loop::Yoyo);
    });
}

void UIFocus::StartUpdateRoutine(float updateForTime) {
    StopUpdateRoutine();
    // Zero or less only stops the earlier routine, and the window stays where it was last placed.
    if (updateForTime > 0) updateRoutine = StartRoutine(FollowTarget(updateForTime));
}

Routine UIFocus::FollowTarget(float seconds) {
    // Ends early once the target is gone, since CalculatePosition reads it without a check.
    for (float passed = 0; passed < seconds && targetRect; passed += Time::Delta()) {
        CalculatePosition();
        co_await NextFrame();
    }
}

void UIFocus::CalculatePosition() {
    const Rect onScreen = targetRect->ScreenArea();
    // The pivot is found in pixels and later divided by the scale factor. On a screen 1080 pixels
    // wide with a factor of 2, a pivot at 810 lies (810 - 540) / 2 = 135 units right of the
    // middle.
    const Vec2 pivotPixels = onScreen.min + onScreen.size * targetRect->Pivot();
    const Vec2 size = targetRect->Size() + windowAddition;
    const Vec2 pivotToCentre = size * (0.5f - glm::clamp(targetRect->Pivot(), 0.0f, 1.0f));
    // Half the addition moves the window so that one side gets it all. A target 100 wide with its
    // pivot in the middle and an addition of 40 gives a window of 140; RIGHT shifts it by 20, so
    // it reaches 50 to the left and 90 to the right.
    const Vec2 padding = Towards(_extraPaddingAlignmentType) * windowAddition * 0.5f;
    const Vec2 centre = (pivotPixels - Screen::Size() * 0.5f) / UiCanvas::ScaleFactor() + pivotToCentre + padding;
    const auto [onScreenCentre, onScreenSize] = KeepOnScreen(centre, size);

    _fakeBoy->SetAnchoredPosition(onScreenCentre);
    _fakeBoy->SetSize(onScreenSize);
    _material->properties.SetVector("_Center", Vec4(onScreenCentre, 0, 0));
    // PlaceArrow reads this, so it is set before that call.
    cutOffset = centre - onScreenCentre;
    PlaceArrow();
}

std::pair<Vec2, Vec2> UIFocus::KeepOnScreen(Vec2 centre, Vec2 size) const {
    // A round window is as wide as its target alone, and stays on it.
    if (IsRadial()) return {centre, size};
    // With half a screen of 500, a window at 450 that is 200 wide spans 350 to 550 and is cut to
    // 350 to 500: centre 425, size 150, and a cutOffset of 25. One wholly off the screen shrinks
    // to size 0 at the edge.
    const Vec2 halfScreen = Screen::Size() * 0.5f / UiCanvas::ScaleFactor();
    const Vec2 low = glm::clamp(centre - size * 0.5f, -halfScreen, halfScreen);
    const Vec2 high = glm::clamp(centre + size * 0.5f, low, halfScreen);
    return {(low + high) * 0.5f, high - low};
}

void UIFocus::PlaceArrow() {
    switch (arrowSide) {
        case AlignmentType::LEFT:
        // Only the offset along the arrow's own side counts; the anchor set in ShowArrow already
        // holds it to that side.
        case AlignmentType::RIGHT: return _arrowHolder->SetAnchoredPosition({0, cutOffset.y});
        case AlignmentType::TOP:
        case AlignmentType::BOTTOM: return _arrowHolder->SetAnchoredPosition({cutOffset.x, 0});
        case AlignmentType::CENTER: return;
    }
}

void UIFocus::ShowArrow(AlignmentType alignment, int margin) {
    // CENTER keeps the side and turn of an earlier call, and only the margin and the pop-in are
    // new.
    if (alignment != AlignmentType::CENTER) {
        const Vec2 side = Towards(alignment);
        // Turns a direction into a point on the window's edge: RIGHT, (1, 0), becomes (1, 0.5).
        _arrowHolder->SetAnchor(0.5f + side * 0.5f);
        _arrowHolder->SetPivot(0.5f + side * 0.5f);
        // The arrow is unturned at BOTTOM; RIGHT gives 90 degrees, TOP 180 and LEFT -90. The
        // margin below is along the turned axis, so one sign means closer on every side.
        _arrowHolder->SetLocalEuler({0, 0, Degrees(std::atan2(side.x, -side.y))});
        arrowSide = alignment;
        PlaceArrow();
    }
    _arrow->SetAnchoredPosition({0, margin});
    _arrowHolder->SetActive(true);
    _arrowHolder->SetLocalScale(0);
    // Stops a pop-in that is still running, so that two tweens don't both drive the scale.
    KillTweens(_arrowHolder);
    Tweens().Scale(_arrowHolder, 1, arrowPopSeconds).WithEase(Ease::OutBack).Unscaled();
}

void UIFocus::HideArrow() {
    _arrowHolder->SetActive(false);
}

void UIFocus::ShowMessage(const std::string& msg, float yPos, float fontSize) {
    _message->SetText(msg);
    _message->SetFontSize(fontSize);
    _messageHolder->SetAnchoredPosition({0, yPos});
    _messageHolder->SetActive(true);
}

void UIFocus::OnClickUIFocusPanel() {
    if (!targetRect) return Log::Warning("something went wrong!");
    // A tap elsewhere on the mask is ignored: the target itself must be among what the raycast
    // finds under the pointer.
    if (!Contains(Use<UiSystem>().Raycast(Use<UiSystem>().PointerPosition()), targetRect)) return;
    const Ref<UIFocusTarget> target = targetRect->Get<UIFocusTarget>();
    if (!target) return Log::Error("Missing focus target component!");

    // The button is pressed before OnClickUIFocusTargetEvent is read, so the game has reacted to
    // the press when the tutorial moves on.
    target->targetButton()->Click();
    if (!OnClickUIFocusTargetEvent) Log::Info("no method");
    // A copy, since a handler usually sets the next one.
    Callback<>{OnClickUIFocusTargetEvent}();
}

}  // namespace duskline
