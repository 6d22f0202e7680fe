/*
 * Keeps the progress of the daily gifts in the preferences and runs the panel that claims them.
 * Two stored values decide what can be claimed: a flag that a gift is waiting, and the number of
 * days claimed, which is also the index of the current card. A press on a claim button goes to
 * that card, which pays and calls OnClaimBonus to clear the flag and move on a day.
 */
#include "engagement/daily_bonus/daily_login_bonus.h"

#include "core/game_manager.h"
#include "engagement/daily_bonus/daily_login_bonus_button.h"
#include "engine/ui/ui.h"
#include "lobby/widgets/popup_motion.h"
#include "lobby/widgets/rv_button.h"
#include "toolkit/bridge/studio_helper.h"
#include "toolkit/time/system_timer.h"

namespace duskline {
namespace {

constexpr char availableKey[] = "dailyloginbonus_isbonusavailable_key";
constexpr char positionKey[] = "dailyloginbonus_currentbonusbuttonindex_key";
constexpr char everClaimedKey[] = "dailyloginbonus_claimedsecondsessionbonus_key";
constexpr char timerKey[] = "dailyloginbonus_twentyfourhourtimer_key";
constexpr float secondsBeforeHiding = 0.5f;
constexpr float fadeSeconds = 0.1f;

bool ClaimedSecondSessionBonus() {
    return Preferences::GetInt(everClaimedKey) == 1;
}

}  // namespace

REGISTER_COMPONENT(DailyLoginBonus);

void DailyLoginBonus::Describe(Fields& fields) {
    fields.Required("Holder", Holder);
    fields.Required("Panel", Panel);
    fields.Required("body", body);
    fields.Required("TwentyFourHourTimer", TwentyFourHourTimer);
    fields.Optional("time", time);
    fields.Required("ClaimButton", ClaimButton);
    fields.Required("ClaimRvButton", ClaimRvButton);
    fields.Expect(time.size() == 3 && GetTimeInSeconds() > 0, "time", "expected [hours, minutes, seconds], above 0");
}

void DailyLoginBonus::OnCreate() {
    Instance = this;
    // The order of the cards found here is the order of the days, since a card's index is its day.
    DailyLoginBonusButtons = GetAllInChildren<DailyLoginBonusButton>(Search::IncludeInactive);
    // The key and the handler are set before the countdown starts, so that it runs under this key
    // and its end is handled.
    TwentyFourHourTimer->SetSaveKey(timerKey);
    TwentyFourHourTimer->OnTimeFinished.Subscribe(this, &DailyLoginBonus::OnTimerFinished);
    StartTimer();
}

int DailyLoginBonus::CurrentBonusButtonIndex() {
    return std::max(Preferences::GetInt(positionKey), 0);
}

bool DailyLoginBonus::ClaimedAllBonuses() const {
    return CurrentBonusButtonIndex() >= std::ssize(DailyLoginBonusButtons);
}

bool DailyLoginBonus::IsBonusAvailable() const {
    // The second test also keeps the claim handlers in range: with 7 cards, a position of 7 would
    // index past the last one.
    return Preferences::GetInt(availableKey) == 1 && !ClaimedAllBonuses();
}

bool DailyLoginBonus::IsPanelActive() const {
    return Panel->IsInteractable();
}

void DailyLoginBonus::CheckForLoginBonusAvailability(bool showPanelIfBonusIsAvailable) {
    // Until a first claim is made, a login count above 1 makes the gift available without waiting
    // for the countdown.
    if (!ClaimedSecondSessionBonus() && GameManager::LoginCount() > 1) Preferences::SetInt(availableKey, 1);
    // The cards are set up either way, because ShowPanel does it too.
    if (IsBonusAvailable()) showPanelIfBonusIsAvailable ? ShowPanel() : SetupButtons();
    SetClaimButtonInteractability(IsBonusAvailable());
    if (!TwentyFourHourTimer->IsTimerRunning()) StartTimer();
}

void DailyLoginBonus::StartTimer() {
    if (ClaimedAllBonuses()) return;
    TwentyFourHourTimer->SetTimeOnly(GetTimeInSeconds());
    TwentyFourHourTimer->StartTimer();
}

// Sets a flag instead of adding to a count, so two turns without a claim still leave one gift. The
// next turn starts at once, whether or not this gift is claimed. An open panel is redrawn with
// false, which avoids opening the popup a second time.
void DailyLoginBonus::OnTimerFinished() {
    Preferences::SetInt(availableKey, 1);
    StartTimer();
    if (IsPanelActive()) CheckForLoginBonusAvailability(false);
}

void DailyLoginBonus::ShowPanel() {
    Holder->SetActive(true);
    SetupButtons();
    OpenPopup(Panel, body);
    ClaimButton->SetOnClick(this, &DailyLoginBonus::OnPressClaimButton);
    ClaimRvButton->Init({this, &DailyLoginBonus::OnPressClaimRvButton}, RewardAdType::DailyRewardBoost);
}

void DailyLoginBonus::HidePanel() {
    ClosePopup(Panel);
    // The holder stays active for 0.1 seconds more, since switching it off at once would cut the
    // closing short.
    After(fadeSeconds, [this] { Holder->SetActive(false); });
}

void DailyLoginBonus::SetupButtons() {
    const int today = CurrentBonusButtonIndex();
    for (int day = 0; day < std::ssize(DailyLoginBonusButtons); ++day) {
        // With a position of 2, cards 0 and 1 are claimed, card 2 is the current one and the rest
        // are still to come.
        DailyLoginBonusButtons[day]->Setup(this, day, day == today, day < today);
    }
}

void DailyLoginBonus::SetClaimButtonInteractability(bool state) {
    ClaimButton->SetInteractable(state);
    ClaimRvButton->Button->SetInteractable(state);
}

void DailyLoginBonus::OnPressClaimButton() {
    if (!IsBonusAvailable()) return;
    // The card calls OnClaimBonus before it returns, so listeners to the event below already see
    // the next day's position.
    DailyLoginBonusButtons[CurrentBonusButtonIndex()]->ClaimBonus(1);
    OnDailyRewardClaimEvent.Raise();
    StudioHelper::LogEvent("daily_bonus_claim", "");
}

void DailyLoginBonus::OnPressClaimRvButton() {
    if (!IsBonusAvailable()) return;
    DailyLoginBonusButtons[CurrentBonusButtonIndex()]->ClaimBonus(2);
    StudioHelper::LogEvent("daily_bonus_claim_2x", "");
}

void DailyLoginBonus::OnClaimBonus() {
    // The panel stays up for another half second, so its buttons are disabled first.
    SetClaimButtonInteractability(false);
    Preferences::SetInt(everClaimedKey, 1);
    Preferences::SetInt(availableKey, 0);
    Preferences::SetInt(positionKey, CurrentBonusButtonIndex() + 1);
    // Reads the position stored just above, so it must come after it: with 7 cards, claiming index
    // 6 stores 7, and the countdown is cancelled because no gift is left to wait for.
    if (ClaimedAllBonuses()) TwentyFourHourTimer->ForceCancelTimer();
    After(secondsBeforeHiding, &DailyLoginBonus::HidePanel);
}

void DailyLoginBonus::ResetDailyLoginBonus() {
    TwentyFourHourTimer->ForceCancelTimer();
    GameManager::SetLoginCount(0);
    Preferences::SetInt(positionKey, 0);
}

}  // namespace duskline
