/*
 * Puts a paid upgrade or a rewarded one on the same widget each time Setup runs. The static test
 * picks the mode; Setup then shows the matching object and hands the caller's callback to that
 * side alone.
 */
#include "lobby/widgets/upgrade_button.h"

#include "core/game_manager.h"
#include "economy/resources/resource_manager.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_shine.h"

namespace duskline {

REGISTER_COMPONENT(UpgradeButton);

void UpgradeButton::Describe(Fields& fields) {
    fields.Required("button", button);
    fields.Required("levelText", levelText);
    fields.Required("shinyEffect", shinyEffect);
    fields.Required("normalInfo", normalInfo);
    fields.Required("rvButton", rvButton);
    fields.Optional("rewardAdType", rewardAdType);
}

// With an rvCount of 2 the rewarded button appears only while the cost is out of reach; with 0, a
// player who cannot pay still sees the normal one.
bool UpgradeButton::IsRvAvailable(const Cost& cost, int rvCount) {
    return rvCount > 0 && !GameManager::Instance->resourceManager->IsAmountAvailable(cost);
}

void UpgradeButton::Setup(int level, const Cost& cost, int rvCount, Callback<bool> onButtonClickEvent) {
    const bool isRewarded = IsRvAvailable(cost, rvCount);
    levelText->SetText(Format("Lv.{}", level));
    normalInfo->SetActive(!isRewarded);
    rvButton->SetActive(isRewarded);
    if (isRewarded) {
        rvButton->Init({this, [onButtonClickEvent] { onButtonClickEvent(true); }}, rewardAdType);
    } else {
        button->SetOnClick(this, [onButtonClickEvent] { onButtonClickEvent(false); });
    }
}

void UpgradeButton::ShinyActive(bool isActive) {
    shinyEffect->SetEnabled(isActive);
}

}  // namespace duskline
