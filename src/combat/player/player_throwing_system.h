#pragma once

#include "economy/resources/resource_type.h"
#include "engine/engine.h"

namespace duskline {

class PlayerEntity;
class ThrowableEntity;

/// Throws a grenade at the strongest enemy when the player uses one.
class PlayerThrowingSystem final : public Component {
public:
    /// Whether there is a target, and the hands are free. Ask before spending a grenade.
    bool CanThrow() const;
    void SetRightHandTransform(Ref<Transform> hand) { rightHandTransform = hand; }

private:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnUseConsumable(ResourceType type);
    void Throw();
    void Release();
    Tween TurnCameraBack();
    void OnZoneComplete();
    void Resume();

    Ref<PlayerEntity> playerEntity;
    Asset<Template> grenadeTemplate;
    Ref<Transform> aimCameraTransfrom;
    Ref<Transform> rightHandTransform;
    /// Stands in for the target, which may die during the wind-up.
    Ref<Transform> landingMark;
    Ref<Transform> target;
    Ref<ThrowableEntity> throwableEntity;
    bool isThrowing = false;
};

}  // namespace duskline
