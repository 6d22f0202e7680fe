#pragma once

#include "engine/engine.h"

namespace duskline {

class AvatarEntity;
class BaseEnemy;

/// The hatch of a tank. Its rider fires a magazine and ducks to reload; when he dies, another takes his place.
/// No wave sends him, so he counts towards none.
class TankRiderSeat final : public Component {
public:
    /// Brings up the first rider.
    void Open();
    /// Kills the rider, and sends no more.
    void Close();
    /// Kills the rider if he lives; while the seat is open, another follows.
    void KillTopEnemyByForce();
    Ref<BaseEnemy> Rider() const { return _currentEnemy; }

private:
    void Describe(Fields& fields) override;

    Routine KeepManned();
    void SpawnEnemy();
    bool IsManned() const;
    AvatarEntity& Avatar() const;
    void StartAiming();
    void StartShooting();
    void OnShoot();
    void StopShooting();
    void OnReloadComplete();

    Asset<Template> rider;
    Ref<BaseEnemy> _currentEnemy;
};

}  // namespace duskline
