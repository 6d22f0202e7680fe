#pragma once

#include "economy/resources/resource_info.h"

namespace duskline {

class UIGearPropertyData;
class UIResourceViewBase;
class UiButton;
class UiGearHolder;
class UiGroup;
class UiImage;
class UiShine;
class UiText;

/// The panel of one gear item: its bonuses, and the buttons that equip, upgrade and recycle it.
class UiGearInfo final : public Component {
public:
    Ref<UiButton> equipButton;
    Ref<UiButton> upgradeButton;
    Ref<UiButton> closeButton;

    void ShowGearInfoPanel(Ref<UiGearHolder> uiGearHolder);
    /// The panel ignores its buttons from here on.
    void HideGearInfoPanel();

private:
    void Describe(Fields& fields) override;
    void OnCreate() override { AddButtonEvents(); }
    void AddButtonEvents();
    void InIt(ResourceInfoPtr resourceInfo);
    void InItUpgradeViewInfo();
    void InItRecycleViewInfo();
    void ChangeEquipButtonState(bool isEquiped);
    void OnEquipButtonClick();
    void OnUpgradeButtonClick();
    void OnRecycleButtonClick();
    void OnCloseButtonClick();
    void OnRecycle();
    /// Punches the targets one after the other, under a shine.
    void Celebrate(std::initializer_list<Movable> targets);
    Routine MoveResources(ResourceType resourceType, Vec3 spawnPoint);

    Ref<UiGroup> contentHolder;
    Ref<Transform> panelHolder;
    Ref<Transform> GearInfoHolder;
    Ref<UiImage> tierFrame;
    Ref<UiImage> gearIcon;
    Ref<UiShine> GearShine;
    Ref<UiShine> UpgradeShine;
    Ref<UiText> tierAndLevelNoText;
    Ref<UiText> gearNameText;
    Ref<UiText> cpBoostText;
    Ref<UIGearPropertyData> uIGearPropertyData;
    Ref<UiButton> recycleButton;
    Ref<SceneObject> EquippedState;
    /// The upgrade button with its cost lines.
    Ref<SceneObject> upgradeHolder;
    Ref<SceneObject> maxHolder;
    std::vector<Ref<UIResourceViewBase>> upgradeInfos;
    std::vector<Ref<UIResourceViewBase>> recycleInfos;

    Ref<UiGearHolder> currentUiGearHolder;
    /// Null while the panel is closed or closing.
    ResourceInfoPtr currentResourceInfo;
    Tween UpgradeSequence;
};

}  // namespace duskline
