#pragma once

#include "enemies/soldiers/gun_soldier.h"

namespace duskline {

/// A rifleman who fires one magazine from his cover when the turn queue lets him, then reloads and queues again.
class TurnTakingSoldier : public GunSoldier {
protected:
    void OnCreate() override;
    void SetAimTarget() override;
    void OnMagazineEmpty() override;

    virtual void GetReadyForAttack() = 0;
    /// Seconds from the end of a reload until he gets ready again.
    virtual float RestAfterReload() const = 0;

    void JoinQueue();
    /// Comes out of his cover, ducking behind a high one first, and then calls back.
    void StandUp(Callback<> onStanding);
    /// Calls back at once in a zone that has started; otherwise looks again every second.
    void WhenZoneStarts(Callback<> action);

    /// Seconds between two shots.
    float _fireDelay = 0;
    /// Seconds from the last round until he stops and reloads.
    float _shootingDelay = 0;
    bool isReadyToAttack = false;
    /// From the start of a burst until the reload.
    bool isAttacking = false;

private:
    void OnFire() { ActivateShootingBar(_fireDelay); }
    void StopShooting();
    void OnReloadComplete();
};

}  // namespace duskline
