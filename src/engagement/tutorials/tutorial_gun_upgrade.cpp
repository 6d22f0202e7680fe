/*
 * Leads the player to the weapon tab and then to the upgrade button, whose tap completes the step.
 * The two queries let a caller decide whether the step is still wanted.
 */
#include "engagement/tutorials/tutorial_gun_upgrade.h"

#include "combat/guns/weapon_data_manager.h"
#include "core/game_manager.h"
#include "core/progression/level_progression_manager.h"
#include "engine/ui/ui_rect.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {

REGISTER_COMPONENT(TutorialGunUpgrade);

void TutorialGunUpgrade::Describe(Fields& fields) {
    LobbyTutorialStep::Describe(fields);
    fields.Required("weaponTabButtonRect", weaponTabButtonRect);
    fields.Required("weaponUpgradeButton", weaponUpgradeButton);
}

bool TutorialGunUpgrade::ShouldShowForExtraLevels() const {
    // Differs from ShouldShowTutorial in the level number that it compares with. An unlisted step
    // gives false here too.
    return TutorialInfo && TutorialInfo->Level == LevelProgressionManager::IncrementalCurrentLevel();
}

bool TutorialGunUpgrade::IsAlreadyUpgraded() {
    // One gun above level 0 is enough: levels 0, 0 and 1 give true. An empty list gives false.
    return std::ranges::any_of(GameManager::Instance->weaponDataManager->GetAllPlayerWeaponDataList(),
                               [](const auto& gun) { return gun->currentUpgradeLevel > 0; });
}

void TutorialGunUpgrade::StartTutorial() {
    LobbyTutorialStep::StartTutorial();
    // Holds off taps for the 0.4 seconds before the tab is lit, when there is no spotlight yet to
    // guard them.
    ToggleInput(false);
    PlaySound(AudioID::UIClick);
    AfterRealTime(0.4f, [this] {
        PointAt(weaponTabButtonRect, {.addition = {-100, -100}, .alpha = 0.97f, .arrow = AlignmentType::TOP},
                {this, &TutorialGunUpgrade::OnInventoryButtonClick});
    });
}

void TutorialGunUpgrade::OnInventoryButtonClick() {
    EndStage();
    AfterRealTime(0.5f, [this] {
        PointAt(weaponUpgradeButton, {.alpha = 0.97f, .arrow = AlignmentType::TOP},
                {this, &TutorialGunUpgrade::OnWeaponUpgradeButtonClick});
    });
}

}  // namespace duskline
