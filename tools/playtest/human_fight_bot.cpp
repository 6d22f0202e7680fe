#include "playtest/human_fight_bot.h"

#include <ranges>

#include "combat/body/avatar_entity.h"
#include "combat/hud/input_manager.h"
#include "combat/player/player_entity.h"
#include "combat/player/player_helper_drone.h"
#include "combat/projectiles/missile_entity.h"
#include "combat/projectiles/throwable_entity.h"
#include "core/game_manager.h"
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

constexpr float sightMetres = 80;
/// How long it goes on aiming where it last saw a target that has gone behind something.
constexpr float memorySeconds = 1.2f;
/// A projectile is a threat only while it is watched.
constexpr float projectileMemorySeconds = 0.2f;
/// Between picking a new target and moving to it.
constexpr float fewestSwitchSeconds = 0.15f;
constexpr float mostSwitchSeconds = 0.3f;
/// Bursts count only the time that the aim is this near the target.
constexpr float onTargetDegrees = 4;
constexpr float shortestBurstSeconds = 0.8f;
constexpr float longestBurstSeconds = 2;
constexpr float shortestPauseSeconds = 0.25f;
constexpr float longestPauseSeconds = 0.6f;
/// Putting the thumb back after it ran out of room.
constexpr float shortestRegripSeconds = 0.15f;
constexpr float longestRegripSeconds = 0.3f;
/// A loss of this much health within a second is a heavy hit, and makes it duck for a while.
constexpr float heavyHitPercentage = 10;
constexpr float shortestDuckSeconds = 1;
constexpr float longestDuckSeconds = 1.8f;
/// A marked grenade or missile this near the aim is shot at; one further away makes it duck.
constexpr float shootsMarkedWithinDegrees = 12;
constexpr float medkitPercentage = 100.0f / 3;
/// Grenades and the drone are for a crowd, or for a boss.
constexpr int crowd = 3;
constexpr float supplyPauseSeconds = 8;
/// Moving the thumb from the fight to a button.
constexpr float reachSupplySeconds = 0.25f;
/// With nothing in sight, it looks towards the nearest marker after this long.
constexpr float searchAfterSeconds = 1;
/// Where the thumb rests, as shares of the screen, how far it strays from there, and where it has room to drag.
const Vec2 restingPlace{0.5f, 0.38f};
constexpr float gripScatter = 0.02f;
const Rect roomToDrag{.min = {0.06f, 0.08f}, .size = {0.88f, 0.72f}};

Ref<Transform> CameraTransform() {
    return Camera::Main()->GetTransform();
}

/// A living enemy of this zone, or a living boss.
bool IsAlive(const Ref<Component>& foe) {
    if (!foe) return false;
    if (const auto enemy = foe.As<EnemyCore>()) return !enemy->isDead && enemy->myZone == SectorManager::CurrentZone();
    if (const auto boss = foe.As<BaseBoss>()) return !boss->isDead;
    if (const auto thrown = foe.As<ThrowableEntity>()) return thrown->IsInAir();
    return true;
}

bool IsProjectile(const Ref<Component>& foe) {
    return foe.As<MissileEntity>() || foe.As<ThrowableEntity>();
}

/// What charges, or throws: a person turns to it first.
bool IsUrgent(const Ref<Component>& foe) {
    using enum EnemyType;
    const auto enemy = foe.As<EnemyCore>();
    return enemy && (enemy->enemyType == HumanThrowerEnemy || enemy->enemyType == ZombieThrower ||
                     enemy->enemyType == ZombieSelfDestruct);
}

/// The chest is what a person aims at, then the head, then whatever shows.
int Preference(const Collider& part) {
    return part.Name().starts_with("Chest") ? 0 : part.Name().starts_with("Head") ? 1 : 2;
}

