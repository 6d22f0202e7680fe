/*
 * Routes a press to one of two payments, a ticket from the store or a rewarded ad, and calls the
 * same reward callback for both. Init must run before a press, since it supplies that callback and
 * binds the button. From then on the icons follow the store's amounts.
 */
#include "lobby/widgets/rv_button.h"

#include "core/game_manager.h"
#include "economy/managers.h"
#include "economy/resources/resource_manager.h"
#include "engine/ui/ui.h"
#include "toolkit/bridge/studio_helper.h"

namespace duskline {
namespace {

bool HasTicket() {
    return Store().IsAmountAvailable(ResourceType::Skipit, 1);
}

}  // namespace

REGISTER_COMPONENT(RV_Button);

void RV_Button::Describe(Fields& fields) {
    fields.Required("Button", Button);
    fields.Required("Ticket", Ticket);
    fields.Required("RVIcon", RVIcon);
}

void RV_Button::Init(Callback<> onSuccess, RewardAdType type) {
    reward = std::move(onSuccess);
    rewardAdType = type;
    // The flag lets a later Init replace the reward without adding a second subscription.
    if (!std::exchange(isBound, true)) Store().OnResourceAmountChangeEvent.Subscribe(this, &RV_Button::RefreshIcons);
    RefreshIcons();
    Button->SetOnClick(this, &RV_Button::Press);
    StudioHelper::RewardedVideoButtonShown(ToLower(EnumName(type)));
}

void RV_Button::RefreshIcons() {
    Ticket->SetActive(HasTicket());
    RVIcon->SetActive(!HasTicket());
}

void RV_Button::Press() {
    if (isWaitingForAd) return;
    OnClickEvent.Raise();
    if (HasTicket()) {
        Log::Info("RV_Button  Success Skipit");
        reward();
        Store().SubtractResource(ResourceType::Skipit, 1);
        return;
    }
    isWaitingForAd = true;
    // OnAdEnded ignores a result unless the waiting flag is set, so the flag goes up before this
    // early failure is reported.
    if (!StudioHelper::OnRequestAd.HasSubscribers()) return OnAdEnded(false);
    StudioHelper::ShowAds(AdType::REWARDED, {this, &RV_Button::OnAdEnded}, EnumName(rewardAdType));
}

void RV_Button::OnAdEnded(bool wasWatched) {
    // The first result clears the flag, so a repeated callback cannot pay twice.
    if (!std::exchange(isWaitingForAd, false)) return;
    if (wasWatched) {
        reward();
    } else {
        OnAdFailedEvent.Raise();
    }
}

}  // namespace duskline
