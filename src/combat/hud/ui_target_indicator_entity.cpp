/*
 * Places one marker for one target. Init prepares a reused marker, and Follow then projects the
 * target, picks the on-screen or edge look and pins the marker inside the screen.
 */
#include "combat/hud/ui_target_indicator_entity.h"

#include "engine/camera/camera.h"
#include "engine/ui/ui.h"

namespace duskline {
namespace {

constexpr float ringDegreesPerSecond = 200;

}  // namespace

REGISTER_COMPONENT(UITargetIndicatorEntity);

void UITargetIndicatorEntity::Describe(Fields& fields) {
    fields.Required("onScreenHolder", onScreenHolder);
    fields.Required("offScreenHolder", offScreenHolder);
    fields.Required("ArrowHolder", ArrowHolder);
    fields.Required("icon", icon);
    fields.Required("iconTypes", iconTypes);
}

void UITargetIndicatorEntity::Init(Ref<Transform> newTarget, bool alsoOnScreen, UIIndicatorType type) {
    target = newTarget;
    showOnScreen = alsoOnScreen;
    // Throws if the type has no sprite in iconTypes.
    icon->SetSprite(iconTypes.at(type));
    onScreenHolder->SetActive(false);
    offScreenHolder->SetActive(false);
    // The pulse loops forever, so a reused marker must end it and reset the scale it stopped at.
    KillTweens(ArrowHolder);
    ArrowHolder->SetLocalScale(1);
    ArrowHolder->SetActive(showOnScreen);
    if (showOnScreen) Tweens().Scale(ArrowHolder, 1.3f, 0.2f).WithEase(Ease::Linear).LoopForever(Loop::Yoyo);
}

void UITargetIndicatorEntity::Follow(const Camera& camera) {
    const Vec2 screen = Screen::Size();
    const Vec3 projected = camera.WorldToScreen(target->Position());
    Vec2 position(projected);
    // Behind the camera the projection is mirrored.
    if (projected.z < 0) position.x = position.x < screen.x / 2 ? screen.x + 1 : -1;
    // A target behind the camera never counts as on screen: at a width of 1920, a projected x of
    // 600 has become 1921, past the right edge.
    const bool isOnScreen = Rect{{}, screen}.Contains(position);
    offScreenHolder->SetActive(!isOnScreen);
    onScreenHolder->SetActive(isOnScreen && showOnScreen);
    onScreenHolder->Turn({0, 0, ringDegreesPerSecond * Time::Delta()});
    if (!isOnScreen) SetAlignment(position, screen);
    GetTransform()->SetPosition({std::clamp(position.x, 0.0f, screen.x), std::clamp(position.y, 0.0f, screen.y), 0});
}

void UITargetIndicatorEntity::SetAlignment(Vec2 position, Vec2 screen) {
    // The sides take precedence, so a target beyond a corner is treated as left or right.
    const float roll = position.x < 0 ? -90 : position.x > screen.x ? 90 : position.y < 0 ? 0 : 180;
    GetTransform()->SetLocalEuler({0, 0, roll});
    // Undoes the marker's roll for the icon, which stays upright.
    icon->GetTransform()->SetRotation({});
}

}  // namespace duskline
