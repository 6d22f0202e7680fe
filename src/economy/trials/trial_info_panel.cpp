/*
 * Fills a pop-up for one difficulty of a trial, fades it in, and hands the player's choice to the
 * trial manager. The difficulty index decides only what is displayed: both buttons pass on just
 * the trial's index, and the manager then runs that trial's own current mode. Input is cut as soon
 * as the panel hides or a choice is made, and comes back when a fade-in ends.
 */
#include "economy/trials/trial_info_panel.h"

#include "core/game_manager.h"
#include "core/progression/level_progression_manager.h"
#include "economy/trials/trial_manager.h"
#include "economy/trials/ui_trial_mode.h"
#include "engine/ui/ui.h"
#include "lobby/widgets/rv_button.h"
#include "toolkit/bridge/studio_helper.h"

namespace duskline {
namespace {

constexpr float fadeSeconds = 0.2f;
/// The named green is too dark to read on a panel.
constexpr std::array difficultyColors{"#5FE04A", "yellow", "orange"};

}  // namespace

REGISTER_COMPONENT(TrialInfoPanel);

void TrialInfoPanel::Describe(Fields& fields) {
    fields.Required("CG", CG);
    fields.Required("BossIcon", BossIcon);
    fields.Required("CrateIcon", CrateIcon);
    fields.Required("BossNameTxt", BossNameTxt);
    fields.Required("DifficultyText", DifficultyText);
    fields.Required("CrateNameText", CrateNameText);
    fields.Required("AutoCompleteBtn", AutoCompleteBtn);
    fields.Required("PlayBtn", PlayBtn);
    fields.Action("Hide", this, &TrialInfoPanel::Hide);
}

void TrialInfoPanel::Show(int trialIndex, const TrialInfo& trialInfo, Asset<Sprite> bossIcon, int difficultyIndex) {
    SetActive(true);
    // The index must be 0 to 2, or at() throws. Index 1, for instance, gives Hard in yellow and
    // "MEDIUM CRATE".
    const ChestBoxType chestType = TrialInfo::TrialModes.at(difficultyIndex).chestBoxType;
    BossIcon->SetSprite(bossIcon);
    CrateIcon->SetSprite(TrialManager::ChestOf(chestType)->m_ChestBoxSprite);
    DifficultyText->SetText(Format("<color={}>{}</color>", difficultyColors.at(difficultyIndex),
                                   UITrialMode::GetDificultyName(difficultyIndex)));
    CrateNameText->SetText(Format("{} CRATE", EnumName(chestType)));
    BossNameTxt->SetText(Format("{} LV.{}", trialInfo.BossName, trialInfo.BossLevel));
    AutoCompleteBtn->Init({this, [this, trialIndex] { AutoComplete(trialIndex); }}, RewardAdType::BossRush);
    PlayBtn->SetOnClick(this, [this, trialIndex] { Play(trialIndex); });
    // Both fades drive the same group, and the one from Hide ends by deactivating the panel, so
    // the old one is stopped before the new one starts.
    fade.Kill();
    fade = Tweens().Fade(CG, 1, fadeSeconds).OnComplete([this] { CG->SetInteractable(true); });
}

void TrialInfoPanel::Hide() {
    CG->SetInteractable(false);
    fade.Kill();
    fade = Tweens().Fade(CG, 0, fadeSeconds).OnComplete([this] { SetActive(false); });
}

void TrialInfoPanel::Play(int trialIndex) {
    CG->SetInteractable(false);
    GameManager::Instance->trialManager->InitTrial(trialIndex);
}

void TrialInfoPanel::AutoComplete(int trialIndex) {
    CG->SetInteractable(false);
    const Ref<TrialManager> trials = GameManager::Instance->trialManager;
    // Selecting comes first, because completing acts on whichever trial is running.
    trials->InitTrialOnly(trialIndex);
    trials->AutoCompleteSelectedTrial();
    StudioHelper::AnalyticsTrialAutoComplete(BossNameTxt->Text(), trialIndex, LevelProgressionManager::LevelNumber());
}

}  // namespace duskline
