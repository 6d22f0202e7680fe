#pragma once

namespace duskline {

/// The numbers that the difficulty module writes for every enemy and boss type.
struct BaseEnemyBehaviour {
    float Damage = 0;
    /// The share of shots that are aimed true, 0 to 1.
    float FireAccuracy = 0;
    float MaxFireAccuracy = 0;
    /// Seconds that the player may stand exposed before the aim improves.
    int WaitingTime = 0;

    virtual ~BaseEnemyBehaviour() = default;
    void SetDamage(float damage) { Damage = damage; }
    void SetFireAccuracy(float accuracy) { FireAccuracy = accuracy; }
    /// What it costs a boss when one of its missiles is shot down.
    virtual void SetMissileDestroyDamage(float /*damage*/) {}
};

}  // namespace duskline
