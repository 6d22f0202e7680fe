/*
 * Turns one trial into a title and a row of difficulty cards, and opens the shared info panel for
 * the card that is clicked. The trial's index is kept because the panel needs it to start the
 * right trial.
 */
#include "economy/trials/ui_trial_holder.h"

#include "core/combat_power/cp_manager.h"
#include "core/game_manager.h"
#include "economy/trials/trial_info_panel.h"
#include "economy/trials/trial_manager.h"
#include "economy/trials/ui_trial_manager.h"
#include "economy/trials/ui_trial_mode.h"
#include "engine/ui/ui.h"
#include "lobby/shell/ui_lobby_manager.h"

namespace duskline {

REGISTER_COMPONENT(UITrialHolder);

void UITrialHolder::Describe(Fields& fields) {
    fields.Required("bossTitleText", bossTitleText);
    fields.Required("uiTrialModes", uiTrialModes);
}

// Meant for one call per holder, as each call subscribes to the cards again. At least three cards
// must be assigned, or at() throws.
void UITrialHolder::Init(int trialIndex, std::shared_ptr<TrialInfo> info, Asset<Sprite> icon) {
    index = trialIndex;
    trialInfo = std::move(info);
    BossIcon = std::move(icon);
    bossTitleText->SetText(Format("{} Lv.{}", trialInfo->BossName, trialInfo->BossLevel));
    const int next = trialInfo->CurrentActiveTrialIndex;
    const int recommendedCP = GameManager::Instance->cP_Manager->GetRecommended_CP();
    for (int i = 0; i < TrialInfo::modeCount; ++i) {
        const Asset<ChestData> chest = TrialManager::ChestOf(TrialInfo::TrialModes[i].chestBoxType);
        // With next at 1, card 0 is complete, 1 is open and 2 is locked; at 3 all are complete.
        const bool isComplete = i < next;
        const bool isLocked = i > next;
        // The recommended power grows with the difficulty: a base of 500 gives 500, 1000 and 1500.
        uiTrialModes.at(i)->Init(i, isComplete, isLocked, BossIcon, chest->m_ChestBoxSprite, recommendedCP * (i + 1));
        uiTrialModes[i]->OnClickEvent.Subscribe(this, &UITrialHolder::OnClickTrialMode);
    }
}

void UITrialHolder::OnClickTrialMode(int difficultyIndex) {
    UILobbyManager::Instance->uITrialManager->TrialPanel->Show(index, *trialInfo, BossIcon, difficultyIndex);
}

}  // namespace duskline
