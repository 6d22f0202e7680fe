/*
 * Plays the blade's hit particle whenever the bearer's animation controller reports a slash hit;
 * without a bearer nothing is subscribed, so the blade stays a plain prop that never flashes by
 * itself.
 */
#include "combat/weapons/weapon_entity_axe.h"

#include "combat/body/avatar_animation_controller.h"
#include "combat/body/avatar_entity.h"
#include "engine/particles/particle_emitter.h"

namespace duskline {

REGISTER_COMPONENT(WeaponEntityAxe);

void WeaponEntityAxe::Describe(Fields& fields) {
    WeaponBase::Describe(fields);
    fields.Optional("avatarEntity", avatarEntity);
    fields.Required("hitParticle", hitParticle);
}

void WeaponEntityAxe::OnStart() {
    if (!avatarEntity) return;
    avatarEntity->avatarAnimationController->OnSlashHitEvent.Subscribe(this, [this] { hitParticle->Play(); });
}

}  // namespace duskline
