#pragma once

#include "economy/characters/playable_character_data.h"

namespace duskline {

class AlertTracker;
class ParticleEmitter;
class UiImage;
class UiText;

/// A character's card on the selection panel.
class UICharacterSelectionItem final : public Component {
public:
    Event<ResourceType> OnClickEvent;
    Asset<PlayableCharacterData> data;

    void Setup(const Asset<PlayableCharacterData>& playableCharacterData, int level);
    /// The first time that it shows an earned character as unlocked, it celebrates.
    void ToggleLockedState(bool isUnlocked);
    void ToggleSelectedState(bool state);
    void ToggleHighlightState(bool state) { highlightFrame->SetActive(state); }

private:
    void Describe(Fields& fields) override;
    void OnClick();
    void CelebrateUnlock();
    std::string CelebratedKey() const;

    Ref<UiImage> icon;
    Ref<UiText> nameText;
    Ref<UiText> currentCPText;
    Ref<UiText> lockedLevelText;
    Ref<SceneObject> selectedBase;
    Ref<SceneObject> readyBase;
    Ref<SceneObject> lockedBase;
    Ref<SceneObject> highlightFrame;
    Ref<AlertTracker> UpgradeIndicator;
    Ref<ParticleEmitter> unlockParticle;
    int unlockLevel = 0;
};

}  // namespace duskline
