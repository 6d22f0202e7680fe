#pragma once

#include "engine/engine.h"

namespace duskline {

class Zone;

/// A run of zones, which are its descendants, played in order.
class Sector final : public Component {
public:
    Ref<Zone> GetCurrentZone() const { return ZoneList.at(currentZoneIndex); }
    bool IsSectorStart() const { return _isSectorStart; }

    /// Lists and numbers the zones that are switched on.
    void SetupZones();
    void OnSectorStart();
    void InitializeNextZone();
    /// The player has reached the current zone.
    void OnZoneStart();
    /// The current zone is cleared. Does nothing while the player is down; a revive calls it again.
    void OnZoneComplete();

    /// The parent of the loose pieces that enemies shed.
    Ref<Transform> enemyComponentHolder;
    /// The zones left behind are destroyed, and read as empty.
    std::vector<Ref<Zone>> ZoneList;
    int currentZoneIndex = 0;
    bool IsSectorComplete = false;

private:
    void Describe(Fields& fields) override;
    void OnLoaded() override { SetupZones(); }

    bool _isSectorStart = false;
};

}  // namespace duskline
