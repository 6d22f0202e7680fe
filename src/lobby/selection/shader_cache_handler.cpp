/*
 * Runs one timed routine from OnStart: a pause of 0.5 s, the effects, another pause, then the gun
 * firing for 2 s, about 3 s in all.
 */
#include "lobby/selection/shader_cache_handler.h"

#include "combat/weapons/weapon_behaviour.h"
#include "combat/weapons/weapon_entity_gun.h"
#include "engine/particles/particle_emitter.h"

namespace duskline {
namespace {

constexpr float pauseSeconds = 0.5f;
constexpr float firingSeconds = 2;

}  // namespace

REGISTER_COMPONENT(ShaderCacheHandler);

void ShaderCacheHandler::Describe(Fields& fields) {
    fields.Required("particleSystems", particleSystems);
    fields.Expect(!particleSystems.empty(), "particleSystems", "the gun needs an effect to aim at");
    fields.Required("weaponEntityGun", weaponEntityGun);
}

void ShaderCacheHandler::OnStart() {
    StartRoutine(WarmUp());
}

Routine ShaderCacheHandler::WarmUp() {
    co_await Seconds(pauseSeconds);
    for (const Ref<ParticleEmitter>& effect : particleSystems) effect->Play();
    co_await Seconds(pauseSeconds);

    weaponEntityGun->weaponBehaviour->Init();
    // The first effect serves as the target, which is why the list may not be empty.
    weaponEntityGun->SetAimTransform(particleSystems.front()->GetTransform());
    weaponEntityGun->OnShootingStart();
    for (float left = firingSeconds; left > 0; left -= Time::Delta()) {
        // The gun is ticked by hand once a frame between the start and stop calls, about 120 times
        // at 60 frames a second.
        weaponEntityGun->Tick();
        co_await NextFrame();
    }
    weaponEntityGun->OnShootingStop();
}

}  // namespace duskline
