#pragma once

#include "economy/trials/trial_data.h"

namespace duskline {

class RV_Button;
class UiButton;
class UiGroup;
class UiImage;
class UiText;

/// Offers one difficulty of a trial: to play it, or to have it completed for an ad.
class TrialInfoPanel final : public Component {
public:
    void Show(int trialIndex, const TrialInfo& trialInfo, Asset<Sprite> bossIcon, int difficultyIndex);
    void Hide();

private:
    void Describe(Fields& fields) override;
    void Play(int trialIndex);
    void AutoComplete(int trialIndex);

    Ref<UiGroup> CG;
    Ref<UiImage> BossIcon;
    Ref<UiImage> CrateIcon;
    Ref<UiText> BossNameTxt;
    Ref<UiText> DifficultyText;
    Ref<UiText> CrateNameText;
    Ref<RV_Button> AutoCompleteBtn;
    Ref<UiButton> PlayBtn;
    Tween fade;
};

}  // namespace duskline
