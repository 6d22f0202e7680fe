#pragma once

#include "engine/engine.h"

namespace duskline {

class Barrel;

/// Beside a Zone: lets the layout tool arrange its enemy covers.
class DynamicZone final : public Component {
public:
    /// Spreads that many covers, or all it has, and sometimes a barrel, in a row that faces the player's cover.
    void SetupEnemy(int coverCount);

private:
    void Describe(Fields& fields) override;

    std::vector<Ref<Barrel>> barrels;
    /// Ranges, in metres.
    Vec2 enemyCoverDistance{9, 12};
    Vec2 enemyCoverSpacing{1.5f, 2.5f};
};

}  // namespace duskline
