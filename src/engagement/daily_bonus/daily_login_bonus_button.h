#pragma once

#include "economy/resources/resource_type.h"
#include "engine/engine.h"

namespace duskline {

class DailyLoginBonus;
class UiButton;
class UiGroup;
class UiImage;
class UiShine;
class UiText;

/// One reward of a day, and where its card shows it.
struct BonusInfo {
    ResourceType ResourceTypeToClaim = ResourceType::None;
    int ResourceAmount = 0;
    Ref<UiText> ResourceAmountText;
    /// The reward's icons fly from here.
    Ref<UiImage> icon;
    Ref<UiShine> uiShiny;

    void Describe(Fields& fields);
    void ShowAmount(int multiplier) const;
};

/// One day's card in the daily bonus.
class DailyLoginBonusButton final : public Component {
public:
    /// The position counts from 0.
    void Setup(Ref<DailyLoginBonus> owner, int position, bool available, bool claimed);
    /// Pays the day's rewards that many times over. Does nothing unless the day is available.
    void ClaimBonus(int bonusMultiplier);

private:
    void Describe(Fields& fields) override;
    void UpdateButtonStatus();
    void OnClickBonusButton() { ClaimBonus(1); }
    void AddResource(ResourceType type, int amount, Vec3 position);

    Ref<UiButton> button;
    Ref<UiGroup> canvasGroup;
    Ref<UiText> dayText;
    /// How many icons fly for a currency.
    int UI_spawnAmount = 5;
    Ref<SceneObject> ClaimedStatus;
    Ref<SceneObject> UnclaimedStatus;
    Ref<SceneObject> BonusAvailableStatus;
    std::vector<BonusInfo> BonusInfos;

    Ref<DailyLoginBonus> panel;
    bool isBonusAvailable = false;
    bool hasClaimedBonus = false;
};

}  // namespace duskline
