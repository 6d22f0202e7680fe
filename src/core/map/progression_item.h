/*
 * Keeps the state and the parts of one map node, which Setup fills in and the two animation
 * methods set moving or bring to rest.
 */
#pragma once

#include "engine/engine.h"

namespace duskline {

class Sprite;
class UiImage;
class UiText;

// Select is a state of its own, so a test for Complete does not include the current level.
enum class ProgressionType { Incomplete, Complete, Select };

/// A level's node on the chapter map, with a label on the side that faces the middle.
class ProgressionItem final : public Component {
public:
    /// The level's index.
    int AssiciatedLevel = 0;
    // Set by UpdateProgression; until it is true, AnimateIfSelected does nothing.
    bool IsSelected = false;
    Ref<SceneObject> activeParticle;

    /// `level` counts from 1.
    void Setup(int level, const Asset<Sprite>& icon, ProgressionType type, bool isBossLevel);
    void SetupHolderForType(const Asset<Sprite>& icon, ProgressionType type, bool isBossLevel);
    void UpdateProgression(ProgressionType type, bool isBossLevel);
    void AnimateIfSelected();
    // The sway loops forever, so it has to be killed to end.
    void StopAnimating() { KillTweens(infoHolder); }

private:
    void Describe(Fields& fields) override;
    // A node at exactly 0 counts as being on the right.
    bool IsOnLeft() const { return GetTransform()->LocalPosition().x < 0; }
    void SideUpdate(bool leftSide);

    // This and the next three values are for a node on the left; SideUpdate negates them for the
    // right.
    float infoHolderOffsetX = 180;
    float infoBgScaleX = 1;
    float infoIconOffsetX = 40;
    float textOffsetX = 15;
    Ref<Transform> holder;
    Ref<Transform> infoHolder;
    Ref<UiText> levelText;
    Ref<UiText> missionText;
    Ref<SceneObject> Bosstxt;
    Ref<UiImage> infoBgImage;
    Ref<UiImage> infoBgBorderImage;
    Ref<Transform> targetIcon;
    Ref<SceneObject> currentBorder;
    Ref<SceneObject> defaultBorder;
    Ref<SceneObject> completedHolder;
    Ref<SceneObject> bossHolder;
    Ref<UiImage> bossIcon;
    Ref<SceneObject> normalLevelHolder;
    Ref<UiImage> normalLevelIcon;
};

}  // namespace duskline
