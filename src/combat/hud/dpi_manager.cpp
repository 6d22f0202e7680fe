#include "combat/hud/dpi_manager.h"

#include "combat/camera/camera_controller.h"
#include "combat/guns/weapon_data_manager.h"
#include "combat/hud/damage_point_indicator.h"
#include "combat/hud/ui_crosshair.h"
#include "combat/hud/ui_manager.h"
#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "enemies/bosses/base_boss.h"
#include "engine/camera/camera.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui.h"

namespace duskline {
namespace {

// Pixels between a number and what it stands clear of.
constexpr float stackGap = 2;

/// Where a hit box shows, in pixels; empty behind the camera.
std::optional<Rect> ScreenArea(const Camera& camera, const Ref<Collider>& spot) {
    if (!spot || !spot->GetObject()->IsActive()) return std::nullopt;
    const Volume& volume = spot->WorldVolume();
    const Vec3 centre = camera.WorldToScreen(volume.center);
    if (centre.z <= 0) return std::nullopt;
    const Vec3 edge = camera.WorldToScreen(volume.center + camera.GetTransform()->Right() * volume.Reach());
    const float reach = Length(Vec2(edge) - Vec2(centre));
    return Rect{Vec2(centre) - reach, Vec2(2 * reach)};
}

}  // namespace

REGISTER_COMPONENT(DPIManager);

void DPIManager::Describe(Fields& fields) {
    fields.Required("indicatorTemplate", indicatorTemplate);
    fields.Optional("mostPerTarget", mostPerTarget);
    fields.Expect(mostPerTarget > 0, "mostPerTarget", "must be above 0");
}

void DPIManager::OnStart() {
    InactiveDPIs.create = [this] { return Instantiate<DamagePointIndicator>(indicatorTemplate, GetTransform()); };
    GameFlowManager::OnEnemyHitEvent.Subscribe(this, &DPIManager::OnEnemyHit);
}

void DPIManager::OnLateUpdate() {
    if (!CameraController::Instance) return;
    const Camera& camera = *CameraController::Instance->MainCamera;
    keptClear.clear();
    const Ref<UICrosshair> crosshair = UIManager::Instance ? UIManager::Instance->uICrosshair : nullptr;
    if (crosshair && crosshair->GetObject()->IsActive()) keptClear.push_back(crosshair->Get<UiRect>()->ScreenArea());
    for (const Ref<Collider>& spot : bossWeakSpots) {
        if (const auto area = ScreenArea(camera, spot)) keptClear.push_back(*area);
    }
    // Newest first, so that each number knows where the newer ones of its target stand.
    for (std::size_t index = ActiveDPIs.size(); index-- > 0;) Place(index, camera);
}

void DPIManager::Place(std::size_t index, const Camera& camera) {
    DamagePointIndicator& number = *ActiveDPIs[index];
    number.Follow(camera);
    // An older number that something covers is lifted clear above it, and stays lifted, so that a burst on one spot
    // stacks up as a short column of figures beside the sight rather than a smudge over it.
    const auto clearOf = [&](const Rect& other) {
        const Rect area = number.LettersArea();
        if (!area.Overlaps(other)) return false;
        number.Lift(other.Max().y - area.min.y + stackGap);
        number.Follow(camera);
        return true;
    };
    std::size_t newest = index + 1;
    while (newest < ActiveDPIs.size() && ActiveDPIs[newest]->Target() == number.Target()) ++newest;
    // Each lift only raises it, past one thing at a time, so a pass for each of them is enough.
    const std::size_t things = keptClear.size() + number.TargetsWeakSpots().size() + (newest - index - 1);
    for (std::size_t pass = 0; pass <= things; ++pass) {
        bool moved = false;
        for (const Rect& area : keptClear) moved |= clearOf(area);
        for (const Ref<Collider>& spot : number.TargetsWeakSpots()) {
            if (const auto area = ScreenArea(camera, spot)) moved |= clearOf(*area);
        }
        for (std::size_t newer = index + 1; newer < newest; ++newer) moved |= clearOf(ActiveDPIs[newer]->LettersArea());
        if (!moved) break;
    }
}

void DPIManager::OnEnemyHit(float, DamageType type, Vec3 hitPoint, Ref<Transform> actor) {
    if (type == DamageType::None) return;
    const bool isHeadShot = type == DamageType::Head || type == DamageType::SmartHead || type == DamageType::WeakPoint;
    const float power = GameManager::Instance->weaponDataManager->GetSelectedWeaponData()->CurrentPower();
    const auto isOnTarget = [&](const Ref<DamagePointIndicator>& each) { return each->Target() == actor; };
    // A few at most over one target: the oldest of them makes way.
    if (std::ranges::count_if(ActiveDPIs, isOnTarget) >= mostPerTarget)
        (*std::ranges::find_if(ActiveDPIs, isOnTarget))->Retire();
    // After the newest of its target's, or last of all.
    const auto newest = std::find_if(ActiveDPIs.rbegin(), ActiveDPIs.rend(), isOnTarget);
    const auto place = newest == ActiveDPIs.rend() ? ActiveDPIs.end() : newest.base();
    const Ref<DamagePointIndicator> number = *ActiveDPIs.insert(place, InactiveDPIs.Get());
    number->Init(power, isHeadShot, hitPoint, actor, {this, [this, number] { PutDPI(number); }});
    if (actor && actor != boss && actor->Get<BaseBoss>()) {
        boss = actor;
        bossWeakSpots = number->TargetsWeakSpots();
    }
}

void DPIManager::PutDPI(Ref<DamagePointIndicator> number) {
    std::erase(ActiveDPIs, number);
    InactiveDPIs.Release(number);
}

}  // namespace duskline
