#pragma once

#include "engine/engine.h"

namespace duskline {

class MapProgressionUI;
class TabWindow;
class UiText;

/// The home tab: the chapter map, and the way into the next level.
class UIMainMenu final : public Component {
public:
    void ToggleMap(bool state) { mapHolder->SetActive(state); }
    /// Goes through once per visit to the lobby, by way of the difficulty prompt if that has something to say.
    void OnClickPlay();

private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void Setup();
    void CheckLevelProgression();
    void OnToggleView(bool state);
    void AnimateMap();
    void LoadGameLevel();
    void OnClickSettingsButton();

    Ref<TabWindow> tabWindow;
    Ref<SceneObject> mapHolder;
    Ref<Transform> mapBGRectTransform;
    Ref<SceneObject> playButton;
    Ref<MapProgressionUI> progressionUI;
    Ref<UiText> levelText;
    bool PlayButtonClicked = false;
};

}  // namespace duskline
