#include "check-content/content_rule.h"
#include "economy/resources/inventory_manager.h"
#include "engine/content/content_files.h"

namespace duskline {
namespace {

// A won level pays at least what losing it can, in every kind: else a newcomer is paid more for failing.

using Amounts = std::map<ResourceType, int>;

/// The least that a win's list pays of each kind.
Amounts Least(const std::vector<ChestBoxResource>& entries) {
    Amounts least;
    for (const ChestBoxResource& entry : entries) {
        least[entry.resourceType] += entry.IsGear() ? 1 : entry.showAmount ? entry.amount : entry.range.min;
    }
    return least;
}

/// The most that a defeat pays of each kind, with the kills that earn all of it; gold bars only from their level.
Amounts Most(const std::vector<ChestBoxResource>& entries, bool withGold) {
    Amounts most;
    for (const ChestBoxResource& entry : entries) {
        if (entry.resourceType == ResourceType::GoldBar && !withGold) continue;
        const int amount = entry.showAmount ? entry.amount : entry.range.max;
        if (amount > 0) most[entry.resourceType] += amount;
    }
    return most;
}

void Compare(const Amounts& win, const Amounts& loss, const std::string& which, const SourceLine& where) {
    for (const auto& [type, lost] : loss) {
        const auto found = win.find(type);
        const int won = found == win.end() ? 0 : found->second;
        if (won < lost) {
            where.ReportFault(
                Format("{} pays {} {} for a win, but a defeat can pay {}", which, won, EnumName(type), lost));
        }
    }
}

void CheckRewards(const InventoryManager& inventory) {
    // Several scenes hold the same table.
    static std::set<std::string> checked;
    if (!inventory.RewardTable() || !checked.insert(inventory.RewardTable().Name()).second) return;
    const LevelRewardTable& table = *inventory.RewardTable();
    const std::string file = "data/" + inventory.RewardTable().Name() + ".yaml";
    const auto defeat = table.EntriesFor(LevelMode::None);

    for (std::size_t i = 0; i < table.rewardDataList.size(); ++i) {
        const RewardData& row = table.rewardDataList[i];
        if (row.levelMode == LevelMode::None) continue;
        // The campaign goes on past every level, so a mode's list meets defeats that pay gold bars too.
        Compare(Least(row.resources), Most(defeat, true), Format("a level of mode {}", EnumName(row.levelMode)),
                LineOf(file, "rewardDataList", i));
    }
    for (std::size_t i = 0; i < table.tutorialRewardData.size(); ++i) {
        const TutorialRewardData& row = table.tutorialRewardData[i];
        // Its row counts the levels played with the win; a defeat of the same level counts one fewer.
        const bool defeatPaysGold = row.level - 1 >= table.randomRewardUnlockLevel;
        Compare(Least(row.resources), Most(defeat, defeatPaysGold), Format("level {}", row.level),
                LineOf(file, "tutorialRewardData", i));
    }
}

const ContentRule winsPayAtLeastDefeats = ForEach<InventoryManager>(CheckRewards);

}  // namespace
}  // namespace duskline
