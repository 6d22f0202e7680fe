#pragma once

#include "engine/engine.h"

namespace duskline {

class Sprite;
class UIRequirementSystem;
class UiButton;
class UiImage;
class UiRect;
struct PlayableCharacterData;
struct WeaponData;

/// One upgrade that the prompt offers.
struct DifficultyPromptItem {
    /// Slides inside its parent, which holds its place in the list.
    Ref<UiRect> holder;
    Ref<UiImage> icon;
    Ref<UIRequirementSystem> requirementSystem;

    void Describe(Fields& fields);
};

/// Steps in before a level when the enemies have outgrown the selected gun or character, and offers their upgrades.
class DifficultyPromptMenu final : public Component {
public:
    /// Takes the selected gun and character, and says whether either has fallen behind.
    bool IsDifficulty();
    /// Either Play button closes the prompt and then runs the action.
    void Show(Callback<> action);
    /// For testers: makes both fall behind, and opens with nothing to go on to.
    void Show();
    void Hide() { SetActive(false); }

private:
    void Describe(Fields& fields) override;
    bool weaponDifficulty() const;
    bool characterDifficulty() const;
    void Offer(const DifficultyPromptItem& item, bool wanted, const Asset<Sprite>& icon, float fromX);
    void CheckDifficulty();
    void UpdatePromptItems();
    /// After either upgrade: each offer's badge then says whether it can still be paid.
    void OnUpgraded();

    /// On the scale of 0 to 1.
    float difficultyLimit = 0.4f;
    DifficultyPromptItem weaponPromptItem;
    DifficultyPromptItem characterPromptItem;
    Ref<UiButton> playButton;
    Ref<UiButton> playButtonAfterUpgrade;
    Asset<WeaponData> weaponData;
    Asset<PlayableCharacterData> characterData;
};

}  // namespace duskline
