/*
 * Declares the card that shows one consumable with its amount and lock state. Its owner calls InIt
 * and listens to the click event, and the card follows amount changes by itself.
 */
#pragma once

#include "economy/resources/resource_type.h"
#include "engine/engine.h"

namespace duskline {

class AlertTracker;
class UiImage;
class UiText;

/// A consumable's card in the lobby.
class UiInventoryConsumableInfo final : public Component {
public:
    ResourceType resourceType = ResourceType::None;
    /// Only an unlocked card raises it.
    Event<ResourceType> OnClickEvent;

    /// "Medkit"
    static std::string NameOf(ResourceType type);
    void InIt(bool unlocked, int unlockLevelNo);
    void OnButtonClick();

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void ShowAmount();

    Ref<UiImage> consumableImage;
    Ref<UiText> consumableNameText;
    Ref<UiText> consumableAmountText;
    Ref<UiText> unlockLevelText;
    Ref<SceneObject> lockView;
    Ref<SceneObject> unlockedView;
    Ref<AlertTracker> Purchase_Alert;
    // False until InIt says otherwise, so a card not yet set up answers taps with the toast.
    bool isUnlocked = false;
};

}  // namespace duskline
