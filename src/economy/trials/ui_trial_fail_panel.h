#pragma once

#include "economy/trials/trial_boss_line.h"

namespace duskline {

class FadeRevelItem;
class UIGameOver;
class UiButton;
class UiGroup;

/// Follows a lost level of a trial, and leads back to the boss-rush page.
class UiTrialFailPanel final : public Component {
public:
    /// Does nothing outside the boss rush. The times are real seconds.
    void Show(bool show, float duration, float delay);

private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void ShowForTrialMode(bool show, float duration, float delay);
    void RevealItems();
    void ReturnToLobby();

    Ref<UIGameOver> uiGameOver;
    Ref<UiGroup> canvasGroup;
    Ref<UiText> titleText;
    Ref<UiButton> lobbyButton;
    std::vector<Ref<FadeRevelItem>> AllRevealItem;
    TrialBossLine boss;
};

}  // namespace duskline
