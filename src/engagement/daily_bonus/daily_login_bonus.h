#pragma once

#include "engine/engine.h"

namespace duskline {

class DailyLoginBonusButton;
class RV_Button;
class SystemTimer;
class UiButton;
class UiGroup;

/// The lobby's run of daily gifts: one for each turn of a countdown on the device clock, until all are claimed.
/// The first is also given on the second launch. Missed days do not pile up.
class DailyLoginBonus final : public Component {
public:
    static inline Ref<DailyLoginBonus> Instance;

    /// A day was claimed with the plain claim button.
    Event<> OnDailyRewardClaimEvent;

    void CheckForLoginBonusAvailability(bool showPanelIfBonusIsAvailable);
    bool IsBonusAvailable() const;
    bool ClaimedAllBonuses() const;
    bool IsPanelActive() const;
    /// The number of days claimed.
    static int CurrentBonusButtonIndex();

    /// Called by the card that has just paid.
    void OnClaimBonus();
    /// Starts again from the first day, as on a first launch.
    void ResetDailyLoginBonus();

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void StartTimer();
    void OnTimerFinished();
    int GetTimeInSeconds() const { return time[0] * 3600 + time[1] * 60 + time[2]; }

    void ShowPanel();
    void HidePanel();
    void SetupButtons();
    void SetClaimButtonInteractability(bool state);
    void OnPressClaimButton();
    void OnPressClaimRvButton();

    Ref<SceneObject> Holder;
    Ref<UiGroup> Panel;
    Ref<Transform> body;
    Ref<SystemTimer> TwentyFourHourTimer;
    /// The countdown's hours, minutes and seconds.
    std::vector<int> time{24, 0, 0};
    Ref<UiButton> ClaimButton;
    Ref<RV_Button> ClaimRvButton;
    std::vector<Ref<DailyLoginBonusButton>> DailyLoginBonusButtons;
};

}  // namespace duskline
