/*
 * Runs the loose bodies through Bullet and shows the result on their objects. Refresh only queues
 * a body; in the next physics phase Simulate rebuilds the queued ones, hands over pushes, mirrors
 * the scenery and takes one step. In the update phase MoveObjects blends the last two poses by the
 * real time gone since. A rigid body's origin is its centre of mass, so objectOffset leads from
 * there to the object. A constraint refers to two rigid bodies, so it must be removed before
 * either of them goes.
 */
#include "engine/physics/dynamics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/game_time.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/collision_world.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace duskline {
namespace {

constexpr float gravityAcceleration = 9.81f;
constexpr float realStepSeconds = 0.02f;
// Bullet multiplies the friction of the two bodies that touch, so a pair of these grips at 0.85 *
// 0.85, about 0.72.
constexpr float friction = 0.85f;
// In metres a second, with the spin below in radians a second. A body must stay under both for a
// while before Bullet lets it sleep.
constexpr float restSpeed = 0.25f;
constexpr float restSpin = 1.2f;
/// A body this far down has fallen off the world, and is left there.
constexpr float lowestHeight = -100;
/// Limbs as thin as real ones make joints jitter, so they are made harder to turn.
constexpr float jointedInertiaScale = 4;
constexpr float shapelessRadius = 0.2f;

// A volume with a radius may have only one extent above 0; the first one found wins and the rest
// are ignored. Bullet's capsule height leaves out the caps: half.y 0.5 with radius 0.3 gives
// height 1, and 1.6 from end to end.
std::unique_ptr<btCollisionShape> MakeShape(const Volume& volume) {
    const Vec3 half = volume.halfExtents;
    if (volume.radius == 0) return std::make_unique<btBoxShape>(ToBullet(half));
    if (half.x > 0) return std::make_unique<btCapsuleShapeX>(volume.radius, 2 * half.x);
    if (half.y > 0) return std::make_unique<btCapsuleShape>(volume.radius, 2 * half.y);
    if (half.z > 0) return std::make_unique<btCapsuleShapeZ>(volume.radius, 2 * half.z);
    return std::make_unique<btSphereShape>(volume.radius);
}

// A collider below another body nested in this one belongs to that body, so the AttachedBody test
// keeps it from being counted twice.
std::vector<Volume> SolidVolumesOf(Ref<PhysicsBody> body) {
    std::vector<Volume> volumes;
    for (const auto& collider : body->GetAllInChildren<Collider>()) {
        if (collider->IsLive() && !collider->IsTrigger() && collider->AttachedBody() == body) {
            volumes.push_back(collider->WorldVolume());
        }
    }
    return volumes;
}

int DepthOf(Ref<Transform> transform) {
    return transform ? 1 + DepthOf(transform->Parent()) : 0;
}

btTransform PoseOf(const Component& component) {
    return ToBullet(component.GetTransform()->Position(), component.GetTransform()->Rotation());
}

/// A rigid body that is in the simulation for as long as it exists.
class Solid {
public:
    /// With a mass of 0 it never moves.
    Solid(btDynamicsWorld& world, const std::vector<Volume>& volumes, Quat rotation, float mass, Layer layer,
          Vec3 shapelessCenter = {})
        : world(world) {
        Vec3 center = volumes.empty() ? shapelessCenter : Vec3();
        // The plain mean of the centres, whatever the sizes: volumes at x = 0 and x = 1 balance at
        // 0.5.
        for (const Volume& volume : volumes) center += volume.center / static_cast<float>(volumes.size());
        const btTransform pose = ToBullet(center, rotation);
        for (const Volume& volume : volumes) {
            parts.push_back(MakeShape(volume));
            shape.addChildShape(pose.inverseTimes(ToBullet(volume.center, volume.rotation)), parts.back().get());
        }
        // Without colliders the small sphere still gives the body an inertia to turn with, while
        // the empty mask below keeps it from hitting anything.
        btCollisionShape* used = volumes.empty() ? static_cast<btCollisionShape*>(&standIn) : &shape;
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, used);
        if (mass > 0) used->calculateLocalInertia(mass, info.m_localInertia);
        info.m_startWorldTransform = pose;
        info.m_friction = friction;
        info.m_linearSleepingThreshold = restSpeed;
        info.m_angularSleepingThreshold = restSpin;
        rigid = std::make_unique<btRigidBody>(info);
        const LayerMask meets = volumes.empty() ? LayerMask() : Use<CollisionWorld>().Settings().Meeting(layer);
        // Bullet lets a pair collide only if each one's mask holds the other's layer bit.
        world.addRigidBody(rigid.get(), static_cast<int>(LayerMask::Of(layer).bits), static_cast<int>(meets.bits));
    }
    ~Solid() { world.removeRigidBody(rigid.get()); }

