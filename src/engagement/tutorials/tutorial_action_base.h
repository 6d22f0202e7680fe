#pragma once

#include "engagement/tutorials/tutorial_manager.h"
#include "toolkit/tutorial/ui_focus.h"

namespace duskline {

/// One step of the tutorials, which leads the player from control to control with the spotlight.
class TutorialActionBase : public Component {
public:
    Event<> OnTutorialStartEvent;
    Event<> OnTutorialCompleteEvent;

    virtual void StartTutorial();
    bool IsComplete() const;
    /// Whether the level about to be played is exactly the step's. A step that the manager does not list is never due.
    bool ShouldShowTutorial() const;

protected:
    void Describe(Fields& fields) override;
    void OnCreate() override { Init(); }
    void OnDestroy() override;

    virtual void Init();
    /// Stores the step as done for good.
    virtual void OnTutorialComplete();
    /// A tap in the window presses the target's button, and then runs `onTap`.
    void Spotlight(Ref<UiRect> target, const UIFocusStyle& style, Callback<> onTap);

    TutorialStepType TutorialType = TutorialStepType::None;
    Ref<TutorialManager> tutorialManager;
    Ref<UIFocus> uiFocus;
    std::shared_ptr<TutorialStepInfo> TutorialInfo;
};

}  // namespace duskline
