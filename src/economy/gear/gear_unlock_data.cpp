/*
 * Reads when each gear kind unlocks and which bonus lines its info panel shows, and finds either
 * by kind. The two lists are independent, so a kind may have a row in one and not in the other.
 */
#include "economy/gear/gear_unlock_data.h"

#include "toolkit/foundations/lists.h"

namespace duskline {

void GearUnlockInfo::Describe(Fields& fields) {
    fields.Required("resourceType", resourceType);
    fields.Required("unlockLevelNo", unlockLevelNo);
    fields.Expect(IsGear(resourceType), "resourceType",
                  "only gear has a row here; chests would roll anything else as gear");
}

void GearPropertyInfo::Describe(Fields& fields) {
    fields.Required("propertyMessage", propertyMessage);
    fields.Required("offset", offset);
}

std::string GearPropertyInfo::GetValueString(float value) const {
    // The sign comes from offset alone and the number from its size plus value: offset -2 with
    // value 1 gives "-3.00%", and an offset of 0 shows a plus.
    return Format("{}{:.2f}%", offset >= 0 ? '+' : '-', GetValue(value));
}

void GearPropertyData::Describe(Fields& fields) {
    fields.Required("resourceType", resourceType);
    fields.Required("gearPropertyInfos", gearPropertyInfos);
}

void GearUnlockData::Describe(Fields& fields) {
    fields.Required("gearUnlockInfos", gearUnlockInfos);
    fields.Required("gearPropertyData", gearPropertyData);
}

GearUnlockInfo GearUnlockData::GetGearUnlockInfoOfType(ResourceType gearType) const {
    const auto* row =
        FindFirst(gearUnlockInfos, [gearType](const auto& info) { return info.resourceType == gearType; });
    // The default row has level 0, so GearsManager treats a kind without a row as unlocked from
    // the start.
    return row ? *row : GearUnlockInfo{};
}

const GearPropertyData* GearUnlockData::GetGearPropertyData(ResourceType gearType) const {
    return FindFirst(gearPropertyData, [gearType](const auto& data) { return data.resourceType == gearType; });
}

}  // namespace duskline