    btRigidBody& Rigid() const { return *rigid; }

private:
    btDynamicsWorld& world;
    // The order matters: the rigid body points to a shape, and the compound points to its parts,
    // so each is destroyed before what it uses.
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    btCompoundShape shape{false};
    btSphereShape standIn{shapelessRadius};
    std::unique_ptr<btRigidBody> rigid;
};

}  // namespace

struct Dynamics::World {
    struct Scenery {
        Ref<Collider> collider;
        Volume volume;
        std::unique_ptr<Solid> solid;
    };

    World() {
        simulation.setGravity({0, -gravityAcceleration, 0});
        // Bullet would otherwise recompute the bounds of everything on each step, unmoving scenery
        // included.
        simulation.setForceUpdateAllAabbs(false);
        simulation.getDispatchInfo().m_deterministicOverlappingPairs = true;
    }

    /// Keeps what has not changed. Both lists are in the order of enabling, so one pass matches them.
    void MirrorScenery() {
        // With A, B, C mirrored and A, C, D now enabled, A matches, C is found beyond B, and D
        // gets a new Solid. B is never moved across, so it leaves the simulation when the old list
        // is replaced. A collider that moved has a different volume and is rebuilt too.
        std::vector<Scenery> current;
        auto next = scenery.begin();
        for (const CollisionWorld::Entry& entry : Use<CollisionWorld>().Entries()) {
            if (!entry.isScenery || !entry.IsOn(Use<CollisionWorld>().Settings().scenery)) continue;
            const Volume& volume = entry.collider->WorldVolume();
            const auto known = std::find_if(next, scenery.end(), [&](const Scenery& piece) {
                return piece.collider.Get() == entry.collider && piece.volume == volume;
            });
            if (known != scenery.end()) {
                current.push_back(std::move(*known));
                next = known + 1;
            } else {
                current.push_back({entry.collider, volume,
                                   std::make_unique<Solid>(simulation, std::vector{volume}, volume.rotation, 0,
                                                           entry.object->GetLayer())});
            }
        }
        scenery = std::move(current);
    }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld simulation{&dispatcher, &broadphase, &solver, &configuration};
    // Declared after the simulation, so that the pieces can still take themselves out of it on
    // destruction.
    std::vector<Scenery> scenery;
};

// Ties a PhysicsBody to its Solid. The solid must be declared before the two poses, which are read
// from it. If the colliders balance 1 m above the object's origin, objectOffset is 1 m down.
struct Dynamics::LooseBody {
    LooseBody(btDynamicsWorld& world, Ref<PhysicsBody> body, float mass)
        : world(world),
          body(body),
          depth(DepthOf(body->GetTransform())),
          solid(world, SolidVolumesOf(body), body->GetTransform()->Rotation(), mass, body->GetObject()->GetLayer(),
                body->GetTransform()->Position()),
          previous(Rigid().getWorldTransform()),
          objectOffset(previous.inverseTimes(PoseOf(*body))) {}
    ~LooseBody() { Disconnect(); }

