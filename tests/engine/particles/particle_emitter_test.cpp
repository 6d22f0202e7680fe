/*
 * Plays effects and trails for set times and checks them by particle count, by whether they still
 * play, and by the bounds of what they would draw. Play starts an effect, but its particles appear
 * as frames pass, so the tests move an emitter between Play and Frames to see which place counts.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/particles/trail_renderer.h"
#include "engine/render/drawing/draw_list.h"
#include "support/engine_test.h"

namespace duskline {
namespace {

using ParticleTest = EngineTest;

/// Around all that the renderer would draw.
Bounds Drawn(Renderer& renderer) {
    // With nothing to draw the bounds stay as they were made, empty, which is how the trail's end
    // is recognised.
    DrawList list({.position = {0, 0, -50}});
    list.Collect(renderer);
    Bounds bounds;
    for (const FlatVertex& vertex : list.flatVertices) bounds.Include(vertex.position);
    return bounds;
}

TEST_F(ParticleTest, AnEffectEmitsItsCountsOnceAndPlaysUntilTheLastParticleIsGone) {
    const auto emitter = Spawn<ParticleEmitter>(
        "ParticleEmitter: {effect: {duration: 0.45, layers: [{shape: Glow, burst: 3, delay: 0.2}, {shape: Glow, rate: "
        "10}]}}");
    Frames();
    EXPECT_FALSE(emitter->IsPlaying());
    emitter->Play();
    RunFor(0.9f);
    // The burst gives 3, and a rate of 10 over 0.45 s gives 5, at 0, 0.1, 0.2, 0.3 and 0.4.
    EXPECT_EQ(emitter->ParticleCount(), 8);
    RunFor(0.4f);
    EXPECT_TRUE(emitter->IsPlaying());
    RunFor(0.3f);
    EXPECT_FALSE(emitter->IsPlaying());
}

TEST_F(ParticleTest, ALoopAndTheEmittersBelowItRunUntilStoppedAndFreezeWithTheGame) {
    const auto parent =
        Spawn<ParticleEmitter>("{ParticleEmitter: {effect: shell}, children: [{ParticleEmitter: {effect: fire}}]}");
    const auto fire = parent->GetTransform()->Child(0)->Get<ParticleEmitter>();
    parent->Play();
    RunFor(5);
    parent->Stop();
    Time::SetScale(0);
    RunFor(5);
    // Five seconds at a time scale of 0 must not age the particles, although Stop has already been
    // called.
    EXPECT_GT(fire->ParticleCount(), 5);
    Time::SetScale(1);
    RunFor(2);
    EXPECT_FALSE(parent->IsPlaying());
}

TEST_F(ParticleTest, ABurstGoesOutWhereTheEmitterEndsTheFrameAndFliesAtItsScale) {
    const auto emitter = Spawn<ParticleEmitter>(
        "{scale: 2, rotation: [0, 90, 0], ParticleEmitter: {effect: {layers: [{shape: Disc, facing: Upright, burst: 1, "
        "life: 2, speed: 3, gravity: 4}]}}}");
    emitter->Play();
    emitter->GetTransform()->SetPosition({0, 10, 0});
    Frames();
    emitter->GetTransform()->SetPosition({});
    Frames(60);
    // After one second at scale 2 the particle has gone 3 * 2 = 6 along x, where the yaw of 90
    // points it, and fallen 4 * 2 / 2 = 4 from a height of 10. The emitter's return to the origin
    // does not carry it along.
    EXPECT_LT(Distance(Drawn(*emitter).Centre(), {6, 6, 0}), 0.01f);
}

TEST_F(ParticleTest, AClearedTrailDoesNotSpanTheJump) {
    const auto trail = Spawn<TrailRenderer>("{position: [-10, 0, 0], TrailRenderer: {seconds: 1}}");
    Frames();
    trail->GetTransform()->SetPosition({5, 0, 0});
    // Clearing comes after the jump, so the trail starts anew at 5; otherwise it would reach back
    // to -10.
    trail->Clear();
    trail->GetTransform()->SetPosition({7, 0, 0});
    Frames();
    EXPECT_NEAR(Drawn(*trail).min.x, 5, 0.1f);
    EXPECT_NEAR(Drawn(*trail).max.x, 7, 0.1f);
    RunFor(1.1f);
    EXPECT_TRUE(Drawn(*trail).IsEmpty());
}

}  // namespace
}  // namespace duskline
