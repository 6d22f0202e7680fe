/*
 * Describes the player's stored identity and finds or replaces the chosen item of a type by a
 * linear search.
 */
#include "engagement/profile/profile_info.h"

namespace duskline {

void ItemInfo::Describe(Fields& fields) {
    fields.Required("type", type);
    fields.Required("index", index);
}

void ProfileInfo::Describe(Fields& fields) {
    fields.Optional("playerName", playerName);
    fields.Optional("itemInfos", itemInfos);
    fields.Optional("Level", Level);
    fields.Optional("CurrentXP", CurrentXP);
}

ItemInfo ProfileInfo::GetItemInfo(ItemType type) const {
    const auto item = std::ranges::find(itemInfos, type, &ItemInfo::type);
    // The result is a copy, so changing it does not touch the profile; UpdateInfo does that.
    return item == itemInfos.end() ? ItemInfo{} : *item;
}

bool ProfileInfo::ItemExists(ItemType type) const {
    return std::ranges::count(itemInfos, type, &ItemInfo::type) > 0;
}

void ProfileInfo::UpdateInfo(const ItemInfo& itemInfo) {
    const auto item = std::ranges::find(itemInfos, itemInfo.type, &ItemInfo::type);
    // A type without an entry is ignored rather than added, so its entry must exist beforehand.
    if (item != itemInfos.end()) *item = itemInfo;
}

}  // namespace duskline