bool IsOnScreen(Vec3 point) {
    const Vec3 viewport = Camera::Main()->WorldToViewport(point);
    return viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

bool IsInSightOfCamera(const Collider& part, const Ref<Component>& foe) {
    const Vec3 eye = CameraTransform()->Position();
    const Ray ray{eye, Normalized(MiddleOf(part) - eye)};
    const auto hit = Physics::CastRay(ray, sightMetres, LayerMask::Named({"Shootable", "StaticObstacle", "Ground"}));
    return hit && FoeOf(*hit->collider) == foe;
}

/// Degrees from the middle of the screen.
float AngleFromAim(Vec3 point) {
    return Angle(point - CameraTransform()->Position(), CameraTransform()->Forward());
}

/// Yaw to the right and pitch upwards, in degrees, from where the camera looks to the point.
Vec2 AimError(Vec3 point) {
    const Ref<Transform> camera = CameraTransform();
    const Vec3 wanted = ToEuler(LookRotation(point - camera->Position()));
    return {DeltaAngle(camera->Euler().y, wanted.y), DeltaAngle(wanted.x, camera->Euler().x)};
}

Vec3 WhereToLookFor(const Ref<Component>& foe) {
    if (const auto enemy = foe.As<EnemyCore>(); enemy && enemy->CenterTransform)
        return enemy->CenterTransform->Position();
    return foe->GetTransform()->Position() + axis::up;
}

/// The living foe of the zone nearest to the aim: every one that is out of sight has a marker at the screen's edge.
Ref<Component> NearestMarked() {
    Ref<Component> nearest;
    const auto consider = [&](const Ref<Component>& foe) {
        if (IsAlive(foe) && (!nearest || AngleFromAim(WhereToLookFor(foe)) < AngleFromAim(WhereToLookFor(nearest))))
            nearest = foe;
    };
    for (const Ref<EnemyCore>& enemy : Scenes::FindAll<EnemyCore>()) consider(enemy);
    if (SectorManager::CurrentZone()->isBossAvailable) {
        for (const Ref<BaseBoss>& boss : Scenes::FindAll<BaseBoss>()) consider(boss);
    }
    return nearest;
}

bool IsBossUp() {
    if (!SectorManager::CurrentZone()->isBossAvailable || PlayerEntity::instance->isBossIntroRunning) return false;
    return std::ranges::any_of(Scenes::FindAll<BaseBoss>(), [](const auto& boss) { return !boss->isDead; });
}

int Owned(ResourceType type) {
    return GameManager::Instance->resourceManager->AmountOf(type);
}

}  // namespace

HumanFightBot::HumanFightBot(Playthrough& game, const HumanFigures& figures)
    : Fighter(game),
      figures(figures),
      random(static_cast<std::uint64_t>(game.state.seed) * 0x9E3779B97F4A7C15u ^
             static_cast<std::uint64_t>(game.state.frames)),
      thumb(this->figures, random) {}

float HumanFightBot::Reaction() {
    return random.Float(figures.fastestReaction, figures.slowestReaction);
}

void HumanFightBot::Act() {
    if (const auto lit = ReachSpotlight()) {
        game.Wait(Reaction());
        if (const auto stillLit = ReachSpotlight()) finger.Tap(*stillLit);
        return;
    }
    if (PlayerEntity::instance && Camera::Main()) Look();
    WatchHealth();
    // Between zones it cannot shoot, but it goes on looking.
    if (!CanFight()) {
        healthLog.clear();
        lastTargetTime = Now();
        Lift();
        return game.Frame();
    }
    FeelHits();
    if (UseSupplies() || Duck() || Aim() || Search()) return;
    Lift();
    game.Frame();
}

