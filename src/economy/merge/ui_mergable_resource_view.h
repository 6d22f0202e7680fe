#pragma once

#include "lobby/widgets/ui_resource_view_base.h"

namespace duskline {

class AlertTracker;

/// A gear item on the merge screens: in the list, in a slot, or in the merging view.
class UIMergableResourceView final : public UIResourceViewBase {
public:
    ResourceInfoPtr resourceInfo;
    /// A tap has chosen it, or released it.
    Event<Ref<UIMergableResourceView>, bool> OnResourceSelectEvent;

    /// Makes it a list entry, which answers taps.
    void Init(ResourceInfoPtr rI);
    void ToggleLockedState(bool state);
    void ChangeHandleAlertState(bool state);
    /// Also forgets the list entry it was filled from.
    void EmptyView();
    void FillUpFromAnotherResourceView(Ref<UIMergableResourceView> from);
    /// As that entry's item would be a tier up.
    void FillUpAfterMergeResourceView(Ref<UIMergableResourceView> current);
    Ref<UIMergableResourceView> GetFillingUpResourceView() const { return _fillingUpResourceViewFrom; }
    void SetData(const ResourceInfoPtr& data) override;
    /// An input of a finished merge. Input 0 is the item that was kept, so it shows the tier it had before.
    void SetData(const ResourceInfoPtr& data, int index);

private:
    void Describe(Fields& fields) override;
    void ShowItem(ResourceInfoPtr item);
    void SetupTierLook(int tierIndex);
    void OnButtonClick();
    void ToggleSelection(bool state);

    Ref<SceneObject> contentHolder;
    // A list entry has these three.
    Ref<SceneObject> selectedHolder;
    Ref<SceneObject> lockedHolder;
    Ref<AlertTracker> Upgrade_Alert;

    Ref<UIMergableResourceView> _fillingUpResourceViewFrom;
    bool isSelected = false;
};

}  // namespace duskline
