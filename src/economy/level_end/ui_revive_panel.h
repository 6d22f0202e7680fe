#pragma once

#include "engine/engine.h"

namespace duskline {

class RV_Button;
class UiButton;
class UiGroup;
class UiImage;
class UiText;

/// Offers a fallen player a second chance, for gold or an ad, while the game stands still. An offer has one outcome.
class UiRevivePanel final : public Component {
public:
    /// While paused, the countdown stands still and the buttons take no presses.
    void PauseReviveTimer() { SetPaused(true); }
    void ResumeReviveTimer() { SetPaused(false); }

private:
    /// The countdown runs only while the offer is Open.
    enum class Offer { None, Open, Paused };

    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;
    void Show();
    void ShowNoThanksButton();
    void ShowTimeLeft();
    void SetPaused(bool isPaused);
    void StartReviveTimer();
    void Hide();
    /// Closes the offer and lets time run again; false when none was standing.
    bool Close();
    void OnReviveButtonClick();
    void OnAdWatched();
    void RevivePlayer();
    void OnIgnoreRevive();

    Ref<UiGroup> contentHolderCanvasGroup;
    Ref<UiImage> fillImage;
    Ref<UiText> timerText;
    Ref<UiButton> reviveButton;
    Ref<UiText> reviveAmountText;
    Ref<UiText> myTotalGoldAmountText;
    Ref<UiButton> noThanksButton;
    Ref<RV_Button> Rv_Button;

    Offer offer = Offer::None;
    /// Real seconds.
    float remaining = 0;
    Job noThanksDelay;
};

}  // namespace duskline
