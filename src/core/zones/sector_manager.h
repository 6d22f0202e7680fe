#pragma once

#include "engine/engine.h"

namespace duskline {

class Sector;
class Zone;
struct SectorData;

/// Walks a level's sectors, which are its descendants, in order.
class SectorManager final : public Component {
public:
    static inline Ref<SectorManager> Instance;

    /// The current sector's current zone; empty outside a level.
    static Ref<Zone> CurrentZone();

    Ref<Sector> GetCurrentSector() const { return allSectors.at(currentSectorIndex); }
    bool IsCurrentSectorStart() const;
    void StartSector();
    /// Starts the next sector, or wins the level after the last.
    void SectorComplete();

    /// Sums up who appears in this level, which has that index in the level list.
    SectorData CreateSectorData(int level) const;

    std::vector<Ref<Sector>> allSectors;
    int currentSectorIndex = 0;

private:
    void OnLoaded() override;
    void OnCreate() override;
    void OnStart() override;
    void OnPlayerReachZone();
    /// Builds, while the level loads, the ground of the player's walk from the start through each zone's cover.
    void PrepareWalks() const;
};

}  // namespace duskline
