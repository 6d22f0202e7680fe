#pragma once

#include "engagement/tutorials/tutorial_action_base.h"

namespace duskline {

class UILobbyTutorial;
class UILock;
class UiScrollView;

/// How a stage shows its control. Lengths are canvas units.
struct TutorialPointer {
    /// Added to the control's size.
    Vec2 addition;
    /// How dark the rest of the screen gets.
    float alpha = 0.98f;
    AlignmentType arrow = AlignmentType::BOTTOM;
    float followSeconds = 0;
};

/// What the steps in the lobby share. From its start to its end a step lets through only the tap that it asks for.
class LobbyTutorialStep : public TutorialActionBase {
protected:
    /// For a button of the bottom bar, which may still be moving.
    static constexpr TutorialPointer tabPointer{
        .addition = {-100, -100}, .arrow = AlignmentType::TOP, .followSeconds = 1};

    void Init() override;
    void OnTutorialComplete() override;
    /// Looks a frame after the lobby starts. A step that is due waits for whatever opened with the lobby to close.
    Routine StartWhenDue();
    /// Locks until the step's level, unless the step is done.
    void LockUntilDue(Ref<UILock> lock) const;

    void ToggleInput(bool state);
    /// Takes the spotlight and the prompt away, and holds off every tap until the next stage points at something.
    void EndStage();
    void PointAt(Ref<UiRect> target, const TutorialPointer& pointer, Callback<> onTap);
    /// Lights the target at once, and asks for the tap half a second later.
    void Introduce(Ref<UiRect> target, const TutorialPointer& pointer, const std::string& prompt, Callback<> onTap);
    /// Scrolls to a vertical position. Without a view, only the time passes.
    Tween Scroll(Ref<UiScrollView> view, float position, float seconds);
    void Light(Ref<UiRect> target, const TutorialPointer& pointer, Callback<> onTap);
    /// Shows the arrow, and lets the tap through.
    void AskForTap(AlignmentType arrow);

    Ref<UILobbyTutorial> uiLobbyTutorial;
};

}  // namespace duskline
