#pragma once

#include "economy/resources/resource_type.h"
#include "engine/engine.h"

namespace duskline {

class SelectableCharacter;
class TutorialHand;
class UICharacterSelectionButton;
class UiGroup;

/// The first screen of a new game: pick one of two characters, confirm, and the first level starts.
class UICharacterSelectionManager final : public Component {
private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnDestroy() override;
    void OnClickSelectionButton(ResourceType type);
    void ShowConfirmButton();
    void OnClickConfirm();
    void ToggleCanvas(bool state, float duration);

    void ShowButtonTutorial();
    void PointAt(std::size_t index, float seconds);
    void HideTutorial();
    void HighlightButton(std::optional<std::size_t> index);

    ResourceType CurrentlySelectedType = ResourceType::None;
    Ref<Transform> spotLigtTransform;
    Ref<SceneObject> vCam;
    Ref<Transform> confirmButton;
    Ref<UiGroup> canvasGroup;
    /// In the order of the buttons.
    std::vector<Ref<SelectableCharacter>> selectableCharacters;
    std::vector<Ref<UICharacterSelectionButton>> selectionButtons;
    Ref<TutorialHand> tutorialHand;
    Tween tutSeq;
    int initialAdditionalLightCount = 0;
};

}  // namespace duskline
