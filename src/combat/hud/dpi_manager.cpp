#include "combat/hud/dpi_manager.h"

#include "combat/camera/camera_controller.h"
#include "combat/guns/weapon_data_manager.h"
#include "combat/hud/damage_point_indicator.h"
#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "engine/camera/camera.h"

namespace duskline {
namespace {

// Pixels between numbers stacked on one spot.
constexpr float stackGap = 2;

}  // namespace

REGISTER_COMPONENT(DPIManager);

void DPIManager::Describe(Fields& fields) {
    fields.Required("indicatorTemplate", indicatorTemplate);
}

void DPIManager::OnStart() {
    InactiveDPIs.create = [this] { return Instantiate<DamagePointIndicator>(indicatorTemplate, GetTransform()); };
    GameFlowManager::OnEnemyHitEvent.Subscribe(this, &DPIManager::OnEnemyHit);
}

void DPIManager::OnLateUpdate() {
    if (!CameraController::Instance) return;
    const Camera& camera = *CameraController::Instance->MainCamera;
    // Newest first: an older number that a newer one covers is lifted clear above it, and stays lifted, so that a
    // burst on one spot stacks up as a column of figures rather than a smudge.
    std::vector<Rect> newer;
    for (auto number = ActiveDPIs.rbegin(); number != ActiveDPIs.rend(); ++number) {
        (*number)->Follow(camera);
        Rect area = (*number)->LettersArea();
        for (auto covering = newer.begin(); covering != newer.end();) {
            if (!area.Overlaps(*covering)) {
                ++covering;
                continue;
            }
            (*number)->Lift(covering->Max().y - area.min.y + stackGap);
            (*number)->Follow(camera);
            area = (*number)->LettersArea();
            covering = newer.begin();
        }
        newer.push_back(area);
    }
}

void DPIManager::OnEnemyHit(float, DamageType type, Vec3 hitPoint, Ref<Transform>) {
    if (type == DamageType::None) return;
    const bool isHeadShot = type == DamageType::Head || type == DamageType::SmartHead || type == DamageType::WeakPoint;
    const float power = GameManager::Instance->weaponDataManager->GetSelectedWeaponData()->CurrentPower();
    const Ref<DamagePointIndicator> number = ActiveDPIs.emplace_back(InactiveDPIs.Get());
    number->Init(power, isHeadShot, hitPoint, {this, [this, number] { PutDPI(number); }});
}

void DPIManager::PutDPI(Ref<DamagePointIndicator> number) {
    std::erase(ActiveDPIs, number);
    InactiveDPIs.Release(number);
}

}  // namespace duskline
