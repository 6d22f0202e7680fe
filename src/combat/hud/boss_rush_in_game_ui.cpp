/*
 * Lays out a trial's four stages over a slider, then animates the step into the current one. Show
 * draws the strip as it stood before this stage and fades it in; the end of that fade runs
 * Advance, which fills the slider, then has the icon selected, and starts the wait for Hide. The
 * later steps rely on the currentIndex that Show sets.
 */
#include "combat/hud/boss_rush_in_game_ui.h"

#include "core/game_manager.h"
#include "core/map/ui_progression_data.h"
#include "economy/trials/trial_manager.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_slider.h"
#include "toolkit/foundations/ui_tweens.h"

namespace duskline {
namespace {

constexpr int stageCount = 4;
constexpr float shownSeconds = 2;

// Four stages have three gaps between them, so stage 1 is a third of the slider and stage 3 all of
// it. The -1 that Show passes at the first stage counts as 0.
float ShareAt(int stage) {
    return static_cast<float>(std::max(stage, 0)) / (stageCount - 1);
}

}  // namespace

REGISTER_COMPONENT(BossRushInGameUi);

void BossRushInGameUi::Describe(Fields& fields) {
    fields.Required("uiProgressionData", uiProgressionData);
    fields.Required("contentHolder", contentHolder);
    fields.Required("progressionItems", progressionItems);
    fields.Required("slider", slider);
    fields.Expect(progressionItems.size() == stageCount, "progressionItems", "expected four");
}

void BossRushInGameUi::Show() {
    contentHolder->SetActive(true);
    // Level number 6 gives stage 2, with stages 0 and 1 complete.
    currentIndex = GameManager::Instance->trialManager->GetCurrentTrialLevelNo() % stageCount;
    for (int i = 0; i < stageCount; ++i)
        ShowStage(i, i < currentIndex ? ProgressionType::Complete : ProgressionType::Incomplete);
    slider->SetFill(ShareAt(currentIndex - 1));
    Tweens().Fade(contentHolder, 1, 0.2f).OnComplete([this] { Advance(); });
}

void BossRushInGameUi::Hide() {
    ToggleCanvasGroup(contentHolder, false, 0.2f, true);
}

void BossRushInGameUi::ShowStage(int index, ProgressionType type) {
    const LevelInfo& level = GameManager::Instance->trialManager->GetCurrentTrialInfo()->trialLevels.at(index);
    const Asset<Sprite> icon = uiProgressionData->GetLevelIcon(level.levelIndex, level.levelType);
    progressionItems[index]->SetupHolderForType(icon, type, level.IsBossLevel());
    progressionItems[index]->UpdateProgression(type, level.IsBossLevel());
}

void BossRushInGameUi::Advance() {
    // At stage 0 the slider has nowhere to go, so it takes no time.
    Tweens().Fill(slider, ShareAt(currentIndex), currentIndex == 0 ? 0 : 0.5f).Unscaled().OnComplete([this] {
        SelectCurrent();
    });
    AfterRealTime(shownSeconds, [this] { Hide(); });
}

void BossRushInGameUi::SelectCurrent() {
    ShowStage(currentIndex, ProgressionType::Select);
    progressionItems[currentIndex]->activeParticle->SetActive(true);
    Tweens().Scale(progressionItems[currentIndex], 1.5f, 0.4f).WithEase(Ease::OutBack, 3);
}

}  // namespace duskline
