#pragma once

#include "enemies/stats/enemy_behaviour.h"
#include "engine/engine.h"

namespace duskline {

class Collider;
class MeshRenderer;
class NonHumanEnemyBulletShooter;
class ParticleEmitter;
class PhysicsBody;
class Zone;
struct Material;

/// The body of a drone, boss or not: it flies to and fro, fires during the middle of each pass, and falls apart.
/// It faces the way the player does, so its model looks along -z.
class DroneAirframe final : public Component {
public:
    /// The ends of its flight, in the world.
    struct Path {
        Vec3 startPoint;
        Vec3 endPoint;
    };

    /// The first pass is a quick entry without shooting; it goes to the path's start when `movesLeft`.
    void Launch(Ref<Zone> zone, const DroneBehaviour& tuning, Path flightPath, bool movesLeft);
    /// Blows it apart. Its object is destroyed a few seconds later.
    void Crash();

private:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    void Move(bool isEntry);
    void Tilt(float degrees, float passSeconds);
    void StartAttacking();
    void StopAttacking() { _attackSeq.Kill(); }
    void Attack();
    void BreakApart();

    Ref<Transform> bodyHolder;
    /// The fans, which spin about y, and any gun barrels, about z.
    std::vector<Ref<Transform>> fanTransforms;
    std::vector<Ref<Transform>> rotterTransforms;
    Ref<MeshRenderer> meshRenderer;
    Asset<Material> deadMaterial;
    std::vector<Ref<NonHumanEnemyBulletShooter>> droneBulletShooter;
    std::vector<Ref<ParticleEmitter>> muzzle;
    std::vector<Ref<ParticleEmitter>> onDeadVFX;
    std::vector<Ref<Collider>> hitColliders;
    /// Each has a collider beside it, which is off until the crash.
    std::vector<Ref<PhysicsBody>> detachBodyParts;

    Ref<Zone> myZone;
    DroneBehaviour stats;
    Path path;
    bool _isMovingLeft = false;
    Tween moveTween;
    /// The attack loop, or the wait for the zone to start.
    Tween _attackSeq;
};

}  // namespace duskline
