/*
 * Leads the player to the character tab and then to the upgrade button, with short pauses while
 * the page opens. OnClickBack completes the step.
 */
#include "engagement/tutorials/tutorial_wayfaror_upgrade.h"

#include "core/game_manager.h"
#include "economy/characters/playable_character_manager.h"
#include "engine/ui/ui_rect.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {

REGISTER_COMPONENT(TutorialWayfarorUpgrade);

void TutorialWayfarorUpgrade::Describe(Fields& fields) {
    LobbyTutorialStep::Describe(fields);
    fields.Required("prompt", prompt);
    fields.Required("wayfarerTabButtonRect", wayfarerTabButtonRect);
    fields.Required("upgradeButtonRect", upgradeButtonRect);
}

bool TutorialWayfarorUpgrade::IsAlreadyUpgraded() {
    // Level 2 is the first that counts as upgraded, unlike guns, for which anything above 0 does.
    // Characters at 1 and 1 give false, at 1 and 2 true.
    return std::ranges::any_of(GameManager::Instance->playableCharacterManager->AllPlayableCharacterData(),
                               [](const auto& character) { return character->currentUpgradeLevel >= 2; });
}

void TutorialWayfarorUpgrade::StartTutorial() {
    LobbyTutorialStep::StartTutorial();
    // Works on a copy, because tabPointer is a shared constant and only the darkness differs here.
    TutorialPointer pointer = tabPointer;
    pointer.alpha = 0.97f;
    Introduce(wayfarerTabButtonRect, pointer, prompt, {this, &TutorialWayfarorUpgrade::OnClickWayfarerTabButton});
}

void TutorialWayfarorUpgrade::OnClickWayfarerTabButton() {
    // Taps stay blocked from here until the upgrade button is lit 0.3 seconds later.
    EndStage();
    PlaySound(AudioID::UIClick);
    AfterRealTime(0.3f, [this] {
        PointAt(upgradeButtonRect, {.addition = {-100, -50}, .alpha = 0.97f, .followSeconds = 0.5f},
                {this, &TutorialWayfarorUpgrade::OnClickUpgrade});
    });
}

void TutorialWayfarorUpgrade::OnClickBack() {
    PlaySound(AudioID::UIClick);
    OnTutorialComplete();
}

}  // namespace duskline
