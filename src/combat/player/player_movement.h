#pragma once

#include "engine/engine.h"

namespace duskline {

class AvatarEntity;
class CoverEntity;
class Sector;
class Zone;

/// Runs the player on rails from the cover of one zone to the next, and tells the level how near they are.
class PlayerMovement final : public Component {
public:
    void MoveToZone(Ref<Zone> zone);
    /// Crouches across to another cover.
    void SwitchCover(Ref<CoverEntity> cover);

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnSectorStart(Ref<Sector> sector);
    void OnZoneComplete();
    Routine LeaveAfterReload();
    Routine SetOff();
    void Run();
    /// Whether the last metres are walked, with the gun up and no cover to take.
    bool ShouldWalkToZonePoint() const;
    void OnDistance(float metresLeft);
    void WalkIn(float metresLeft);
    void OnArrive();

    Ref<AvatarEntity> avatarEntity;
    Ref<Sector> currentSector;
    Ref<Zone> currentZone;
    Ref<CoverEntity> previousCoverEntity;
    Ref<CoverEntity> currentCoverEntity;
    // Each happens once a run.
    bool isInsideWalkingDistance = false;
    bool isCloseToZoneEventCalled = false;
    bool isSwitchedToCloseToCoverCam = false;
};

}  // namespace duskline
