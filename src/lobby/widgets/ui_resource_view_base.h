#pragma once

#include "economy/resources/resource_info.h"

namespace duskline {

class ParticleEmitter;
class UiButton;
class UiImage;
class UiText;

/// Shows an owned amount, a price or a reward: an icon and a number, with an optional level, tier and plus button.
class UIResourceViewBase : public Component {
public:
    ResourceType type = ResourceType::None;
    /// The record last shown as an amount.
    ResourceInfoPtr AssociatedData;
    /// The plus button was pressed.
    Event<Ref<UIResourceViewBase>> OnButtonClickEvent;

    /// Shows an entry or a reward; null hides the view.
    virtual void SetData(const ResourceInfoPtr& data);
    /// Shows a cost line against what is owned, and says whether that covers it.
    bool SetData(const ResourceInfoPtr& owned, int requiredAmount);
    /// Counts to the amount over that many seconds; with 0 it shows at once, and the tween is empty.
    Tween SetValue(int amount, float duration);
    int CurrentAmount() const { return currentAmount; }
    Ref<UiImage> Icon() const { return icon; }
    Ref<UiText> AmountText() const { return amountText; }

    /// The plus button works once the shop has opened.
    void UpdateResourceViewButtonActivity();
    void ChangeResourceViewButtonState(bool state);
    void PlayTrailParticle();
    void PlayCollectParticle();

protected:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    Ref<UiImage> baseImage;
    Ref<UiImage> icon;
    Ref<UiText> amountText;
    Ref<UiText> levelText;
    Ref<UiButton> button;

private:
    Ref<ParticleEmitter> trailParticle;
    Ref<ParticleEmitter> collectParticle;
    int currentAmount = 0;
    Tween counting;
};

/// A reward, marked when it is of a kind that the player has never had.
class UIRewardResourceView final : public UIResourceViewBase {
public:
    using UIResourceViewBase::SetData;
    void SetData(const ResourceInfoPtr& data) override;

private:
    void Describe(Fields& fields) override;

    Ref<SceneObject> firstTimeInfo;
};

}  // namespace duskline
