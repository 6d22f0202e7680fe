/*
 * Fills a gear item's stat table with the bonuses it gives now beside those it would give one
 * level or one tier up. Each Setup works out two combat power figures, and SetGearPropertyInfos
 * turns them into texts, one row per bonus. Rows are reused from item to item, so a row without a
 * bonus is switched off and comes back through Show.
 */
#include "lobby/gear/ui_gear_property_data.h"

#include "core/game_manager.h"
#include "economy/gear/gears_manager.h"
#include "engine/ui/ui.h"

namespace duskline {

REGISTER_COMPONENT(UIGearPropertyInfo);
REGISTER_COMPONENT(UIGearPropertyData);

void UIGearPropertyInfo::Describe(Fields& fields) {
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("messageText", messageText);
    fields.Required("currentValueText", currentValueText);
    fields.Required("upgradeValueText", upgradeValueText);
}

void UIGearPropertyInfo::Show(const std::string& message, const std::string& current, const std::string& upgraded) {
    SetActive(true);
    messageText->SetText(message);
    currentValueText->SetText(current);
    upgradeValueText->SetText(upgraded);
}

void UIGearPropertyInfo::ShowUpgradeValue(bool state) {
    upgradeValueText->SetActive(state);
}

void UIGearPropertyData::Describe(Fields& fields) {
    fields.Required("propertyInfos", propertyInfos);
}

void UIGearPropertyData::Setup(const ResourceInfo& resourceInfo) {
    const int upgradeCp = resourceInfo.resourceVariant.GetCurrentCp(resourceInfo.Tier, resourceInfo.Level + 1);
    SetGearPropertyInfos(resourceInfo.resourceType, resourceInfo.CombatPower(), upgradeCp);
    // Set on every call, not just at the highest level, because an earlier item may have left the
    // column hidden.
    for (const auto& row : propertyInfos) row->ShowUpgradeValue(!resourceInfo.IsAtMaxLevel());
}

void UIGearPropertyData::Setup(const ResourceInfo& resourceInfo, bool nextTier) {
    const ResourceVariant& variant = resourceInfo.resourceVariant;
    // The level stays put while the tier moves: tier 2, level 7 is set against tier 3, level 7.
    const int upgradeCp = variant.GetCurrentCp(resourceInfo.Tier + (nextTier ? 1 : 0), resourceInfo.Level);
    SetGearPropertyInfos(resourceInfo.resourceType, resourceInfo.CombatPower(), upgradeCp);
    // Has to come last: the call above has already filled or hidden the last row, which this one
    // takes over.
    SetLevel(variant.GetMaxLevel(resourceInfo.Tier), variant.GetMaxLevel(resourceInfo.Tier + 1));
}

void UIGearPropertyData::SetGearPropertyInfos(ResourceType resourceType, int currentCp, int upgradeCp) {
    const GearsManager& gears = *GameManager::Instance->gearsManager;
    const GearPropertyData* bonuses = gears.GetGearPropertyData(resourceType);
    for (std::size_t i = 0; i < propertyInfos.size(); ++i) {
        // With four rows and two bonuses, rows 0 and 1 are shown and 2 and 3 hidden. Without bonus
        // data all are hidden, and bonuses beyond the last row are left out.
        if (!bonuses || i >= bonuses->gearPropertyInfos.size()) {
            propertyInfos[i]->SetActive(false);
            continue;
        }
        const GearPropertyInfo& bonus = bonuses->gearPropertyInfos[i];
        propertyInfos[i]->Show(bonus.propertyMessage, bonus.GetValueString(gears.GearsPercentage(currentCp)),
                               bonus.GetValueString(gears.GearsPercentage(upgradeCp)));
    }
}

void UIGearPropertyData::SetLevel(int currentLevel, int upgradeLevel) {
    propertyInfos.back()->Show("Max Level", std::to_string(currentLevel), std::to_string(upgradeLevel));
}

}  // namespace duskline
