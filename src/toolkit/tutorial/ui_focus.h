#pragma once

#include "engine/engine.h"
#include "engine/ui/touch_relay.h"

namespace duskline {

class UiButton;
class UiImage;
class UiRect;
class UiText;
struct Material;

enum class UIFocusType { Radial, Rectangular };
enum class AlignmentType { CENTER, LEFT, RIGHT, TOP, BOTTOM };

/// How the spotlight frames its target. Lengths are canvas units.
struct UIFocusStyle {
    /// Added to the target's size, for a rectangular window.
    Vec2 sizeDeltaAddition;
    /// The side that gets all of the addition.
    AlignmentType padding = AlignmentType::CENTER;
    /// How dark the rest of the screen gets.
    float alpha = 0.95f;
    UIFocusType type = UIFocusType::Rectangular;
    /// Seconds for which the window follows a moving target.
    float updateForTime = 0;
    /// The width of the window's soft edge.
    float smoothness = 30;
    bool blockRaycast = true;
};

/// Marks what the spotlight may press: the button on this object, or the nearest above it.
class UIFocusTarget final : public Component {
public:
    Ref<UiButton> targetButton() const;
};

/// The tutorials' spotlight: darkens the screen but for a window, and lets through only taps on the target in it.
/// It works on a target in any canvas, and while the game is paused.
class UIFocus final : public Component, public TouchRelay {
public:
    /// Runs after a tap has pressed the target's button.
    Callback<> OnClickUIFocusTargetEvent;

    /// Replaces the window and clears the message; the arrow stays as it is.
    void ShowUIFocus(Ref<UiRect> rectTransform, const UIFocusStyle& style = {});
    void HideUIFocus();
    bool IsShown() const;
    bool IsRadial() const { return _uiFocusType == UIFocusType::Radial; }
    /// The full-screen mask.
    Ref<UiImage> GetImage() const { return _image; }
    /// Freezes the window as it stands.
    void KillAllTween();
    /// Switches the mask on or off, and nothing else.
    void Debug();
    Ref<UiRect> RelayTarget() const override { return IsShown() ? targetRect : nullptr; }

    /// Points at the window from that side; a positive margin moves it closer.
    void ShowArrow(AlignmentType alignment, int margin);
    void HideArrow();
    void ShowMessage(const std::string& msg, float yPos, float fontSize);
    void SubscribeToFocusTargetClick(Callback<> callback) { OnClickUIFocusTargetEvent = std::move(callback); }

    void StartUpdateRoutine(float updateForTime);
    void StopUpdateRoutine() { updateRoutine.Stop(); }

private:
    void Describe(Fields& fields) override;
    void OnClickUIFocusPanel();

    Routine FollowTarget(float seconds);
    /// Lays the window, which carries the arrow, over the target and the style's addition.
    void CalculatePosition();
    /// Cuts a rectangular window at the edges of the screen, so that its other sides stay where the style puts them
    /// around the target. Centre and size in canvas units, from the middle of the screen.
    std::pair<Vec2, Vec2> KeepOnScreen(Vec2 centre, Vec2 size) const;
    /// Slides the arrow along its side of the window to where the side would be were the window not cut, so that it
    /// points at the target.
    void PlaceArrow();
    void OpenRectangle(Vec2 size);
    void OpenCircle(float radius);
    /// Tweens one of the shader's numbers, on real time.
    Tween Animate(const char* property, float from, float to, float seconds);

    Ref<UiImage> _image;
    Asset<Material> _material;
    /// An unseen rectangle that lies on the window and carries the arrow.
    Ref<UiRect> _fakeBoy;
    Ref<UiRect> _arrowHolder;
    Ref<UiRect> _arrow;
    Ref<UiRect> _messageHolder;
    Ref<UiText> _message;
    /// How far a round window pulses outward.
    float bobDelta = 20;

    Ref<UiRect> targetRect;
    /// What the style adds to the target's size, kept so that a window that follows its target keeps its size.
    Vec2 windowAddition;
    UIFocusType _uiFocusType = UIFocusType::Rectangular;
    AlignmentType _extraPaddingAlignmentType = AlignmentType::CENTER;
    AlignmentType arrowSide = AlignmentType::CENTER;
    /// From the window's middle to where its middle would be were it not cut by the screen's edges.
    Vec2 cutOffset;
    Job updateRoutine;
};

}  // namespace duskline