    btRigidBody& Rigid() const { return solid.Rigid(); }
    void Disconnect() {
        if (joint) world.removeConstraint(joint.get());
        joint.reset();
        holder = {};
    }

    btDynamicsWorld& world;
    Ref<PhysicsBody> body;
    int depth;
    Solid solid;
    /// The centre of mass before the last step.
    btTransform previous;
    /// The object's pose as seen from the centre of mass.
    btTransform objectOffset;
    Ref<PhysicsBody> holder;
    std::unique_ptr<btTypedConstraint> joint;
};

Dynamics::Dynamics() : world(std::make_unique<World>()) {}

Dynamics::~Dynamics() {
    // All joints go first, since a holder may be destroyed before the limb whose constraint still
    // refers to it.
    for (const auto& loose : bodies) loose->Disconnect();
}

void Dynamics::Refresh(PhysicsBody& body) {
    // A body queued twice would be added to the simulation twice.
    if (std::find(changed.begin(), changed.end(), &body) == changed.end()) changed.emplace_back(&body);
}

void Dynamics::Step(Phase phase) {
    if (phase == Phase::Starts && Time::Scale() > 0) realSecondsSinceStep += Time::RealDelta();
    if (phase == Phase::Physics) Simulate();
    if (phase == Phase::Update) MoveObjects();
}

void Dynamics::Simulate() {
    realSecondsSinceStep -= realStepSeconds;
    TakeUpChanges();
    for (const auto& loose : bodies) ApplyPushes(*loose);
    // Comes after the changes and pushes, as either can leave a body awake.
    if (std::ranges::none_of(bodies, [](const auto& loose) { return loose->Rigid().isActive(); })) return;
    world->MirrorScenery();
    for (const auto& loose : bodies) loose->previous = loose->Rigid().getWorldTransform();
    // With 0 substeps Bullet takes one step of exactly this length, and keeps no clock of its own.
    world->simulation.stepSimulation(Time::PhysicsStep(), 0);
    for (const auto& loose : bodies) {
        btRigidBody& rigid = loose->Rigid();
        // A plain activate() does not undo this state, so later pushes cannot wake the body; only
        // being rebuilt brings it back.
        if (rigid.getWorldTransform().getOrigin().y() < lowestHeight) rigid.forceActivationState(DISABLE_SIMULATION);
        loose->body->velocity = FromBullet(rigid.getLinearVelocity());
    }
}

void Dynamics::TakeUpChanges() {
    if (changed.empty()) return;
    const auto isOutdated = [this](Ref<PhysicsBody> body) {
        return !body || std::find(changed.begin(), changed.end(), body) != changed.end();
    };
    // A limb whose holder is being rebuilt loses its joint too, though the limb itself stays.
    // Connect pins it again below if the holder is still loose.
    for (const auto& loose : bodies) {
        if (isOutdated(loose->body) || isOutdated(loose->holder)) loose->Disconnect();
    }
    std::erase_if(bodies, [&](const auto& loose) { return isOutdated(loose->body); });
    for (const Ref<PhysicsBody>& body : std::exchange(changed, {})) {
        if (body && body->IsLive() && !body->IsKinematic()) Add(body);
    }
    // Lets MoveObjects pose a parent before its children.
    std::ranges::stable_sort(bodies, {}, &LooseBody::depth);
    for (const auto& loose : bodies) Connect(*loose);
}

void Dynamics::Add(Ref<PhysicsBody> body) {
    btRigidBody& rigid = bodies.emplace_back(std::make_unique<LooseBody>(world->simulation, body, body->mass))->Rigid();
    // Bullet sets the world's gravity on a body when it is added, so this has to come afterwards.
    if (!body->gravity) rigid.setGravity({0, 0, 0});
    rigid.setDamping(body->drag, body->spinDrag);
    // A body rebuilt in flight keeps its speed, but its spin starts again from 0.
    rigid.setLinearVelocity(ToBullet(body->velocity));
    if (body->Get<Joint>()) {
        rigid.setMassProps(body->mass, rigid.getLocalInertia() * jointedInertiaScale);
        rigid.updateInertiaTensor();
    }
}

