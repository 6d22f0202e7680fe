#pragma once

#include "lobby/tabs/tab_button.h"

namespace duskline {

class UiImage;
class UiLayoutItem;
class UiRect;
class UiText;

/// An object that takes `state` while its button is selected, and the opposite otherwise.
struct ToggleObjectState {
    Ref<SceneObject> object;
    bool state = true;

    void Describe(Fields& fields);
};

/// A button of the bottom bar. The play button is armed by its first press and starts a level on the second.
class BottomNavTabButton final : public TabButton {
public:
    /// Raised on every selection, for the screens that follow the button.
    Event<> OnSelctAction;

    static int ShopButtonUnlockingLevel();

    void Init(int index) override;
    void OnClick() override;
    void OnSelectButton() override;
    void OnUnselectButton() override;
    /// The raised look that the bar gives its current tab; it does not select the button.
    void SetRaised(bool raised);

private:
    void Describe(Fields& fields) override;
    void ShowSelection(bool selected);
    void ShowPlayCaption(bool shown);

    Ref<UiRect> ContentHolder;
    Ref<UiLayoutItem> layoutElement;
    Ref<UiRect> TabIndicator;
    Ref<UiImage> Icon;
    Ref<UiText> ButtonName;
    Color highlightedIconColor;
    std::vector<ToggleObjectState> toggleObjectStates;
    bool isPlayButton = false;
    Ref<UiText> PlayText;
    Color PlayButtonColor;
    std::vector<BoundCall> PlayButtonOnClickEvent;
    Tween layoutElementTween;
};

}  // namespace duskline
