/*
 * Moves markers between a free list and an active list, and has the active ones follow their
 * targets after the frame's updates. Init must supply the camera before any marker moves.
 * Head-shot pop-ups are used in rotation instead.
 */
#include "combat/hud/ui_target_indicator_manager.h"

#include "combat/camera/camera_controller.h"
#include "combat/hud/ui_head_shot_entity.h"
#include "engine/camera/camera.h"
#include "engine/ui/ui_group.h"

namespace duskline {

REGISTER_COMPONENT(UITargetIndicatorManager);

void UITargetIndicatorManager::Describe(Fields& fields) {
    fields.Required("canvasGroup", canvasGroup);
}

void UITargetIndicatorManager::OnLoaded() {
    indicators = GetAllInChildren<UITargetIndicatorEntity>(Search::IncludeInactive);
    headShotEntities = GetAllInChildren<UIHeadShotEntity>(Search::IncludeInactive);
    if (indicators.empty() || headShotEntities.empty()) ReportFault("needs markers and head-shot pop-ups below it");
}

void UITargetIndicatorManager::Init() {
    mainCam = CameraController::Instance->MainCamera;
}

void UITargetIndicatorManager::OnLateUpdate() {
    if (!mainCam) return;
    // Iterates over a copy, because HideIndicator erases from the active list.
    for (const Ref<UITargetIndicatorEntity>& entry : std::vector(activeIndicators)) {
        entry->Target() ? entry->Follow(*mainCam) : HideIndicator(entry);
    }
}

Ref<UITargetIndicatorEntity> UITargetIndicatorManager::ShowIndicator(Ref<Transform> target, bool showOnScreen,
                                                                     UIIndicatorType type) {
    if (indicators.empty()) return {};
    const Ref<UITargetIndicatorEntity> entry = activeIndicators.emplace_back(indicators.front());
    indicators.erase(indicators.begin());
    // Set up before activation, so the marker does not appear with its last user's icon.
    entry->Init(target, showOnScreen, type);
    entry->SetActive(true);
    return entry;
}

void UITargetIndicatorManager::HideIndicator(Ref<UITargetIndicatorEntity> entry) {
    // Hiding a marker twice must not put it on the free list twice, or two callers would share it.
    if (!entry || std::erase(activeIndicators, entry) == 0) return;
    indicators.push_back(entry);
    entry->SetActive(false);
}

void UITargetIndicatorManager::ShowUI() {
    canvasGroup->SetAlpha(1);
}

void UITargetIndicatorManager::HideUI() {
    // Only the alpha changes; active markers keep following and are in place when shown again.
    canvasGroup->SetAlpha(0);
}

void UITargetIndicatorManager::ShowHeadShot(Vec3 worldPos) {
    // Three pop-ups are used as 0, 1, 2, 0, even if the first is still showing. The list must not
    // be empty, since its size is the divisor.
    headShotEntities[currentHeadShotEntityIndex++ % headShotEntities.size()]->Show(worldPos, mainCam);
}

}  // namespace duskline