void HumanFightBot::Look() {
    struct Sighting {
        Vec3 point;
        int preference;
    };
    std::vector<std::pair<Ref<Component>, Sighting>> seen;
    const Vec3 eye = CameraTransform()->Position();
    for (const Ref<Collider>& part : Physics::OverlapSphere(eye, sightMetres, LayerMask::Named({"Shootable"}))) {
        const Ref<Component> foe = FoeOf(*part);
        if (!foe || !IsOnScreen(MiddleOf(*part))) continue;
        const auto known = std::ranges::find(seen, foe, [](const auto& entry) { return entry.first; });
        if (known != seen.end() && known->second.preference <= Preference(*part)) continue;
        if (!IsInSightOfCamera(*part, foe)) continue;
        const Sighting sighting{MiddleOf(*part), Preference(*part)};
        if (known == seen.end()) {
            seen.emplace_back(foe, sighting);
        } else {
            known->second = sighting;
        }
    }
    for (const auto& [foe, sighting] : seen) {
        const auto known = std::ranges::find(threats, foe, &Threat::foe);
        if (known == threats.end()) {
            threats.push_back({foe, sighting.point, Now() + Reaction(), Now()});
        } else {
            known->seenAt = sighting.point;
            known->lastSeen = Now();
        }
    }
    std::erase_if(threats, [this](const Threat& threat) {
        const float memory = IsProjectile(threat.foe) ? projectileMemorySeconds : 3 * memorySeconds;
        return !IsAlive(threat.foe) || Now() > threat.lastSeen + memory;
    });
}

void HumanFightBot::FeelHits() {
    const float health = HealthPercentage();
    healthLog.emplace_back(Now(), health);
    std::erase_if(healthLog, [this](const auto& entry) { return entry.first < Now() - 1; });
    const float highest = std::ranges::max(healthLog | std::views::values);
    if (highest - health < heavyHitPercentage || !PlayerEntity::instance->avatarEntity->CanTakeCover()) return;
    healthLog.clear();
    if (Now() < duckUntil) return;
    duckFrom = Now() + Reaction();
    duckUntil = duckFrom + random.Float(shortestDuckSeconds, longestDuckSeconds);
}

bool HumanFightBot::UseSupplies() {
    const bool isLow = HealthPercentage() < medkitPercentage && Owned(ResourceType::MedkitConsumable) > 0;
    if (!isLow) {
        healAt.reset();
    } else if (!healAt) {
        healAt = Now() + Reaction();
    }
    if (healAt && Now() >= *healAt && ReachNamed("ConsumableBar/Medkit")) {
        healAt.reset();
        TapSupply("ConsumableBar/Medkit");
        return true;
    }

    const char* wanted = WantedSupply();
    if (!wanted || !ReachNamed(wanted)) {
        supplyAt.reset();
        return false;
    }
    if (!supplyAt) supplyAt = Now() + Reaction();
    if (Now() < *supplyAt) return false;
    supplyAt.reset();
    TapSupply(wanted);
    return true;
}

const char* HumanFightBot::WantedSupply() const {
    if (Now() < lastSupplyTime + supplyPauseSeconds || (!IsBossUp() && AnswerableEnemies() < crowd)) return nullptr;
    if (Owned(ResourceType::DroneConsumable) > 0 && !Scenes::Find<PlayerHelperDrone>()) return "ConsumableBar/Drone";
    if (Owned(ResourceType::GrenadeConsumable) > 0) return "ConsumableBar/Grenade";
    return nullptr;
}

void HumanFightBot::TapSupply(std::string_view path) {
    Lift();
    game.Wait(reachSupplySeconds);
    if (const auto button = ReachNamed(path)) finger.Tap(*button);
    lastSupplyTime = Now();
}

bool HumanFightBot::Duck() {
    const bool canHide = PlayerEntity::instance->avatarEntity->CanTakeCover();
    const Threat* marked = MarkedProjectile();
    const bool isDucking = (Now() >= duckFrom && Now() < duckUntil) ||
                           (canHide && marked && AngleFromAim(marked->seenAt) > shootsMarkedWithinDegrees);
    if (!isDucking) return false;
    Lift();
    game.Frame();
    return true;
}

