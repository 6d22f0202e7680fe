#pragma once

#include "economy/resources/resource_info.h"

namespace duskline {

class MergeableManager;
class UIGearPropertyData;
class UIMergableResourceView;
class UiButton;
class UiScrollView;
class UiText;

/// The screen on which the player picks three alike items, sees what they would become, and merges them.
class UIMergeSystem final : public Component {
public:
    /// True as it opens, false as it closes.
    Event<bool> OnToggleMergeUIEvent;

    /// Opens with nothing chosen.
    void Show(Ref<MergeableManager> mergeableManager);
    /// Closes, and rebuilds the gear grid.
    void Hide();
    void ChangeMergeButtonState(bool state);

private:
    using View = Ref<UIMergableResourceView>;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void InItResourceList();
    void CheckForMergeAlert();
    void OnResourceClick(View uiMergableResourceView, bool isSelected);
    /// Brings the locks, the preview, the hint and the merge button in line with what is chosen.
    void ShowSelection();
    bool IsSelectable(View view) const;
    void ShowMergeInfoText(int selectedResourceCount);
    void ShowAfterMergeCp();
    /// Among equal levels, the last one chosen.
    View GetMaxLevelResourceInfoFromSelectedResources() const;
    void ResetMergeResultSlot();
    void ResetAll();
    void OnMergeButtonClick();
    void OnBackButtonClick();

    Ref<SceneObject> contentHolder;
    View mergeResultView;
    std::vector<View> selectionSlots;
    Ref<UiScrollView> list;
    Asset<Template> viewTemplate;
    /// Shown in place of a list with no entry.
    Ref<SceneObject> emptyNote;
    Ref<UIGearPropertyData> uIGearPropertyData;
    Ref<UiButton> mergeButton;
    Ref<UiButton> backButton;
    Ref<UiText> mergeItemSelectInfoText;

    Ref<MergeableManager> currentMergeableManager;
    std::vector<View> _allResourceViews;
    /// In the order they were chosen.
    std::vector<View> _selectedResources;
};

}  // namespace duskline
