/*
 * Loads the list of steps when created, answers queries about it, and writes the whole list back
 * whenever a step is completed. The current step is kept in memory alone.
 */
#include "engagement/tutorials/tutorial_manager.h"

#include "core/game_manager.h"
#include "toolkit/foundations/lists.h"

namespace duskline {
namespace {

constexpr char tutorialSaveKey[] = "dv_tutorialSave";
constexpr char tutorialSaveKey_ID[] = "dv_tutorialSaveKeyID";

}  // namespace

REGISTER_COMPONENT(TutorialManager);
LINK_TO_GAME_MANAGER(tutorialManager);

void TutorialStepInfo::Describe(Fields& fields) {
    fields.Required("TutorialStepType", tutorialStepType);
    fields.Optional("Level", Level);
    fields.Optional("IsComplete", IsComplete);
}

void TutorialManager::Describe(Fields& fields) {
    fields.Required("TutorialStepInfoList", TutorialStepInfoList);
    fields.Optional("saveID", saveID);
}

void TutorialManager::OnStart() {
    if (GameManager::Instance->autoLevelComplete) CompleteAllTutorial();
}

std::shared_ptr<TutorialStepInfo> TutorialManager::GetTutorialStepInfoOfType(TutorialStepType type) const {
    // The result shares the entry with the list, so a change made through it is what Save later
    // writes. If a type is listed twice, the first entry counts.
    const auto* info =
        FindFirst(TutorialStepInfoList, [type](const auto& step) { return step->tutorialStepType == type; });
    return info ? *info : nullptr;
}

void TutorialManager::OnTutorialStepComplete(TutorialStepType type) {
    if (const auto info = GetTutorialStepInfoOfType(type)) info->IsComplete = true;
    Save();
}

void TutorialManager::CompleteAllTutorial() {
    for (const auto& info : TutorialStepInfoList) OnTutorialStepComplete(info->tutorialStepType);
    Log::Info("ALL TUTORIALS COMPLETE");
}

void TutorialManager::Save() const {
    Records::Save(tutorialSaveKey, TutorialStepInfoList);
}

void TutorialManager::Load() {
    // A missing number reads as -1, so a first run also takes this path. The old list has to go
    // before the load below, or it would replace the new one.
    if (Preferences::GetInt(tutorialSaveKey_ID, -1) != saveID) Delete();
    Preferences::SetInt(tutorialSaveKey_ID, saveID);
    if (auto stored = Records::Load<decltype(TutorialStepInfoList)>(tutorialSaveKey)) {
        TutorialStepInfoList = std::move(*stored);
    } else {
        // Clears any flag that was left set in the designer's list, so that a new player starts
        // with every step undone.
        for (const auto& info : TutorialStepInfoList) info->IsComplete = false;
    }
}

void TutorialManager::Delete() const {
    Records::Delete(tutorialSaveKey);
}

}  // namespace duskline
