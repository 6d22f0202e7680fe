#pragma once

#include "engine/engine.h"

namespace duskline {

class DynamicZone;
class Sector;

/// A design aid that lays a sector out at random, from prepared zones. No level uses it in play.
class DynamicLevelManager final : public Component {
public:
    /// Uses two to four of the zones, one behind the other with a sideways wander.
    void Setup();

private:
    void Describe(Fields& fields) override;

    Ref<Sector> sector;
    std::vector<Ref<DynamicZone>> zones;
    // Metres: to the first zone, between two, and the largest sideways step.
    float zoneStartPosition = 0;
    float zoneSpace = 10;
    float zoneOffsetPosition = 10;
};

}  // namespace duskline
