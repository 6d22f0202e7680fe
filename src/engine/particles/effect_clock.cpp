/*
 * In the Effects phase, moves on every live emitter and then every live trail, both of which read
 * where their object is by then.
 */
#include "engine/particles/effect_clock.h"

#include "engine/particles/particle_emitter.h"
#include "engine/particles/trail_renderer.h"
#include "engine/render/live_list.h"

namespace duskline {

void EffectClock::Step(Phase phase) {
    if (phase != Phase::Effects) return;
    for (ParticleEmitter* emitter : LiveList<ParticleEmitter>::All()) emitter->Advance();
    for (TrailRenderer* trail : LiveList<TrailRenderer>::All()) trail->Advance();
}

}  // namespace duskline
