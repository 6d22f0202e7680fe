#pragma once

#include "economy/trials/trial_boss_line.h"

namespace duskline {

class UIGameOver;
class UiButton;
class UiGroup;

/// Follows a won level of a trial: a fade to the next one or, after the boss, the chest to claim.
class UiTrialCompletePanel final : public Component {
public:
    void Show();

private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void InItTrialHeaderText();
    void ShowContent();
    void ShowCrossIcon();
    void ShowChestPanel();
    void ShowContinueButton();
    /// Makes the button move the trial on, once.
    void AdvanceOnClick(Ref<UiButton> button);

    Ref<UIGameOver> uiGameOver;
    Ref<UiGroup> contentHolderCanvasGroup;
    Ref<UiText> headerText;
    Ref<Transform> chestBoxIconHolder;
    Ref<UiImage> chestBoxIconImage;
    Ref<UiButton> chestBoxClaimButton;
    Ref<UiButton> continueButton;
    /// Stamped over the beaten boss.
    Ref<Transform> crossIcon;
    TrialBossLine boss;
};

}  // namespace duskline
