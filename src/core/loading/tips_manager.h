#pragma once

#include "core/progression/level_type.h"
#include "engine/engine.h"

namespace duskline {

struct TipInfo {
    /// `None` suits any level.
    LevelType levelType = LevelType::None;
    /// The level number, from 1, at which it first shows.
    int AvailableLevelNo = 1;
    std::string Tip;

    void Describe(Fields& fields);
};

/// Picks the hint that is shown while a level loads.
class TipsManager final : public Component {
public:
    /// For a level count: the tip that is new at this level, else a random one that suits it, else nothing.
    std::string GetTipText(int currentLevelNo, LevelType levelType) const;

private:
    void Describe(Fields& fields) override { fields.Required("tipInfos", tipInfos); }

    std::vector<TipInfo> tipInfos;
};

}  // namespace duskline