bool HumanFightBot::Aim() {
    const Threat* aimed = MarkedProjectile();
    if (aimed && AngleFromAim(aimed->seenAt) > shootsMarkedWithinDegrees) aimed = nullptr;
    if (!aimed) aimed = Answerable(target);
    if (!aimed) {
        const Threat* best = nullptr;
        const auto effort = [](const Threat& threat) {
            return AngleFromAim(threat.seenAt) - (IsUrgent(threat.foe) ? 25.0f : 0.0f);
        };
        for (const Threat& threat : threats) {
            if (!IsProjectile(threat.foe) && Answerable(threat.foe) && (!best || effort(threat) < effort(*best)))
                best = &threat;
        }
        if (!best) return false;
        target = best->foe;
        targetSettledAt = Now() + random.Float(fewestSwitchSeconds, mostSwitchSeconds);
        aimed = best;
    }
    lastTargetTime = Now();
    if (!PutThumbDown()) return true;
    if (Now() < targetSettledAt) {
        Drag({});
        return true;
    }
    if (AngleFromAim(aimed->seenAt) < onTargetDegrees) burstLeft -= 1.0f / Playthrough::framesPerSecond;
    if (burstLeft <= 0 && !IsProjectile(aimed->foe)) {
        Lift();
        thumbDownAt = Now() + random.Float(shortestPauseSeconds, longestPauseSeconds);
        game.Frame();
        return true;
    }
    Drag(AimError(aimed->seenAt));
    return true;
}

bool HumanFightBot::Search() {
    // What it has seen, it waits for; what it has not, the markers at the screen's edge point to.
    const bool isWaiting = std::ranges::any_of(threats, [this](const Threat& threat) {
        return Now() < threat.answerableAt || Now() < threat.lastSeen + memorySeconds;
    });
    if (isWaiting || Now() < lastTargetTime + searchAfterSeconds) return false;
    const Ref<Component> marked = NearestMarked();
    if (!marked) return false;
    if (PutThumbDown()) Drag(AimError(WhereToLookFor(marked)));
    return true;
}

bool HumanFightBot::PutThumbDown() {
    if (Input::IsTouching() && GameManager::Instance->inputManager->isPointerDown) return true;
    if (Now() < thumbDownAt) {
        Lift();
        game.Frame();
        return false;
    }
    const Vec2 grip = restingPlace + Vec2(Gaussian(random), Gaussian(random)) * gripScatter;
    finger.Press(Trigger(grip));
    thumb.PutDown();
    burstLeft = random.Float(shortestBurstSeconds, longestBurstSeconds);
    return false;
}

void HumanFightBot::Lift() {
    finger.Release();
}

bool HumanFightBot::Drag(Vec2 error) {
    const Vec2 degrees = thumb.Step(error, 1.0f / Playthrough::framesPerSecond);
    const Vec2 next =
        Input::TouchPosition() + degrees / GameManager::Instance->inputManager->DegreesPerScreen() * Screen::Size();
    if (roomToDrag.Contains(next / Screen::Size())) {
        finger.MoveTo(next, 0);
        return true;
    }
    Lift();
    thumbDownAt = Now() + random.Float(shortestRegripSeconds, longestRegripSeconds);
    game.Frame();
    return false;
}

const HumanFightBot::Threat* HumanFightBot::Answerable(const Ref<Component>& foe) const {
    if (!foe) return nullptr;
    const auto known = std::ranges::find(threats, foe, &Threat::foe);
    if (known == threats.end() || Now() < known->answerableAt || Now() > known->lastSeen + memorySeconds)
        return nullptr;
    return &*known;
}

const HumanFightBot::Threat* HumanFightBot::MarkedProjectile() const {
    const Threat* nearest = nullptr;
    for (const Threat& threat : threats) {
        if (!IsProjectile(threat.foe) || Now() < threat.answerableAt) continue;
        if (!nearest || AngleFromAim(threat.seenAt) < AngleFromAim(nearest->seenAt)) nearest = &threat;
    }
    return nearest;
}

int HumanFightBot::AnswerableEnemies() const {
    return static_cast<int>(std::ranges::count_if(
        threats, [this](const Threat& threat) { return !IsProjectile(threat.foe) && Answerable(threat.foe); }));
}

}  // namespace duskline
