/*
 * Carries what the tutorial steps share: finding the manager and the spotlight, deciding whether a
 * step is due, and announcing its start and end. A derived Init has to call this one before it
 * uses the manager, the spotlight or TutorialInfo.
 */
#include "engagement/tutorials/tutorial_action_base.h"

#include "core/game_manager.h"
#include "core/progression/level_progression_manager.h"
#include "engine/ui/ui_rect.h"
#include "toolkit/screen/common_stuffs.h"

namespace duskline {

void TutorialActionBase::Describe(Fields& fields) {
    fields.Required("TutorialType", TutorialType);
}

void TutorialActionBase::Init() {
    tutorialManager = GameManager::Instance->tutorialManager;
    uiFocus = CommonStuffs::Instance->uIFocus;
    TutorialInfo = tutorialManager->GetTutorialStepInfoOfType(TutorialType);
}

void TutorialActionBase::OnDestroy() {
    // The manager and the spotlight outlive the scene of an unfinished step.
    if (!tutorialManager || tutorialManager->GetCurrentTutorialStep() != TutorialType) return;
    tutorialManager->SetCurrentTutorialStep(TutorialStepType::None);
    if (uiFocus && uiFocus->IsShown()) uiFocus->HideUIFocus();
}

bool TutorialActionBase::IsComplete() const {
    const auto info = tutorialManager->GetTutorialStepInfoOfType(TutorialType);
    return info && info->IsComplete;
}

bool TutorialActionBase::ShouldShowTutorial() const {
    // The match is exact: a step listed for level 3 is due at 3, and no longer at 4.
    return TutorialInfo && TutorialInfo->Level == LevelProgressionManager::LevelNumber();
}

void TutorialActionBase::StartTutorial() {
    tutorialManager->SetCurrentTutorialStep(TutorialType);
    OnTutorialStartEvent.Raise();
}

void TutorialActionBase::OnTutorialComplete() {
    tutorialManager->OnTutorialStepComplete(TutorialType);
    // Cleared before the event is raised, so that a listener already finds the step stored and
    // none running.
    tutorialManager->SetCurrentTutorialStep(TutorialStepType::None);
    OnTutorialCompleteEvent.Raise();
}

void TutorialActionBase::Spotlight(Ref<UiRect> target, const UIFocusStyle& style, Callback<> onTap) {
    if (!target->Get<UIFocusTarget>()) target->GetObject()->Add<UIFocusTarget>();
    uiFocus->ShowUIFocus(target, style);
    uiFocus->SubscribeToFocusTargetClick(std::move(onTap));
}

}  // namespace duskline
