#include "combat/hud/dpi_manager.h"

#include "combat/camera/camera_controller.h"
#include "combat/guns/weapon_data_manager.h"
#include "combat/hud/damage_point_indicator.h"
#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "engine/camera/camera.h"

namespace duskline {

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
    for (const auto& number : ActiveDPIs) number->Follow(*CameraController::Instance->MainCamera);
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
