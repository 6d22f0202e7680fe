#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/asset.h"
#include "engine/particles/particle.h"
#include "engine/render/renderer.h"

namespace duskline {

struct Effect;

/// Plays an effect from "effects/" at its object, at the object's scale. Play, Stop, Clear and IsPlaying also take in
/// the emitters below it. Disabling it stops and clears it.
class ParticleEmitter final : public Renderer {
public:
    /// Starts from the beginning, and leaves the particles that are out. A loop that is running just runs on.
    /// Does nothing while it is disabled or inactive.
    void Play();
    /// Emits no more; the particles that are out live on.
    void Stop();
    /// Removes the particles that are out.
    void Clear();
    /// Whether it is emitting, or any of its particles is still out.
    bool IsPlaying() const;
    /// Sends out that many particles of each layer, now.
    void Emit(int count);
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    /// Moves on by one frame; the engine calls it.
    void Advance();
    void Submit(DrawList& list) override;

    Asset<Effect> effect;
    /// Multiplies the effect's colours.
    Color tint;

private:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start();
    void EmitBetween(float from, float to);
    void Spawn(std::size_t layer, Vec3 origin, float age);
    void Place(Particle& particle) const;

    bool playOnEnable = false;
    /// Runs on while the game is slowed or paused.
    bool realTime = false;

    std::vector<Particle> particles;
    bool emitting = false;
    /// Just started: its first particles go out at the end of this frame, from wherever it is by then.
    bool fresh = false;
    float time = 0;
    Vec3 lastPosition;
    std::uint32_t nextSeed = 0;
};

}  // namespace duskline
