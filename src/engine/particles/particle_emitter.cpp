/*
 * Turns an effect's layers into live particles and keeps them until their life runs out. Start
 * sets off a run; from then on Advance ages the particles, removes the spent ones and has
 * EmitBetween spawn whatever fell due since the last frame. Births are placed at their own moment
 * within the frame, along the line the object moved, so a stream stays even when frames are long.
 * Submit changes nothing that is stored.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/core/game_time.h"
#include "engine/particles/effect.h"
#include "engine/particles/effect_clock.h"
#include "engine/render/live_list.h"
#include "engine/render/noise.h"
#include "engine/scene/transform.h"

namespace duskline {
namespace {

constexpr std::size_t mostParticles = 600;

/// When the last particle of an effect that does not loop goes out.
float EmissionEnd(const Effect& effect) {
    float end = 0;
    for (const EffectLayer& layer : effect.layers)
        end = std::max(end, layer.delay + (layer.rate > 0 ? effect.duration : 0));
    return end;
}

/// Calls with each of start, start + interval, ... that lies after `from` and not after `to`.
template <class Function>
void ForEachBeat(float start, float interval, float from, float to, Function&& call) {
    // Counts the beats up to and including `time`. With start 0, interval 0.25, from 0.1 and to
    // 0.6, the counts are 1 and 3, so beats 1 and 2 call at 0.25 and 0.5. One frame's `to` is the
    // next one's `from`, so a beat on the border goes out once.
    const auto beatsUpTo = [&](float time) {
        return std::max(static_cast<int>(std::floor((time - start) / interval)) + 1, 0);
    };
    for (int beat = beatsUpTo(from); beat < beatsUpTo(to); ++beat) call(start + static_cast<float>(beat) * interval);
}

}  // namespace

REGISTER_COMPONENT(ParticleEmitter);

void ParticleEmitter::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Required("effect", effect);
    fields.Optional("tint", tint);
    fields.Optional("playOnEnable", playOnEnable);
    fields.Optional("realTime", realTime);
    fields.Action("Play", this, &ParticleEmitter::Play);
    fields.Action("Stop", this, &ParticleEmitter::Stop);
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    Use<EffectClock>();
    // The live count grows with each emitter added, so copies of one effect enabled in the same
    // frame start from different seeds.
    nextSeed += Dice::Scramble(static_cast<std::uint32_t>(LiveList<ParticleEmitter>::All().size() + Time::Frame()));
    LiveList<ParticleEmitter>::Add(this);
    if (playOnEnable) Start();
}

void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    LiveList<ParticleEmitter>::Remove(this);
    emitting = false;
    particles.clear();
}

void ParticleEmitter::Play() {
    for (const auto& emitter : GetAllInChildren<ParticleEmitter>()) emitter->Start();
}

void ParticleEmitter::Stop() {
    for (const auto& emitter : GetAllInChildren<ParticleEmitter>()) emitter->emitting = false;
}

void ParticleEmitter::Clear() {
    for (const auto& emitter : GetAllInChildren<ParticleEmitter>()) emitter->particles.clear();
}

bool ParticleEmitter::IsPlaying() const {
    return std::ranges::any_of(GetAllInChildren<ParticleEmitter>(),
                               [](const auto& emitter) { return emitter->emitting || !emitter->particles.empty(); });
}

// Ignores delay, burst and rate, and works while nothing is being emitted. Layers are filled in
// turn, so near the particle limit the later ones may get none.
void ParticleEmitter::Emit(int count) {
    if (!IsLive() || !effect) return;
    for (std::size_t layer = 0; layer < effect->layers.size(); ++layer) {
        for (int i = 0; i < count; ++i) Spawn(layer, GetTransform()->Position(), 0);
    }
}

void ParticleEmitter::Start() {
    if (!IsLive() || !effect || (emitting && effect->loop && !particles.empty())) return;
    emitting = true;
    fresh = true;
    time = 0;
}

void ParticleEmitter::Advance() {
    if (!emitting && particles.empty()) return;
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    // Ageing comes before spawning, because new particles are given the age they have at the end
    // of this frame.
    for (Particle& particle : particles) particle.age += seconds;
    std::erase_if(particles, [](const Particle& particle) { return particle.age > particle.life; });
    if (!emitting) return;
    if (std::exchange(fresh, false)) {
        lastPosition = GetTransform()->Position();
        // The range begins just below 0 because `from` itself is left out; with 0 there, a burst
        // without delay would be missed.
        EmitBetween(-1e-4f, 0);
    } else if (seconds > 0) {
        EmitBetween(time, time + seconds);
        time += seconds;
    }
    // For a lone burst without delay the end is 0, so emitting stops in the frame it began, while
    // the particles live on.
    emitting = effect->loop || time < EmissionEnd(*effect);
}

void ParticleEmitter::EmitBetween(float from, float to) {
    const Vec3 position = GetTransform()->Position();
    for (std::size_t index = 0; index < effect->layers.size(); ++index) {
        const EffectLayer& layer = effect->layers[index];
        const auto spawn = [&](float when) {
            Spawn(index, Lerp(lastPosition, position, InverseLerp(from, to, when)), to - when);
        };
        // Without a loop, until(0) lets a burst go out once, at its delay; in a loop it comes
        // again after each duration.
        const auto until = [&](float end) { return effect->loop ? to : std::min(to, layer.delay + end); };
        for (int i = 0; i < layer.burst; ++i) ForEachBeat(layer.delay, effect->duration, from, until(0), spawn);
        if (layer.rate > 0) ForEachBeat(layer.delay, 1 / layer.rate, from, until(effect->duration), spawn);
    }
    lastPosition = position;
}

void ParticleEmitter::Spawn(std::size_t layer, Vec3 origin, float age) {
    if (particles.size() >= mostParticles) return;
    const Vec2 life = effect->layers[layer].life;
    Dice dice(nextSeed++);
    Particle particle{.age = age, .life = dice.Between(life.x, life.y), .seed = dice.Next(), .layer = layer};
    Place(particle);
    // Place has set the origin to where the object is now, so the birth's own origin must be
    // written after it.
    particle.origin = origin;
    // Kept in the order of the layers, which is the order they are drawn in.
    particles.insert(std::ranges::upper_bound(particles, layer, {}, &Particle::layer), particle);
}

void ParticleEmitter::Place(Particle& particle) const {
    const Ref<Transform> place = GetTransform();
    particle.origin = place->Position();
    particle.rotation = place->Rotation();
    particle.scale = std::abs(place->WorldScale().x);
}

void ParticleEmitter::Submit(DrawList& list) {
    // Taken by value, so Place moves only the drawn copy of an attached particle.
    for (Particle particle : particles) {
        // Particles hold an index into the layers, so the effect must keep those layers while
        // particles are out.
        const EffectLayer& layer = effect->layers.at(particle.layer);
        if (layer.attached) Place(particle);
        particle.Draw(layer, tint, list);
    }
}

}  // namespace duskline
