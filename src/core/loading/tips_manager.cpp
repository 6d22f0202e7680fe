/*
 * Drops the tips that do not suit the level's number or type, then prefers one that starts exactly
 * at this level over a random pick.
 */
#include "core/loading/tips_manager.h"

#include "toolkit/foundations/lists.h"

namespace duskline {

REGISTER_COMPONENT(TipsManager);

void TipInfo::Describe(Fields& fields) {
    fields.Optional("LevelType", levelType);
    fields.Optional("AvailableLevelNo", AvailableLevelNo);
    fields.Required("Tip", Tip);
}

std::string TipsManager::GetTipText(int currentLevelNo, LevelType levelType) const {
    // The argument counts from 0 but the tips count from 1: 4 becomes level 5, which drops tips
    // from 6 up.
    const int levelNumber = currentLevelNo + 1;
    std::vector<TipInfo> candidates = tipInfos;
    std::erase_if(candidates, [&](const TipInfo& tip) {
        return tip.AvailableLevelNo > levelNumber || (tip.levelType != LevelType::None && tip.levelType != levelType);
    });
    if (candidates.empty()) return {};
    const TipInfo* fresh =
        FindFirst(candidates, [&](const TipInfo& tip) { return tip.AvailableLevelNo == levelNumber; });
    return "TIP - " + (fresh ? fresh->Tip : GetRandom(candidates).Tip);
}

}  // namespace duskline
