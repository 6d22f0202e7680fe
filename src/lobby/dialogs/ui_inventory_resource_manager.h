#pragma once

#include "economy/resources/resource_info.h"

namespace duskline {

class UIResourceViewBase;
class UiGroup;

/// The pop-up that lists what the player owns; a tap on an entry tells what it is for.
class UIInventoryResourceManager final : public Component {
public:
    void OnToggleView(bool state);

private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnClickResourceButton() { OnToggleView(true); }
    void OnClickClose() { OnToggleView(false); }
    void CreateResourceItems();
    void AddItem(const ResourceInfoPtr& entry);
    void OnResourceButtonClick(Ref<UIResourceViewBase> view);
    void OnResourceAmountChange();

    Ref<Transform> holder;
    Ref<UiGroup> canvasGroup;
    Ref<Transform> body;
    Asset<Template> entryTemplate;
    Ref<SceneObject> resourceButton;
    /// Shown in place of the list when it has no entry.
    Ref<SceneObject> emptyNote;
    std::vector<ResourceType> resourceTypes;
    std::vector<Ref<UIResourceViewBase>> spawnedItems;
    bool isVisible = false;
};

}  // namespace duskline
