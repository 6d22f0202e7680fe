#pragma once

#include "economy/resources/upgrade_requirement_info.h"
#include "lobby/widgets/rv_button.h"

namespace duskline {

class UiShine;
class UiText;

/// An upgrade button that turns into a rewarded one while the player cannot pay and an ad still may.
class UpgradeButton final : public Component {
public:
    /// The level shown counts from 1. The callback is told whether an ad or a ticket paid.
    void Setup(int level, const Cost& cost, int rvCount, Callback<bool> onButtonClickEvent);
    static bool IsRvAvailable(const Cost& cost, int rvCount);
    void ShinyActive(bool isActive);

private:
    void Describe(Fields& fields) override;

    Ref<UiButton> button;
    Ref<UiText> levelText;
    Ref<UiShine> shinyEffect;
    Ref<SceneObject> normalInfo;
    Ref<RV_Button> rvButton;
    RewardAdType rewardAdType = RewardAdType::None;
};

}  // namespace duskline
