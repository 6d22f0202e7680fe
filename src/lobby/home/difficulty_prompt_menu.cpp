/*
 * Compares the difficulty levels of the selected gun and character with a limit, and offers an
 * upgrade for each one that reaches it. IsDifficulty has to run first, because it stores the two
 * selections that everything else reads. Show then sets up the buttons and offers, and each
 * payment comes back through OnUpgraded, which renews both offers. Once neither level reaches the
 * limit, the second Play button takes the place of the first.
 */
#include "lobby/home/difficulty_prompt_menu.h"

#include "combat/guns/weapon_data_manager.h"
#include "core/game_manager.h"
#include "economy/characters/playable_character_manager.h"
#include "economy/managers.h"
#include "engine/ui/ui.h"
#include "lobby/widgets/ui_requirement_system.h"

namespace duskline {
namespace {

/// Canvas units from which an offer slides in.
constexpr float offerSlide = 400;
constexpr int testDifficultyLevel = 5;

}  // namespace

REGISTER_COMPONENT(DifficultyPromptMenu);

void DifficultyPromptItem::Describe(Fields& fields) {
    fields.Required("holder", holder);
    fields.Required("icon", icon);
    fields.Required("requirementSystem", requirementSystem);
}

void DifficultyPromptMenu::Describe(Fields& fields) {
    fields.Optional("difficultyLimit", difficultyLimit);
    fields.Required("weaponPromptItem", weaponPromptItem);
    fields.Required("characterPromptItem", characterPromptItem);
    fields.Required("playButton", playButton);
    fields.Required("playButtonAfterUpgrade", playButtonAfterUpgrade);
    fields.Action("Hide", this, &DifficultyPromptMenu::Hide);
}

bool DifficultyPromptMenu::weaponDifficulty() const {
    return weaponData->difficultyInfo.GetDifficultyLevel() >= difficultyLimit;
}

bool DifficultyPromptMenu::characterDifficulty() const {
    return characterData->difficultyInfo.GetDifficultyLevel() >= difficultyLimit;
}

bool DifficultyPromptMenu::IsDifficulty() {
    weaponData = GameManager::Instance->weaponDataManager->GetSelectedWeaponData();
    characterData = GameManager::Instance->playableCharacterManager->GetSelectedPlayableCharacterData();
    return weaponDifficulty() || characterDifficulty();
}

void DifficultyPromptMenu::Show() {
    // Called for its side effect: it fetches the selected data that the next lines change.
    IsDifficulty();
    weaponData->difficultyInfo.SetDifficultyLevel(testDifficultyLevel);
    characterData->difficultyInfo.SetDifficultyLevel(testDifficultyLevel);
    Show(Callback<>());
}

void DifficultyPromptMenu::Show(Callback<> action) {
    SetActive(true);
    for (const Ref<UiButton>& button : {playButton, playButtonAfterUpgrade}) {
        // Each opening starts with the first button, which undoes a swap from last time. This must
        // precede UpdatePromptItems, whose CheckDifficulty may swap them again.
        button->SetActive(button == playButton);
        button->SetOnClick(this, [=, this] {
            Hide();
            action();
        });
    }
    // An item that has fallen behind but has no upgrades left is not offered. The gun slides in
    // from x = 400 and the character from -400.
    Offer(weaponPromptItem, weaponDifficulty() && !weaponData->IsFullyUpgraded(), weaponData->icon, offerSlide);
    Offer(characterPromptItem, characterDifficulty() && !characterData->IsFullyMaxedOut(), characterData->Icon,
          -offerSlide);
    UpdatePromptItems();
}

void DifficultyPromptMenu::Offer(const DifficultyPromptItem& item, bool wanted, const Asset<Sprite>& icon,
                                 float fromX) {
    // Switching the parent, not the holder, frees the offer's place in the list as well.
    item.holder->Parent()->SetActive(wanted);
    if (!wanted) return;
    item.icon->SetSprite(icon);
    item.requirementSystem->Beckon(true);
    item.holder->SetAnchoredPosition({fromX, 0});
    Tweens().SlideAxis(item.holder, 0, 0, 0.35f).WithEase(Ease::OutBack);
}

void DifficultyPromptMenu::CheckDifficulty() {
    // Both must be below the limit. With a limit of 0.4, levels of 0.3 and 0.4 still leave the
    // first button in place.
    if (weaponDifficulty() || characterDifficulty()) return;
    playButton->SetActive(false);
    playButtonAfterUpgrade->SetActive(true);
}

// Either payment spends what the other offer's price was counted against, so both are set up again.
void DifficultyPromptMenu::UpdatePromptItems() {
    weaponPromptItem.requirementSystem->Setup(weaponData, {this, &DifficultyPromptMenu::OnUpgraded});
    characterPromptItem.requirementSystem->Setup(characterData, {this, &DifficultyPromptMenu::OnUpgraded});
    CheckDifficulty();
}

void DifficultyPromptMenu::OnUpgraded() {
    UpdatePromptItems();
    for (const auto& [item, cost] : {std::pair{&weaponPromptItem, weaponData->UpgradeRequirementAmountList()},
                                     std::pair{&characterPromptItem, characterData->UpgradeRequirementAmountList()}}) {
        // Offer beckons without looking at the price; from the first upgrade on, an offer beckons
        // if its cost is in stock or gold can cover what is missing.
        item->requirementSystem->Beckon(Store().IsAmountAvailable(cost) ||
                                        Store().IsGoldAvailableForMissingResources(cost));
    }
}

}  // namespace duskline
