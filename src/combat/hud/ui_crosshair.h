#pragma once

#include "engine/engine.h"

namespace duskline {

class UiGroup;
class UiImage;

/// The crosshair: closes on a target, marks hits and kills, and shows a reload's progress.
class UICrosshair final : public Component {
public:
    void ShowCrossHair() { holder->SetActive(true); }
    void HideCrossHair();
    void LockCrossHair(bool state);

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnTargetFound();
    void OnShoot();
    void ToggleCrosshairdCategory(bool isLight);
    void ShowReload(float duration);
    void ShowHit();
    void ShowKill();

    Ref<SceneObject> holder;
    /// Hidden while the kill marker shows.
    Ref<Transform> crosshairHolder;
    Ref<SceneObject> ActualCrossHairHolder;
    Ref<UiImage> CrossHairBox;
    Ref<UiImage> LockPointerTop;
    Ref<UiImage> LockPointerBottom;
    Ref<UiImage> LockPointerLeft;
    Ref<UiImage> LockPointerRight;
    Ref<UiGroup> hitCanvasGroup;
    Ref<UiImage> reloadFill;
    Ref<UiImage> killUI;
    Tween lockOnSequence;
    Tween hitSequence;
    Tween killTween;
};

}  // namespace duskline
