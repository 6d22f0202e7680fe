/*
 * Lays out two arcs of slots in front of a zone's player cover, one to strike from and one to wait
 * in, and hands them out to enemies. Zone sets myZone while loading, and InIt builds both arcs
 * once that zone is initialised. A slot is taken by writing the enemy into usedBy, and is freed
 * when the enemy lets go of it, dies or, for a waiting slot, moves up to an attack slot.
 */
#include "core/zones/player_hit_position_controller.h"

#include "core/game_flow_manager.h"
#include "core/zones/cover_entity.h"
#include "core/zones/zone.h"
#include "enemies/enemy_core.h"
#include "toolkit/foundations/lists.h"

namespace duskline {

REGISTER_COMPONENT(PlayerHitPositionController);

namespace {

// Both arcs lie mostly to the right, where the camera looks past the player's shoulder.
constexpr float attackMinAngle = 0;
constexpr float attackMaxAngle = 41;
constexpr float waitingMinAngle = -10;
constexpr float waitingMaxAngle = 37;

Ref<Transform> TakeAnyFree(std::vector<PlayerHitPosition>& slots, Ref<EnemyCore> enemy) {
    // OnEnemyDeath releases what an enemy holds, so a slot claimed after that would stay taken.
    if (enemy->isDead) return nullptr;
    std::vector<PlayerHitPosition*> free;
    for (PlayerHitPosition& slot : slots) {
        if (!slot.usedBy) free.push_back(&slot);
    }
    PlayerHitPosition* slot = GetRandom(free);
    if (!slot) return nullptr;
    slot->usedBy = enemy;
    return slot->transform;
}

void Release(std::vector<PlayerHitPosition>& slots, Ref<EnemyCore> enemy) {
    for (PlayerHitPosition& slot : slots) {
        if (slot.usedBy == enemy) slot.usedBy = nullptr;
    }
}

}  // namespace

void PlayerHitPositionSetupInfo::Describe(Fields& fields) {
    fields.Required("enemyCount", enemyCount);
    fields.Required("distanceInFront", distanceInFront);
    fields.Expect(enemyCount > 0, "enemyCount", "an arc needs a slot");
}

void PlayerHitPositionController::Describe(Fields& fields) {
    fields.Required("hitPositionInfo", hitPositionInfo);
    fields.Required("waitingPositionInfo", waitingPositionInfo);
}

void PlayerHitPositionController::OnStart() {
    GameFlowManager::OnZoneInitializeEvent.Subscribe(this, &PlayerHitPositionController::InIt);
    GameFlowManager::OnEnemyDeathEvent.Subscribe(this, &PlayerHitPositionController::OnEnemyDeath);
}

void PlayerHitPositionController::InIt(Ref<Zone> zone) {
    if (zone != myZone) return;
    // LayOut reads playerCoverTransform, so it is set before the arcs are built.
    playerCoverTransform = zone->PlayerCover->GetTransform();
    hitPositions = LayOut(hitPositionInfo, attackMinAngle, attackMaxAngle, "HitPosition ");
    waitingHitPositions = LayOut(waitingPositionInfo, waitingMinAngle, waitingMaxAngle, "HitWaitPosition ");
}

std::vector<PlayerHitPosition> PlayerHitPositionController::LayOut(const PlayerHitPositionSetupInfo& arc,
                                                                   float minAngle, float maxAngle,
                                                                   std::string_view name) const {
    const Ref<CoverEntity> cover = myZone->PlayerCover;
    // Around high cover the arc is measured from UncoverPoint, otherwise from the cover's own
    // transform.
    const Ref<Transform> origin = cover->coverType == CoverType::High ? cover->UncoverPoint : playerCoverTransform;
    // The slots spread evenly with one on each end: three waiting slots from -10 to 37 give a step
    // of 23.5 and stand at -10, 13.5 and 37 degrees. A single slot has step 0 and stands at
    // minAngle, which also avoids dividing by zero.
    const float step = arc.enemyCount > 1 ? (maxAngle - minAngle) / (arc.enemyCount - 1) : 0;
    std::vector<PlayerHitPosition> slots;
    for (int i = 0; i < arc.enemyCount; ++i) {
        const Vec3 direction = AngleAxis(minAngle + step * i, axis::up) * origin->Forward();
        const auto slot =
            SceneObject::Create(Format("{}{}", name, i), myZone->playerHitPositionsHolder->GetTransform());
        // Looking along the reversed direction turns the slot back to the arc's origin.
        slot->GetTransform()->SetPose(origin->Position() + direction * arc.distanceInFront, LookRotation(-direction));
        slots.push_back({slot->GetTransform(), nullptr});
    }
    return slots;
}

void PlayerHitPositionController::OnEnemyDeath(Ref<EnemyCore> enemy, Ref<Zone> zone) {
    if (zone != myZone) return;
    ReleaseWaitingAttackPos(enemy);
    ReleasePlayerHitPos(enemy);
}

Ref<Transform> PlayerHitPositionController::GetPlayerAttackPos(Ref<EnemyCore> enemy) {
    const Ref<Transform> slot = TakeAnyFree(hitPositions, enemy);
    // The waiting slot is given up only once an attack slot is won, so an enemy that is refused
    // keeps its place in the queue.
    if (slot) ReleaseWaitingAttackPos(enemy);
    return slot;
}

Ref<Transform> PlayerHitPositionController::GetWaitingAttackPos(Ref<EnemyCore> enemy) {
    return TakeAnyFree(waitingHitPositions, enemy);
}

void PlayerHitPositionController::ReleasePlayerHitPos(Ref<EnemyCore> enemy) {
    Release(hitPositions, enemy);
}

void PlayerHitPositionController::ReleaseWaitingAttackPos(Ref<EnemyCore> enemy) {
    Release(waitingHitPositions, enemy);
}

bool PlayerHitPositionController::IsPlayerAttackPositionFree() const {
    return std::ranges::any_of(hitPositions, [](const PlayerHitPosition& slot) { return !slot.usedBy; });
}

Quat PlayerHitPositionController::GetRandomWaitingPositionRotation() const {
    return GetRandom(waitingHitPositions).transform->Rotation();
}

Ref<Transform> PlayerHitPositionController::GetPlayerAttackPosByForce(Ref<EnemyCore> enemy) {
    if (enemy->isDead) return nullptr;
    if (flag < hitPositions.size()) return hitPositions[flag++].transform;
    flag = 0;
    return hitPositions.at(0).transform;
}

Ref<Transform> PlayerHitPositionController::GetPlayerMiddleAttackPos() const {
    // The division rounds down: of five slots it gives index 2, the exact middle, and of four also
    // 2, the one just right of the middle. It throws if no arc has been laid out yet.
    return hitPositions.at(hitPositions.size() / 2).transform;
}

}  // namespace duskline
