/*
 * Fights by looking at the scene and answering with a single finger. Each call of Act makes one
 * decision, in a fixed order: a spotlight, a medkit, hiding, and only then aiming and shooting.
 * Holding the finger down keeps the player up and firing, and lifting it lets the player duck.
 * Look chooses the target and notes the times that Act uses to imitate a reaction and to give up
 * waiting. Each path through Act has to let the game go on, as the loop that calls it does not run
 * frames itself.
 */
#include "playtest/fight_bot.h"

#include "combat/body/avatar_entity.h"
#include "combat/hud/input_manager.h"
#include "combat/player/player_entity.h"
#include "combat/player/player_health_controller.h"
#include "combat/projectiles/missile_entity.h"
#include "combat/weapons/weapon_entity_gun.h"
#include "core/game_manager.h"
#include "core/world/world.h"
#include "core/zones/cover_entity.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "economy/resources/resource_manager.h"
#include "enemies/bosses/base_boss.h"
#include "enemies/enemy_core.h"
#include "engine/camera/camera.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "playtest/fight_view.h"
#include "playtest/screen_reader.h"

namespace duskline {
namespace {

constexpr float pinnedSeconds = 1.2f;
constexpr float reactionSeconds = 0.3f;
/// How long it stays up with nothing to shoot at.
constexpr float patienceSeconds = 0.5f;
constexpr float degreesPerSecond = 70;
/// The share of its error that it corrects in a frame.
constexpr float eagerness = 0.2f;
constexpr float sightMetres = 80;
/// How much nearer an urgent target counts as.
constexpr float urgencyMetres = 6;
constexpr float medkitPercentage = 35;
/// Where the thumb rests, as shares of the screen.
const Vec2 restingPlace{0.5f, 0.38f};

/// The point beside the player that the line of sight goes through, however the camera turns.
Vec3 CameraPivot() {
    const Ref<Transform> camera = Camera::Main()->GetTransform();
    const Vec3 head = PlayerEntity::instance->GetTransform()->Position() + axis::up * World::UnCoverHeight;
    // This is the point on the camera's axis that is level with the head. With the camera at the
    // origin looking along z and the head at (1, 0, 4), it is (0, 0, 4). Starting there leaves out
    // whatever stands between the camera and the player.
    return camera->Position() + camera->Forward() * Dot(head - camera->Position(), camera->Forward());
}

/// Behind cover, it judges from where it would be once it is up.
Vec3 Eye() {
    if (Input::IsTouching()) return CameraPivot();
    return SectorManager::CurrentZone()->PlayerCover->UncoverPoint->Position() + axis::up * World::UnCoverHeight;
}

bool IsInSight(const Collider& part) {
    const Ref<Component> foe = FoeOf(part);
    if (!foe) return false;
    const Ray ray{Eye(), Normalized(MiddleOf(part) - Eye())};
    // Obstacles and ground are in the mask so that they can stop the ray. The foes are compared,
    // not the colliders, so an arm in front of the chest still counts as seeing that enemy.
    const auto hit = Physics::CastRay(ray, sightMetres, LayerMask::Named({"Shootable", "StaticObstacle", "Ground"}));
    return hit && FoeOf(*hit->collider) == foe;
}

/// Whether it strikes hard, and cover is no help against it.
bool IsUrgent(const Collider& part) {
    using enum EnemyType;
    const auto enemy = FoeOf(part).As<EnemyCore>();
    // What is neither an enemy nor a boss is a missile or a grenade in the air, and those are
    // urgent.
    if (!enemy) return !FoeOf(part).As<BaseBoss>();
    return enemy->enemyType == HumanThrowerEnemy || enemy->enemyType == ZombieThrower ||
           enemy->enemyType == ZombieSelfDestruct;
}

/// Lower is shot first: whatever is urgent, whoever is near, little turning, and the chest before the head before a
/// limb.
float Effort(const Collider& part) {
    const Vec3 line = MiddleOf(part) - Eye();
    const float awkwardness = part.Name().starts_with("Chest") ? 0 : part.Name().starts_with("Head") ? 2 : 4;
    // A chest 20 metres away and 30 degrees aside costs 20 + 6 + 0 = 26. A thrower's head 24
    // metres straight ahead costs 24 + 0 + 2 - 6 = 20 and is shot first.
    return Length(line) + Angle(line, Camera::Main()->GetTransform()->Forward()) * 0.2f + awkwardness -
           (IsUrgent(part) ? urgencyMetres : 0);
}

Ref<Collider> BestTarget() {
    Ref<Collider> best;
    for (const Ref<Collider>& part : Physics::OverlapSphere(Eye(), sightMetres, LayerMask::Named({"Shootable"}))) {
        // The cost is compared first, so a ray is cast only for a part that would become the best.
        if ((!best || Effort(*part) < Effort(*best)) && IsInSight(*part)) best = part;
    }
    return best;
}

std::optional<Vec2> ReachNeededMedkit() {
    // CanFight has to come first, because reading the health needs a player.
    if (!CanFight() || HealthPercentage() > medkitPercentage) return std::nullopt;
    if (GameManager::Instance->resourceManager->AmountOf(ResourceType::MedkitConsumable) == 0) return std::nullopt;
    return ReachNamed("ConsumableBar/Medkit");
}

}  // namespace

FightBot::FightBot(Playthrough& game) : Fighter(game) {}

void FightBot::Act() {
    if (const auto lit = ReachSpotlight()) {
        game.Wait(reactionSeconds);
        return finger.Tap(*lit);
    }
    WatchHealth();
    if (const auto medkit = ReachNeededMedkit()) return finger.Tap(*medkit);
    // The order matters: CanFight makes sure there is a player for the other two. IsPinnedDown is
    // not asked during a refill, so health lost then counts as a hit the next time it is asked.
    if (!CanFight() || PlayerEntity::instance->avatarEntity->GetWeaponEntityGun()->IsRefilling() || IsPinnedDown())
        return Duck();

    Look();
    if (game.Seconds() > lastSightTime + patienceSeconds) return Duck();
    // With no target, or one only just noticed, it stays as it is for a frame.
    if (!target || game.Seconds() < readyTime) return game.Frame();
    // Pressing takes this whole turn, and the aiming starts with the next call.
    if (!Input::IsTouching() || !GameManager::Instance->inputManager->isPointerDown)
        return finger.Press(Trigger(restingPlace));
    TurnTowards(MiddleOf(*target));
}

bool FightBot::IsPinnedDown() {
    const float health = PlayerEntity::instance->Get<PlayerHealthController>()->currentHealth;
    // The exchange remembers the present health for the next call. The first call compares with
    // zero, so it never sees a hit.
    const bool isHit = health < std::exchange(lastHealth, health);
    const bool canHide =
        SectorManager::CurrentZone()->isBossAvailable && PlayerEntity::instance->avatarEntity->CanTakeCover();
    // A hit at 10.0 s sets this to 11.5, and it hides from 10.3 to 11.5: first the reaction, then
    // the hiding. More hits before 11.5 do not prolong it.
    if (isHit && canHide && game.Seconds() > pinnedUntil)
        pinnedUntil = game.Seconds() + reactionSeconds + pinnedSeconds;
    // An urgent target in sight while a missile exists brings it out of hiding. This comes after
    // the bookkeeping, so the hit is still recorded.
    if (Scenes::Find<MissileEntity>() && BestTarget() && IsUrgent(*BestTarget())) return false;
    return game.Seconds() < pinnedUntil && game.Seconds() > pinnedUntil - pinnedSeconds;
}

void FightBot::Duck() {
    finger.Release();
    game.Frame();
}

void FightBot::Look() {
    // A boss can wait for whatever is nearer.
    if (!target || !IsInSight(*target) || FoeOf(*target).As<BaseBoss>()) {
        const Ref<Component> before = target ? FoeOf(*target) : nullptr;
        target = BestTarget();
        // The reaction time starts only for another foe. Going from the head to the chest of the
        // same one costs nothing.
        if (target && FoeOf(*target) != before) readyTime = game.Seconds() + reactionSeconds;
    }
    if (target) lastSightTime = game.Seconds();
}

void FightBot::TurnTowards(Vec3 point) {
    const Ref<Transform> camera = Camera::Main()->GetTransform();
    const Vec3 wanted = ToEuler(LookRotation(point - camera->Position()));
    // Yaw is wanted minus present and pitch is present minus wanted, which gives each the sign
    // that the drag needs.
    const Vec3 error(DeltaAngle(camera->Euler().y, wanted.y), DeltaAngle(wanted.x, camera->Euler().x), 0);
    // An error of 5 degrees is corrected by 1 in this frame, unless the speed limit allows less.
    // The shrinking steps keep the aim from overshooting.
    const Vec2 degrees(ClampLength(error * eagerness, degreesPerSecond / Playthrough::framesPerSecond));

    const Vec2 next =
        Input::TouchPosition() + degrees / GameManager::Instance->inputManager->DegreesPerScreen() * Screen::Size();
    if (Rect{{}, Screen::Size()}.Contains(next)) {
        finger.MoveTo(next, 0);
    } else {
        // A drag cannot go beyond the edge of the screen. The finger lifts instead, and a later
        // call presses again at the trigger and drags on from there.
        finger.Release();
    }
}

}  // namespace duskline
