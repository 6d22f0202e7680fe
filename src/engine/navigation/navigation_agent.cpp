/*
 * Walks an object along a route: on a navigation step, Advance replans if needed, picks the next
 * corner, bends the heading round other agents, adjusts the velocity, then moves and turns the
 * object. NextCorner must run before Avoid and the braking sum, as both read the remainingDistance
 * that it measures. The route's start stays on the mesh, while position may lie up to
 * strayDistance outside it. Enabling an agent lists it with NavigationWorld, whose Step drives it.
 */
#include "engine/navigation/navigation_agent.h"

#include "engine/navigation/navigation_world.h"
#include "engine/scene/transform.h"

namespace duskline {
namespace {

/// A destination this near to the end of the route is walked to, although it lies off the mesh.
constexpr float lastStepReach = 0.6f;
constexpr float onMeshTolerance = 1;
constexpr float cornerReach = 0.05f;
/// Others are noticed this many metres before the two would touch.
constexpr float avoidanceRange = 0.9f;
/// Below 1, so that a sidestep always leaves some progress.
constexpr float maxSidestep = 0.9f;
/// Avoidance fades out over this last stretch.
constexpr float arrivalRange = 1.5f;

}  // namespace

REGISTER_COMPONENT(NavigationAgent);

NavigationAgent::NavigationAgent() = default;

NavigationAgent::~NavigationAgent() = default;

void NavigationAgent::Describe(Fields& fields) {
    fields.Optional("speed", speed);
    fields.Optional("angularSpeed", angularSpeed);
    fields.Optional("acceleration", acceleration);
    fields.Optional("stoppingDistance", stoppingDistance);
    fields.Optional("radius", radius);
    fields.Optional("movesObject", movesObject);
    fields.Optional("turnsObject", turnsObject);
}

void NavigationAgent::OnEnable() {
    stopped = false;
    NavigationWorld& world = Use<NavigationWorld>();
    world.agents.push_back(this);
    world.crowd.Add(*this);
}

void NavigationAgent::OnDisable() {
    NavigationWorld& world = Use<NavigationWorld>();
    std::erase(world.agents, this);
    world.crowd.Remove(*this);
    route.reset();
    velocity = {};
    remainingDistance = 0;
}

bool NavigationAgent::SetDestination(Vec3 target) {
    if (!IsLive()) return false;
    destination = target;
    return Plan();
}

void NavigationAgent::SetStopped(bool value) {
    stopped = value;
    if (stopped) velocity = {};
}

bool NavigationAgent::IsOnMesh() const {
    return Use<NavigationWorld>().Nearest(GetTransform()->Position(), onMeshTolerance).has_value();
}

Vec3 NavigationAgent::NextPosition() const {
    return route ? position : GetTransform()->Position();
}

void NavigationAgent::SetNextPosition(Vec3 value) {
    // The grid is told even without a route, because other agents also avoid those that stand
    // still.
    Use<NavigationWorld>().crowd.Move(*this, value);
    if (!route) return;
    // The game has the last word on where the body is, even off the mesh.
    strayDistance = Length(Flat(value - route->MoveTo(value)));
    position = {value.x, NavigationWorld::GroundHeight({value.x, position.y, value.z}), value.z};
}

bool NavigationAgent::Plan() {
    position = GetTransform()->Position();
    route = Use<NavigationWorld>().FindRoute(position, destination);
    remainingDistance = 0;
    if (!route) return false;
    strayDistance = Length(Flat(position - route->Start()));
    NextCorner();
    return true;
}

void NavigationAgent::Advance(float seconds) {
    if (!IsWalking()) return;
    // An agent that moves its own object expects it where it left it. A gap of over 5 cm means
    // that something else moved it, so the route is planned afresh from there.
    const bool wasCarriedOff = movesObject && Distance(GetTransform()->Position(), position) > cornerReach;
    // A failed replan leaves route null, and the agent then idles until SetDestination is called
    // again.
    if ((route->IsStale() || wasCarriedOff) && !Plan()) return;

    const Vec3 toCorner = Flat(NextCorner() - position);
    const float left = std::max(remainingDistance - stoppingDistance, 0.0f);
    const Vec3 heading = Avoid(Normalized(toCorner));
    // The speed from which steady braking ends exactly at the halt point. At 30 m/s² with 0.15 m
    // left it is 3 m/s, below the default speed of 3.5.
    const float brakingSpeed = std::sqrt(2 * acceleration * left);
    velocity = MoveTowards(velocity, heading * std::min(speed, brakingSpeed), acceleration * seconds);
    // Keeps one step from overshooting: with 0.02 m left and a step of 0.02 s the cap is 1 m/s. It
    // needs seconds above 0, which NavigationWorld::Step ensures.
    velocity = ClampLength(velocity, left / seconds);
    if (movesObject) MoveTo(position + velocity * seconds);
    if (turnsObject && Length(toCorner) > cornerReach) Turn(heading, seconds);
}

Vec3 NavigationAgent::NextCorner() {
    std::vector<Vec3> corners = route->Corners();
    if (corners.size() > 1) {
        // Either call may change the corridor, so the corners are read again afterwards.
        route->Straighten(corners[1]);
        route->Straighten(corners.back());
        corners = route->Corners();
    }
    if (Distance(route->End(), destination) <= lastStepReach) {
        // Close to the destination with at most one corner left, the agent heads straight for it,
        // not by way of the route's end.
        const bool isOnLastStep = Length(Flat(destination - position)) <= lastStepReach && corners.size() <= 1;
        if (isOnLastStep) corners.clear();
        corners.push_back(destination);
    }
    remainingDistance = 0;
    Vec3 from = position;
    for (const Vec3& corner : corners) remainingDistance += Length(Flat(corner - std::exchange(from, corner)));
    // Corners within 5 cm count as reached. If none is further off, `from` holds the last corner,
    // or position when there are no corners.
    const auto next = std::ranges::find_if(corners, [&](Vec3 at) { return Length(Flat(at - position)) > cornerReach; });
    return next != corners.end() ? *next : from;
}

Vec3 NavigationAgent::Avoid(Vec3 heading) const {
    const Vec3 right = Cross(axis::up, heading);
    float sidestep = 0;
    // Beyond this reach another adds nothing.
    const auto others = radius > 0 ? Use<NavigationWorld>().AgentsNear(position, radius + avoidanceRange)
                                   : std::span<NavigationAgent* const>();
    for (const NavigationAgent* other : others) {
        if (other == this) continue;
        const Vec3 offset = other->GetTransform()->Position() - position;
        const float room = radius + other->radius;
        const float aside = Dot(offset, right);
        // Skips others behind or clear to the side: with a room of 0.7, those over 0.35 m back or
        // over 0.7 m aside.
        if (Dot(offset, heading) < -room / 2 || std::abs(aside) > room) continue;
        const float urgency = 1 - InverseLerp(room, room + avoidanceRange, Length(offset));
        // The weight is full up to half the room aside and fades to 0 at its edge. With a room of
        // 0.7, another 1.15 m off and 0.525 m to the right gives 0.5 * 0.5, a sidestep of -0.25.
        // Two agents meeting head-on both have aside 0 and both go to their own right, so they
        // pass.
        sidestep += (aside > 0 ? -urgency : urgency) * Clamp01(2 * (1 - std::abs(aside) / room));
    }
    const float limit = maxSidestep * Clamp01(remainingDistance / arrivalRange);
    return Normalized(heading + right * std::clamp(sidestep, -limit, limit));
}

void NavigationAgent::MoveTo(Vec3 target) {
    const Vec3 onMesh = route->MoveTo(target);
    const bool isOnLastStep = Length(Flat(destination - target)) <= lastStepReach;
    // The agent may stay as far off the mesh as it already was, but no further, so a stray only
    // shrinks on the way. On the last step it may also go as far out as the destination lies from
    // the route's end.
    const float allowed = std::max(strayDistance, isOnLastStep ? Length(Flat(destination - route->End())) : 0);
    const Vec3 stray = ClampLength(Flat(target - onMesh), allowed);
    strayDistance = Length(stray);
    position = Vec3(onMesh.x, position.y, onMesh.z) + stray;
    // The old height is still in position.y here, and GroundHeight looks for ground only a step
    // above and below it.
    position.y = NavigationWorld::GroundHeight(position);
    GetTransform()->SetPosition(position);
    Use<NavigationWorld>().crowd.Move(*this, position);
}

void NavigationAgent::Turn(Vec3 heading, float seconds) {
    if (angularSpeed <= 0) return;
    Transform& transform = *GetTransform();
    transform.SetRotation(RotateTowards(transform.Rotation(), LookRotation(heading), angularSpeed * seconds));
}

}  // namespace duskline
