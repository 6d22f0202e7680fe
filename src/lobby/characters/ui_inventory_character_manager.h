#pragma once

#include "economy/resources/resource_info.h"
#include "lobby/characters/ui_character_selection_item.h"

namespace duskline {

class CharacterShowcase;
class TabWindow;
class UILock;
class UIRequirementSystem;
class UIStatInfo;
class UiGroup;
class UiRect;
class UiScrollView;

/// The characters tab: the equipped character and their upgrades, and a panel on which to look at and equip the others.
class UIInventoryCharacterManager final : public Component {
public:
    /// The selection panel has closed, or the tab has been left.
    Event<> OnBackEvent;

    /// Shows or hides the character on display.
    void OnToggleCharacterTab(bool state);

private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void SetupSelectionButtons();
    void RefershButtonStates();
    void ToggleSelectionPanel(bool open);
    void OnClickWayfarersButton();
    void OnClickBack();
    void Display(ResourceType characterType);
    void SetupUIForCharacter();
    void SetupActions(UIRequirementSystem& area);

    void OnClickEquipCharacter();
    void OnUpgradePressed(bool isRv);
    void OnClickUpgrade();
    void UpgradeCharacter();
    void OnResourceAmountChange(ResourceInfoPtr changed);
    void HandleGlobalAlert() const;

    Ref<TabWindow> characterTabWindow;
    Ref<CharacterShowcase> showcase;
    Ref<UILock> WayfarerLock;
    Ref<UiText> characterNameText;

    // The loadout view.
    Ref<SceneObject> loadOutHolder;
    Ref<UiGroup> mainCanvasGroup;
    Ref<UiScrollView> mainScrollRect;
    Ref<UIRequirementSystem> FirstUpgradeHolder;

    // The selection panel.
    Ref<SceneObject> characterSelectionPanelHolder;
    Ref<UiGroup> statCanvasGroup;
    Ref<UiScrollView> characterPanelScrollRect;
    Ref<UiRect> backButton;
    Ref<UIRequirementSystem> actions;
    Ref<UIStatInfo> currentHealthInfoSlider;
    Ref<UIStatInfo> minHealthInfoSlider;
    Ref<UIStatInfo> maxHealthInfoSlider;
    Ref<UIStatInfo> endurabilityInfoSlider;
    Ref<UIStatInfo> healFactorInfoSlider;
    Asset<Template> cardTemplate;
    Asset<Template> premiumCardTemplate;

    std::vector<Ref<UICharacterSelectionItem>> selectionButtonList;
    /// The character on display.
    Asset<PlayableCharacterData> characterData;
};

}  // namespace duskline
