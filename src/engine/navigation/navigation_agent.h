#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace duskline {

class Route;

/// Walks its object to a destination, round obstacles and other agents.
/// Disabling it forgets the destination; while it has none, or is stopped, it leaves its object alone. Content sets the
/// public fields.
class NavigationAgent final : public Component {
public:
    NavigationAgent();
    ~NavigationAgent() override;

    /// Metres a second.
    float speed = 3.5f;
    /// Degrees a second; 0 leaves the turning to the game.
    float angularSpeed = 360;
    /// Metres a second, per second.
    float acceleration = 30;
    /// It halts this many metres short of the destination.
    float stoppingDistance = 0;
    /// The room it likes to keep from other agents; 0 ignores them.
    float radius = 0.35f;
    /// When false it only steers: the game moves the object, and reports each move with SetNextPosition.
    bool movesObject = true;
    bool turnsObject = true;

    /// False when it is disabled or off the ground. It walks as near as it can to a place that it cannot reach.
    bool SetDestination(Vec3 target);
    Vec3 Destination() const { return destination; }
    /// Metres along the path; 0 without one.
    float RemainingDistance() const { return remainingDistance; }
    Vec3 Velocity() const { return velocity; }
    bool IsStopped() const { return stopped; }
    /// A stopped agent keeps its destination. Enabling an agent also lets it go on.
    void SetStopped(bool value);
    /// Whether its object stands on walkable ground, or within a step of it.
    bool IsOnMesh() const;

    /// Where it takes itself to be, at the height of the ground.
    Vec3 NextPosition() const;
    void SetNextPosition(Vec3 value);

private:
    friend class AgentGrid;
    friend class NavigationWorld;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsWalking() const { return route && !stopped; }
    bool Plan();
    void Advance(float seconds);
    /// The next point to head for; also measures what remains.
    Vec3 NextCorner();
    Vec3 Avoid(Vec3 heading) const;
    void MoveTo(Vec3 target);
    void Turn(Vec3 heading, float seconds);

    std::unique_ptr<Route> route;
    Vec3 destination;
    Vec3 position;
    Vec3 velocity;
    float remainingDistance = 0;
    /// How far outside the mesh it is, as when it leaves a spot tight against a wall.
    float strayDistance = 0;
    bool stopped = false;
    /// Its place in the world's grid: the cell, its turn among the others, and whether it is filed at all.
    std::int64_t gridCell = 0;
    std::uint64_t gridOrder = 0;
    bool isFiled = false;
};

}  // namespace duskline
