#pragma once

#include "economy/chests/chest_box_type.h"
#include "engine/engine.h"

namespace duskline {

class Animator;
class ParticleEmitter;
class UiGroup;

/// The animated model of one kind of chest.
class ChestBox final : public Component {
public:
    ChestBoxType chestBoxType = ChestBoxType::NONE;
    /// The lid is up and a card may come out.
    Event<> OnShouldSpawnCardEvent;

    /// Drops the chest in.
    void Reveal();
    /// Throws the lid open once.
    void Open();

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void AnimSpawnNewCard();
    void OnHitGround();

    Ref<Animator> animator;
    Ref<ParticleEmitter> openParticle;
    Ref<ParticleEmitter> hitGroundParticle;
    Ref<UiGroup> dropShadow;
    Vec3 initialShadowScale;
};

}  // namespace duskline
