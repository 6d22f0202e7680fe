#pragma once

#include "economy/resources/resource_info.h"

namespace duskline {

class UiGroup;
class UiText;

/// One row of a gear item's stat table: a name, the value now, and the value to come.
class UIGearPropertyInfo final : public Component {
public:
    Ref<UiGroup> canvasGroup;

    void Show(const std::string& message, const std::string& current, const std::string& upgraded);
    void ShowUpgradeValue(bool state);

private:
    void Describe(Fields& fields) override;

    Ref<UiText> messageText;
    Ref<UiText> currentValueText;
    Ref<UiText> upgradeValueText;
};

/// A gear item's bonuses, against those of its next level or its next tier.
class UIGearPropertyData final : public Component {
public:
    /// The last one doubles as the row of the highest level.
    std::vector<Ref<UIGearPropertyInfo>> propertyInfos;

    /// Against the next level, if there is one.
    void Setup(const ResourceInfo& resourceInfo);
    /// Against the next tier, with the highest level of each.
    void Setup(const ResourceInfo& resourceInfo, bool nextTier);

private:
    void Describe(Fields& fields) override;
    void SetGearPropertyInfos(ResourceType resourceType, int currentCp, int upgradeCp);
    void SetLevel(int currentLevel, int upgradeLevel);
};

}  // namespace duskline
