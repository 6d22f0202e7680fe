#pragma once

#include "lobby/tabs/tab_button.h"

namespace duskline {

class UiImage;
class UiText;

/// A button of an inner tab bar.
class InventoryTabButton final : public TabButton {
public:
    /// Raised on every selection.
    Event<> OnClickTabButtonEvent;

    void OnSelectButton() override;
    void OnUnselectButton() override;

private:
    void Describe(Fields& fields) override;
    void ShowSelection(bool selected);

    Ref<Transform> pivot;
    /// Shown while the button is not selected.
    Ref<SceneObject> bgSelected;
    Ref<SceneObject> HighlightImage;
    std::vector<Ref<UiImage>> colorImages;
    Ref<UiText> text;
    /// Unselected, then selected.
    std::vector<Color> stateColors{Color(), Color()};
    float unselectedScale = 0.9f;
};

}  // namespace duskline
