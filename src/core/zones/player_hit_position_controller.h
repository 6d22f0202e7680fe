#pragma once

#include "engine/engine.h"

namespace duskline {

class EnemyCore;
class Zone;

/// One arc of slots.
struct PlayerHitPositionSetupInfo {
    int enemyCount = 1;
    /// Metres from the player.
    float distanceInFront = 1;

    void Describe(Fields& fields);
};

/// A place to stand, facing the player.
struct PlayerHitPosition {
    Ref<Transform> transform;
    /// Empty while the slot is free.
    Ref<EnemyCore> usedBy;
};

/// The slots in front of a zone's player cover from which enemies strike, and those behind where they queue.
class PlayerHitPositionController final : public Component {
public:
    /// Takes a random free slot; empty when there is none, or the enemy is dead.
    Ref<Transform> GetPlayerAttackPos(Ref<EnemyCore> enemy);
    Ref<Transform> GetWaitingAttackPos(Ref<EnemyCore> enemy);
    void ReleasePlayerHitPos(Ref<EnemyCore> enemy);
    void ReleaseWaitingAttackPos(Ref<EnemyCore> enemy);
    bool IsPlayerAttackPositionFree() const;

    // These neither look at who holds a slot nor take it.
    Quat GetRandomWaitingPositionRotation() const;
    /// The attack slots by turn; empty for a dead enemy.
    Ref<Transform> GetPlayerAttackPosByForce(Ref<EnemyCore> enemy);
    Ref<Transform> GetPlayerMiddleAttackPos() const;

    Ref<Transform> playerCoverTransform;
    Ref<Zone> myZone;
    std::vector<PlayerHitPosition> hitPositions;
    std::vector<PlayerHitPosition> waitingHitPositions;

private:
    void Describe(Fields& fields) override;
    void OnStart() override;

    void InIt(Ref<Zone> zone);
    void OnEnemyDeath(Ref<EnemyCore> enemy, Ref<Zone> zone);
    /// The angles are degrees to the right of where the cover faces.
    std::vector<PlayerHitPosition> LayOut(const PlayerHitPositionSetupInfo& arc, float minAngle, float maxAngle,
                                          std::string_view name) const;

    PlayerHitPositionSetupInfo hitPositionInfo;
    PlayerHitPositionSetupInfo waitingPositionInfo;
    std::size_t flag = 0;
};

}  // namespace duskline
