/*
 * Fills a reward card from one resource record and sets the title, badges and tier look on or off
 * each time, so that a card can be used again.
 */
#include "economy/chest_screens/chest_box_reward_card.h"

#include "core/game_manager.h"
#include "economy/resources/resource_manager.h"
#include "engine/ui/ui.h"

namespace duskline {

REGISTER_COMPONENT(ChestBoxRewardCard);

void ChestBoxRewardCard::Describe(Fields& fields) {
    UIResourceViewBase::Describe(fields);
    fields.Required("titleText", titleText);
    fields.Required("firstTimeInfo", firstTimeInfo);
    fields.Required("BoostBorder", BoostBorder);
    fields.Optional("tierLooks", tierLooks);
}

void ChestBoxRewardCard::SetData(const ResourceInfoPtr& data, bool showTitle, bool showBoost) {
    SetData(data);
    // Tiers count from 1 and looks from 0: tier 3 shows tierLooks[2], while tier 0 gives -1 and
    // shows none.
    SetupTierLook(data->Tier - 1);
    titleText->SetActive(showTitle);
    if (showTitle) titleText->SetText(GameManager::Instance->resourceManager->GetResourceName(*data));
    firstTimeInfo->SetActive(data->firstTime);
    BoostBorder->SetActive(showBoost);
}

void ChestBoxRewardCard::SetupTierLook(int tierIndex) {
    for (int i = 0; i < std::ssize(tierLooks); ++i) tierLooks[i]->SetActive(i == tierIndex);
}

}  // namespace duskline
