#pragma once

#include "economy/resources/resource_info.h"

namespace duskline {

class MergeableManager;
class ParticleEmitter;
class UIGearPropertyData;
class UIMergableResourceView;
class UiText;

/// Plays a finished merge: the three inputs fly into the new item, whose stats then appear.
class UIMergingViewManager final : public Component {
public:
    /// The inputs come highest level first; the first of them is the new item.
    void Show(Ref<MergeableManager> mergeableManager, const ResourceInfoPtr& newResourceInfo,
              const ResourceList& selectedResourceInfoList);
    /// Goes back to the merge screen.
    void Hide();
    void ToggleUI(bool state);
    /// Counts from one number to the other, punching the text at every step.
    void SetTextCount(Ref<UiText> tmp, int start, int end, float duration);

private:
    void Describe(Fields& fields) override;
    void OnCreate() override { ToggleUI(false); }
    void ResetAll();
    Routine Play(ResourceInfoPtr mainBaseResourceInfo);
    void FlyInputs();
    void Absorb(Ref<UIMergableResourceView> input);
    void RevealStats(const ResourceInfo& mainBaseResourceInfo);

    Ref<SceneObject> holder;
    Ref<UIMergableResourceView> newResouceView;
    std::vector<Ref<UIMergableResourceView>> selectedResouceViews;
    Ref<ParticleEmitter> hitParticle;
    Ref<ParticleEmitter> mergedParticle;
    Ref<UIGearPropertyData> uIGearPropertyData;
    Ref<Transform> closeButtonTransform;

    Ref<MergeableManager> currentMergeableManager;
};

}  // namespace duskline
