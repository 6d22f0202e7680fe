#pragma once

#include "economy/trials/trial_data.h"

namespace duskline {

class UITrialMode;
class UiText;

/// One trial of the boss-rush list, with a card for each difficulty.
class UITrialHolder final : public Component {
public:
    void Init(int trialIndex, std::shared_ptr<TrialInfo> info, Asset<Sprite> icon);

private:
    void Describe(Fields& fields) override;
    void OnClickTrialMode(int difficultyIndex);

    Ref<UiText> bossTitleText;
    std::vector<Ref<UITrialMode>> uiTrialModes;
    std::shared_ptr<TrialInfo> trialInfo;
    int index = 0;
    Asset<Sprite> BossIcon;
};

}  // namespace duskline
