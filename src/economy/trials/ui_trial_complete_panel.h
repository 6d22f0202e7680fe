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
    void ShowContent();
    void ShowCrossIcon();
    void ShowChestPanel();
    void AddChestClaimButtonEvent();

    Ref<UIGameOver> uiGameOver;
    Ref<UiGroup> contentHolderCanvasGroup;
    Ref<UiText> headerText;
    Ref<Transform> chestBoxIconHolder;
    Ref<UiImage> chestBoxIconImage;
    Ref<UiButton> chestBoxClaimButton;
    /// Stamped over the beaten boss.
    Ref<Transform> crossIcon;
    TrialBossLine boss;
};

}  // namespace duskline
