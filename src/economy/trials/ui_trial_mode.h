#pragma once

#include "engine/engine.h"

namespace duskline {

class Sprite;
class UiGroup;
class UiImage;
class UiShine;
class UiText;

/// The card of one difficulty of a trial: done, playable or still locked.
class UITrialMode final : public Component {
public:
    /// With the mode's index.
    Event<int> OnClickEvent;

    void Init(int modeIndex, bool isComplete, bool isLocked, Asset<Sprite> icon, Asset<Sprite> chestSprite,
              int requiredCP);
    static std::string GetDificultyName(int modeIndex);

private:
    void Describe(Fields& fields) override;
    void ShowPlayable();
    void OnClick();

    Ref<UiImage> bossIcon;
    Ref<UiImage> chestIcon;
    /// One for each mode.
    std::vector<Ref<SceneObject>> difficultyBGList;
    Ref<SceneObject> completeBG;
    Ref<SceneObject> lockedBG;
    Ref<UiText> difficultyText;
    Ref<UiText> cpText;
    Ref<SceneObject> cpHolder;
    Ref<SceneObject> completeHolder;
    Ref<SceneObject> lockedHolder;
    Ref<UiShine> uiShiny;
    Ref<UiGroup> canvasGroup;
    int index = 0;
    bool isPlayable = false;
};

}  // namespace duskline
