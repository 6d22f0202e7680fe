#pragma once

#include "combat/hud/ui_target_indicator_entity.h"

namespace duskline {

class UIHeadShotEntity;
class UiGroup;

/// Hands out the markers and the head-shot pop-ups below it. Their number is fixed.
class UITargetIndicatorManager final : public Component {
public:
    /// Takes the level's camera.
    void Init();
    /// Empty when every marker is in use. A marker whose target is destroyed frees itself.
    Ref<UITargetIndicatorEntity> ShowIndicator(Ref<Transform> target, bool showOnScreen, UIIndicatorType type);
    /// Harmless for an empty or a free marker. Forget it afterwards: it goes to the next caller.
    void HideIndicator(Ref<UITargetIndicatorEntity> entry);
    void ShowUI();
    void HideUI();
    void ShowHeadShot(Vec3 worldPos);

private:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnLateUpdate() override;

    Ref<UiGroup> canvasGroup;
    /// The free ones, longest unused first.
    std::vector<Ref<UITargetIndicatorEntity>> indicators;
    std::vector<Ref<UITargetIndicatorEntity>> activeIndicators;
    std::vector<Ref<UIHeadShotEntity>> headShotEntities;
    std::size_t currentHeadShotEntityIndex = 0;
    Ref<Camera> mainCam;
};

}  // namespace duskline
