#pragma once

#include "economy/resources/resource_type.h"
#include "engine/engine.h"

namespace duskline {

struct GearUnlockInfo {
    ResourceType resourceType = ResourceType::Money;
    /// The level number from which the kind is available.
    int unlockLevelNo = 0;

    void Describe(Fields& fields);
};

/// One bonus line of the gear info panel.
struct GearPropertyInfo {
    std::string propertyMessage;
    /// Percent points; its sign is the sign shown.
    float offset = 0;

    void Describe(Fields& fields);
    float GetValue(float value) const { return std::abs(offset) + value; }
    /// "+12.50%"
    std::string GetValueString(float value) const;
    const std::string& GetMessage() const { return propertyMessage; }
};

struct GearPropertyData {
    ResourceType resourceType = ResourceType::None;
    std::vector<GearPropertyInfo> gearPropertyInfos;

    void Describe(Fields& fields);
};

struct GearUnlockData {
    std::vector<GearUnlockInfo> gearUnlockInfos;
    std::vector<GearPropertyData> gearPropertyData;

    void Describe(Fields& fields);
    /// A row that unlocks at level 0 for a kind without one.
    GearUnlockInfo GetGearUnlockInfoOfType(ResourceType gearType) const;
    /// Null for a kind without bonus lines.
    const GearPropertyData* GetGearPropertyData(ResourceType gearType) const;
};

}  // namespace duskline
