/*
 * Gives lobby tutorial steps their common parts: waiting for a clear lobby, lighting a target,
 * asking for a tap and cleaning up. Introduce and PointAt both light the target and end in
 * AskForTap, which turns input on; EndStage hides the guidance and turns input off again.
 */
#include "engagement/tutorials/lobby_tutorial_step.h"

#include "core/game_manager.h"
#include "core/progression/level_progression_manager.h"
#include "economy/chest_screens/ui_chest_open_panel.h"
#include "economy/chests/chest_system.h"
#include "engagement/daily_bonus/daily_login_bonus.h"
#include "engagement/tutorials/ui_lobby_tutorial.h"
#include "engine/ui/ui_scroll_view.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "lobby/widgets/ui_lock.h"

namespace duskline {
namespace {

constexpr float introductionSeconds = 0.5f;

bool IsLobbyCovered() {
    // A won chest counts only when its unlock time is 0; one with a timer does not hold the
    // tutorial back.
    const Asset<ChestData> won = GameManager::Instance->chestSystem->GetNewClaimedChestBox();
    const bool isChestAboutToOpen = won && won->GetUnlockTimeInSeconds() == 0;
    return isChestAboutToOpen || DailyLoginBonus::Instance->IsPanelActive() ||
           UILobbyManager::Instance->uIChestOpenPanel->IsShown();
}

}  // namespace

void LobbyTutorialStep::Init() {
    TutorialActionBase::Init();
    uiLobbyTutorial = UILobbyManager::Instance->uILobbyTutorial;
}

// Checks once whether the step is due, then looks again each frame until nothing covers the lobby.
Routine LobbyTutorialStep::StartWhenDue() {
    co_await NextFrame();
    if (IsComplete() || !ShouldShowTutorial()) co_return;
    while (IsLobbyCovered()) co_await NextFrame();
    StartTutorial();
}

void LobbyTutorialStep::OnTutorialComplete() {
    uiFocus->HideUIFocus();
    TutorialActionBase::OnTutorialComplete();
}

void LobbyTutorialStep::LockUntilDue(Ref<UILock> lock) const {
    const int level = TutorialInfo ? TutorialInfo->Level : 1;
    // With a level of 5, the lock holds at level 4 and opens at 5. A completed step never locks,
    // and without TutorialInfo the threshold is 1.
    lock->Init(!IsComplete() && LevelProgressionManager::LevelNumber() < level, level);
}

void LobbyTutorialStep::ToggleInput(bool state) {
    UILobbyManager::Instance->ToggleAllGraphicRaycasts(state);
    // The lobby's screens switch its input back on when their own animations end.
    uiLobbyTutorial->ToggleShield(!state);
}

void LobbyTutorialStep::EndStage() {
    uiLobbyTutorial->Hide();
    uiFocus->HideUIFocus();
    // Input stays off between stages until AskForTap turns it on.
    ToggleInput(false);
}

void LobbyTutorialStep::Light(Ref<UiRect> target, const TutorialPointer& pointer, Callback<> onTap) {
    Spotlight(target,
              {.sizeDeltaAddition = pointer.addition, .alpha = pointer.alpha, .updateForTime = pointer.followSeconds},
              onTap);
}

void LobbyTutorialStep::AskForTap(AlignmentType arrow) {
    uiFocus->ShowArrow(arrow, uiLobbyTutorial->ArrowMargin());
    ToggleInput(true);
}

void LobbyTutorialStep::PointAt(Ref<UiRect> target, const TutorialPointer& pointer, Callback<> onTap) {
    Light(target, pointer, onTap);
    AskForTap(pointer.arrow);
}

void LobbyTutorialStep::Introduce(Ref<UiRect> target, const TutorialPointer& pointer, const std::string& prompt,
                                  Callback<> onTap) {
    ToggleInput(false);
    Light(target, pointer, onTap);
    // The target is lit at once, but the prompt, arrow and input follow half a second later. The
    // text and arrow are captured by value because the caller's arguments may be gone by then.
    AfterRealTime(introductionSeconds, [this, prompt, arrow = pointer.arrow] {
        uiLobbyTutorial->Show(prompt);
        AskForTap(arrow);
    });
}

Tween LobbyTutorialStep::Scroll(Ref<UiScrollView> view, float position, float seconds) {
    // The view may be destroyed while the tween runs, so both functions test it on each call.
    const auto get = [view] { return view ? view->VerticalPosition() : 0.0f; };
    const auto set = [view](float at) {
        if (view) view->SetVerticalPosition(at);
    };
    return Tweens().Property<float>(Ref<Component>(this), get, set, position, seconds).WithEase(Ease::Linear);
}

}  // namespace duskline