void Dynamics::Connect(LooseBody& loose) {
    // Runs for every body after each change, so it skips those already pinned. A limb whose holder
    // is not loose stays free until a later change makes it so.
    const Ref<Joint> joint = loose.joint ? nullptr : loose.body->Get<Joint>();
    const LooseBody* holder = joint ? Find(joint->holder) : nullptr;
    if (!holder) return;
    const btVector3 pivot = PoseOf(*holder->body).invXform(ToBullet(joint->GetTransform()->Position()));
    // Both frames sit at the joint's origin and agree when the limb has its authored rotation, so
    // the angles count from there. The constraint's linear limits stay at their default of 0,
    // which locks the two origins together.
    const btTransform restFrame = holder->objectOffset * btTransform(ToBullet(joint->restRotation), pivot);
    auto pin =
        std::make_unique<btGeneric6DofSpring2Constraint>(holder->Rigid(), loose.Rigid(), restFrame, loose.objectOffset);
    // The constraint measures the holder's turn as seen from the limb, the reverse of the limb's own.
    pin->setAngularLowerLimit(ToBullet(-glm::radians(joint->maxAngles)));
    // A pitch of -10 to 60 thus becomes -60 to 10: lower and upper trade places along with the
    // sign.
    pin->setAngularUpperLimit(ToBullet(-glm::radians(joint->minAngles)));
    // The true stops the two linked bodies from colliding with each other.
    world->simulation.addConstraint(pin.get(), true);
    loose.joint = std::move(pin);
    loose.holder = joint->holder;
}

void Dynamics::ApplyPushes(LooseBody& loose) {
    PhysicsBody& body = *loose.body;
    btRigidBody& rigid = loose.Rigid();
    // An impulse alone does not wake a sleeping body.
    if (body.pendingImpulse != Vec3() || body.pendingTorque != Vec3()) rigid.activate();
    rigid.applyCentralImpulse(ToBullet(std::exchange(body.pendingImpulse, {})));
    rigid.applyTorqueImpulse(ToBullet(std::exchange(body.pendingTorque, {})));
    // Capped after the pushes, so they cannot exceed it: 400 degrees a second is about 6.98
    // radians.
    rigid.setAngularVelocity(ToBullet(ClampLength(FromBullet(rigid.getAngularVelocity()), Radians(body.maxSpin))));
}

// Steps are rarer than frames, so objects are shown between the last two.
void Dynamics::MoveObjects() {
    // The clamped value is kept, so a long frame leaves no debt behind. At 0.005 s the share is
    // 0.25, a quarter of the way from the previous pose to the latest.
    realSecondsSinceStep = std::clamp(realSecondsSinceStep, 0.0f, realStepSeconds);
    const float share = realSecondsSinceStep / realStepSeconds;
    for (const auto& loose : bodies) {
        // A body can be destroyed or turn kinematic after the physics phase, and must not be moved
        // from here then.
        if (!loose->body || loose->body->IsKinematic() || !loose->Rigid().isActive()) continue;
        const btTransform from = loose->previous * loose->objectOffset;
        const btTransform to = loose->Rigid().getWorldTransform() * loose->objectOffset;
        loose->body->GetTransform()->SetPose(
            Lerp(FromBullet(from.getOrigin()), FromBullet(to.getOrigin()), share),
            Slerp(FromBullet(from.getRotation()), FromBullet(to.getRotation()), share));
    }
}

Dynamics::LooseBody* Dynamics::Find(Ref<PhysicsBody> body) const {
    const auto found = std::ranges::find_if(bodies, [&](const auto& loose) { return loose->body == body; });
    return found == bodies.end() ? nullptr : found->get();
}

}  // namespace duskline
