/*
 * Runs the choice of a character from the opening fade to the loading of the level. OnStart draws
 * the starting state and times the reveal; taps arrive in OnClickSelectionButton, which updates
 * buttons, figures and lamp together. The first pick ends the hand tutorial and brings up the
 * confirm button, and OnClickConfirm stores the choice, loads the level and unloads this scene.
 * CurrentlySelectedType ties the steps together: the tutorial may start only while it is None.
 */
#include "lobby/selection/ui_character_selection_manager.h"

#include "core/game_manager.h"
#include "core/loading/scene_loader.h"
#include "core/loading/scene_names.h"
#include "core/progression/level_progression_manager.h"
#include "economy/characters/playable_character_manager.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui.h"
#include "lobby/selection/selectable_character.h"
#include "lobby/selection/ui_character_selection_button.h"
#include "lobby/settings/setting_menu.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/foundations/ui_tweens.h"
#include "toolkit/haptics/vibration_manager.h"
#include "toolkit/screen/common_stuffs.h"
#include "toolkit/tutorial/tutorial_hand.h"

namespace duskline {
namespace {

constexpr int stageLamps = 3;
/// Metres from the middle of the stage to each figure.
constexpr float figureOffset = 0.5f;
constexpr float handMoveSeconds = 0.3f;
// Counted from the start of a move, so with 0.3 s of travel the hand rests for 0.85 s.
constexpr float handRestSeconds = 1.15f;

}  // namespace

REGISTER_COMPONENT(UICharacterSelectionManager);

void UICharacterSelectionManager::Describe(Fields& fields) {
    fields.Optional("CurrentlySelectedType", CurrentlySelectedType);
    fields.Required("spotLigtTransform", spotLigtTransform);
    fields.Required("vCam", vCam);
    fields.Required("confirmButton", confirmButton);
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("selectableCharacters", selectableCharacters);
    fields.Required("selectionButtons", selectionButtons);
    fields.Required("tutorialHand", tutorialHand);
    fields.Expect(selectionButtons.size() == 2 && selectableCharacters.size() == 2, "selectionButtons",
                  "expected two buttons and two figures");
    fields.Action("OnClickConfirm", this, &UICharacterSelectionManager::OnClickConfirm);
}

void UICharacterSelectionManager::OnStart() {
    GameManager::Instance->settingMenu->ToggleSettingsButton(false);
    initialAdditionalLightCount = std::exchange(Use<Graphics>().lampLimit, stageLamps);
    for (const auto& button : selectionButtons) {
        button->OnClickEvent.Subscribe(this, &UICharacterSelectionManager::OnClickSelectionButton);
    }
    confirmButton->SetActive(false);
    // Draws the starting state by the same path as a tap. With None no figure is picked, the lamp
    // is off and the confirm button stays hidden.
    OnClickSelectionButton(CurrentlySelectedType);
    SetActiveAfter(vCam, true, 0.2f);
    ToggleCanvas(false, 0);
    CommonStuffs::Instance->FadeOut({0, 0, 0}, 1.5f);
    // 1.3 s and 0.2 s add up to the 1.5 s of the fade, and the tutorial follows 0.1 s later.
    After(1.3f, [this] { ToggleCanvas(true, 0.2f); });
    After(1.6f, &UICharacterSelectionManager::ShowButtonTutorial);
}

void UICharacterSelectionManager::OnDestroy() {
    // Zero means that OnStart has not stored a limit, so there is none to put back.
    if (initialAdditionalLightCount > 0) Use<Graphics>().lampLimit = initialAdditionalLightCount;
}

void UICharacterSelectionManager::OnClickSelectionButton(ResourceType type) {
    for (std::size_t i = 0; i < selectionButtons.size(); ++i) {
        const bool picked = selectionButtons[i]->CharacterType == type;
        selectionButtons[i]->ToggleSelectionState(picked);
        selectableCharacters[i]->ToggleSelectionState(picked);
    }
    CurrentlySelectedType = type;
    spotLigtTransform->SetActive(type != ResourceType::None);
    Tweens().MoveAxis(spotLigtTransform, 0, type == ResourceType::Carla ? -figureOffset : figureOffset, 0.3f);
    // Holds for the first pick; later ones find the button active and leave its pulse running.
    if (type != ResourceType::None && !confirmButton->IsActiveSelf()) {
        HideTutorial();
        ShowConfirmButton();
    }
    GameManager::Instance->vibrationManager->PlayHapticLight();
}

void UICharacterSelectionManager::ShowConfirmButton() {
    confirmButton->SetActive(true);
    confirmButton->SetLocalScale(0.5f);
    // Pops from half size to full, then swells between 1 and 1.07 until killed.
    Tweens().Scale(confirmButton, 1, 0.2f).WithEase(Ease::OutBack).OnComplete([this] {
        Tweens().Scale(confirmButton, 1.07f, 0.6f).WithEase(Ease::InOutQuad).LoopForever(Loop::Yoyo);
    });
}

void UICharacterSelectionManager::OnClickConfirm() {
    const Ref<GameManager> game = GameManager::Instance;
    game->playableCharacterManager->SetSelectedPlayerCharacter(CurrentlySelectedType);
    game->settingMenu->ToggleSettingsButton(true);
    PlaySound(AudioID::UIPlayStart);
    ToggleCanvas(false, 0.1f);
    // The pulse loops forever and would not end by itself.
    KillTweens(confirmButton);
    confirmButton->SetActive(false);
    game->LoadLevel();
    After(0.5f,
          [game] { game->levelProgressionManager->sceneLoader->UnloadScene(TFKSceneLoader::CharacterSelectionScene); });
}

void UICharacterSelectionManager::ToggleCanvas(bool state, float duration) {
    ToggleCanvasGroup(canvasGroup, state, duration);
}

void UICharacterSelectionManager::ShowButtonTutorial() {
    // A pick made in the first 1.6 s has already hidden the tutorial, which must not come back.
    if (CurrentlySelectedType != ResourceType::None) return;
    tutorialHand->SetTap(selectionButtons[0]->Get<UiRect>());
    PointAt(0, 0.1f);
    // The hand leaves for the second button at 0.5 s and for the first at 1.65 s, and the round
    // restarts at 2.3 s. The 0.5 s taken off the last wait returns as the opening wait of the next
    // round, so the moves stay 1.15 s apart.
    tutSeq = Tweens()
                 .Sequence()
                 .Wait(0.5f)
                 .Call([this] { PointAt(1, handMoveSeconds); })
                 .Wait(handRestSeconds)
                 .Call([this] { PointAt(0, handMoveSeconds); })
                 .Wait(handRestSeconds - 0.5f)
                 .LoopForever();
}

void UICharacterSelectionManager::PointAt(std::size_t index, float seconds) {
    const auto arrived = [=, this] {
        // A pick can come while the hand is travelling; the check keeps a late arrival from
        // highlighting a button again.
        if (CurrentlySelectedType == ResourceType::None) HighlightButton(index);
    };
    tutorialHand->MoveTo(selectionButtons[index]->GetTransform()->Position(), seconds, {this, arrived});
}

void UICharacterSelectionManager::HideTutorial() {
    // Stopped first, or its next call would send the hand off again.
    tutSeq.Kill();
    tutorialHand->KillTutorial();
    tutorialHand->SetActive(false);
    // An empty index equals no i, so both buttons return to normal size and lose their shine.
    HighlightButton(std::nullopt);
}

void UICharacterSelectionManager::HighlightButton(std::optional<std::size_t> index) {
    for (std::size_t i = 0; i < selectionButtons.size(); ++i) {
        Tweens().Scale(selectionButtons[i], i == index ? 1.05f : 1.0f, 0.2f);
        selectionButtons[i]->ToggleUIShine(i == index);
    }
}

}  // namespace duskline
