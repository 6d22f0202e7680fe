/*
 * Turns the listed chest definitions into claimed chests and rolled rewards. On loading, the list
 * is checked against the indexes and amounts the code below counts on. A claim stores just the
 * chest's index in the preferences, and the chest is looked up again when it is asked for. Rolls
 * come from chestBoxRewardManager and pass through the first-time check, which shares one saved
 * list of known kinds. Rolling grants nothing: the rewards reach the inventory in OpenChestBox.
 */
#include "economy/chests/chest_system.h"

#include "core/game_manager.h"
#include "core/progression/level_progression_manager.h"
#include "economy/chests/chest_box_reward_manager.h"
#include "economy/resources/inventory_manager.h"
#include "toolkit/bridge/studio_helper.h"
#include "toolkit/foundations/lists.h"

namespace duskline {
namespace {

// Both keys name data on the player's device, so renaming one loses the claimed chest or the list
// of known kinds.
constexpr char NewClaimedChestDataKey[] = "NewClaimedChestData";
constexpr char firstTimeResourceKey[] = "firstTimeResourceSave";
constexpr int mostAchievementRewards = 4;
/// The chest-open screen and its tutorial are laid out for this many cards.
constexpr int fullChestRewards = 5;

// Takes out the first match for each entry of types, not all matches: with three Money records and
// Money listed once, two stay. A kind that was not rolled is skipped.
void RemoveOneOfEach(ResourceList& rewards, const std::vector<ResourceType>& types) {
    for (const ResourceType type : types) {
        const auto first = std::ranges::find(rewards, type, [](const auto& reward) { return reward->resourceType; });
        if (first != rewards.end()) rewards.erase(first);
    }
}

// The lower bound of a level's loot; GetLootResourceInfos puts the upper bound two above it.
int LeastLootOf(LevelMode mode) {
    if (mode == LevelMode::BossLevel) return 4;
    return mode == LevelMode::LastLevel ? 3 : 2;
}

}  // namespace

REGISTER_COMPONENT(ChestSystem);

void ChestSystem::Describe(Fields& fields) {
    fields.Optional("chestSlotUnlockLevel", chestSlotUnlockLevel);
    fields.Required("chestBoxRewardManager", chestBoxRewardManager);
    fields.Required("ChestDatas", ChestDatas);
}

void ChestSystem::OnLoaded() {
    // Both checks dereference the reward manager and each listed chest, so they run only when
    // neither the manager nor an entry is empty.
    if (!chestBoxRewardManager || Contains(ChestDatas, Asset<ChestData>())) return;
    CheckChestList();
    CheckEarlyChests();
}

void ChestSystem::CheckChestList() const {
    using namespace chest_index;
    for (const int index : {loot, small, medium, large, firstLobbyChest, achievementPool, adDeal}) {
        if (!GetChestData(index)) ReportFault(Format("there is no chest {}", index));
    }
    for (const Asset<ChestData>& chest : ChestDatas) {
        // GetChestData returns the first chest with an index, so the second of two chests sharing
        // one gets the other back and is reported.
        if (GetChestData(chest->ChestIndex) != chest)
            ReportFault(Format("two chests have the index {}", chest->ChestIndex));
        const bool needsMoney = Contains(std::array{loot, large, achievementPool, adDeal}, chest->ChestIndex);
        // The overload of GetRewardInfos with exclusions fills up with money drawn from this
        // range, so a maximum of 0 would leave it only empty amounts to add.
        if (needsMoney && chest->GetChestBoxResource(ResourceType::Money).range.max <= 0) {
            ReportFault(Format("chest {} needs a range of money", chest->ChestIndex));
        }
    }
    if (!FindFirst(ChestDatas, [](const auto& chest) { return chest->resourceLimit >= fullChestRewards; })) {
        ReportFault("no chest gives five rewards");
    }
}

void ChestSystem::CheckEarlyChests() const {
    for (const TutorialChestData& scripted : chestBoxRewardManager->ScriptedChests()) {
        if (!scripted.chestData) continue;
        if (!Contains(ChestDatas, scripted.chestData))
            ReportFault(Format("the scripted chest of level {} is not listed", scripted.level));
        // The chest of a level is waiting when the next level is reached, hence the + 1. With
        // slots from level 9, scripted chests up to level 7 must open at once, while the one of
        // level 8 may take time.
        if (scripted.level + 1 < chestSlotUnlockLevel && scripted.chestData->GetUnlockTimeInSeconds() > 0) {
            ReportFault(Format("the chest of level {} takes time, but there are no slots yet", scripted.level));
        }
    }
    if (chestBoxRewardManager->ScriptedChests().empty()) return;
    for (int level = chestBoxRewardManager->ChestBoxUnlockLevel(); level + 1 < chestSlotUnlockLevel; ++level) {
        // A level counts here when its chapter differs from that of the level before. Such a level
        // needs a scripted chest while the slots are still closed, and CheckEarlyChests has
        // already tested the time of the scripted ones above.
        const bool closesChapter = ChapterOf(level) != ChapterOf(level - 1);
        if (closesChapter && !chestBoxRewardManager->GetTutorialChestData(level)) {
            ReportFault(
                Format("level {} gives a timed chest before the slots open; script one that takes no time", level));
        }
    }
}

void ChestSystem::OnStart() {
    StudioHelper::OnChestTimeDataLoad.Subscribe(this, &ChestSystem::OnChestTimeDataLoad);
    // The stored list replaces the built-in one. It still holds Money and GoldBar, because the
    // whole list is saved and kinds are only ever added to it.
    if (auto stored = Records::Load<std::vector<ResourceType>>(firstTimeResourceKey)) firstTimeResourceTypes = *stored;
}

// Overwrites the unlock time in the chest definitions themselves, so code that reads them later
// sees the remote value. Chests of other kinds keep the time they were loaded with.
void ChestSystem::OnChestTimeDataLoad(const ChestTime& chestTime) {
    remoteChestTime = chestTime;
    for (const Asset<ChestData>& chest : ChestDatas) {
        if (chest->m_ChestBoxType == ChestBoxType::SMALL) chest->SetUnlockTime(chestTime.smallChestBoxTime);
        if (chest->m_ChestBoxType == ChestBoxType::MEDIUM) chest->SetUnlockTime(chestTime.mediumChestBoxTime);
        if (chest->m_ChestBoxType == ChestBoxType::LARGE) chest->SetUnlockTime(chestTime.largeChestBoxTime);
    }
}

Asset<ChestData> ChestSystem::GetChestData(int chestIndex) const {
    const auto* chest =
        FindFirst(ChestDatas, [chestIndex](const auto& data) { return data->ChestIndex == chestIndex; });
    return chest ? *chest : nullptr;
}

int ChestSystem::GetChestIndex(ChestBoxType type) {
    if (type == ChestBoxType::SMALL) return chest_index::small;
    return type == ChestBoxType::MEDIUM ? chest_index::medium : chest_index::large;
}

Asset<ChestData> ChestSystem::GetNewClaimedChestBox() const {
    // Without a stored claim the lookup uses chest_index::none, which gives an empty result as
    // long as no chest carries that index.
    return GetChestData(Preferences::GetInt(NewClaimedChestDataKey, chest_index::none));
}

Asset<ChestData> ChestSystem::Claim(Asset<ChestData> chest) {
    // An empty chest stores nothing, so a failed lookup leaves an earlier claim in place.
    if (chest) Preferences::SetInt(NewClaimedChestDataKey, chest->ChestIndex);
    return chest;
}

void ChestSystem::ClearClaimedChest() {
    Preferences::Delete(NewClaimedChestDataKey);
}

Asset<ChestData> ChestSystem::GetChestBoxInstantly(int chestIndex) {
    return Claim(GetChestData(chestIndex));
}

Asset<ChestData> ChestSystem::GetLevelCompleteChestBox(bool isNormalLevelActive) {
    const int count = LevelProgressionManager::IncrementalCurrentLevel();
    if (count < chestBoxRewardManager->ChestBoxUnlockLevel()) return nullptr;
    // A scripted chest goes before the regular choice and is claimed as it is, without a lookup by
    // index.
    if (const auto scripted = chestBoxRewardManager->GetTutorialChestData(count)) return Claim(scripted);
    return GetChestBoxInstantly(chestBoxRewardManager->GetLevelCompleteChestBoxIndex(isNormalLevelActive));
}

// Changes the records in place and returns the same ones. Kinds are remembered at the roll, not at
// the opening, so rolling a chest a second time no longer marks them as new.
ResourceList ChestSystem::CheckFirstTimeResourceInfos(ResourceList records) {
    const std::size_t known = firstTimeResourceTypes.size();
    for (const ResourceInfoPtr& record : records) {
        record->firstTime = !Contains(firstTimeResourceTypes, record->resourceType);
        // Adding the kind at once means that of two records of one new kind in the same roll, only
        // the first is marked.
        if (record->firstTime) firstTimeResourceTypes.push_back(record->resourceType);
    }
    if (firstTimeResourceTypes.size() > known) Records::Save(firstTimeResourceKey, firstTimeResourceTypes);
    return records;
}

ResourceList ChestSystem::GetRewardInfos(const ChestData& chest) {
    return CheckFirstTimeResourceInfos(chestBoxRewardManager->GetRewardInfos(chest));
}

ResourceList ChestSystem::GetRewardInfos(const ChestData& chest, const std::vector<ResourceType>& typesToExclude) {
    ResourceList rewards = GetRewardInfos(chest);
    RemoveOneOfEach(rewards, typesToExclude);
    const int mostMoney = chest.GetChestBoxResource(ResourceType::Money).range.max;
    // Topping up comes after the removal, so it also fills the places of the excluded records.
    // With a maximum of 100, each added record draws between 33 and 100. A roll that is already at
    // the limit gets nothing more.
    while (std::ssize(rewards) < chest.resourceLimit) {
        rewards.push_back(GameManager::Instance->inventoryManager->GetResourceInfo(
            ResourceType::Money, Random::Int(mostMoney / 3, mostMoney)));
    }
    return rewards;
}

ResourceList ChestSystem::GetRandomRewardInfos(int chestIndex, int count,
                                               const std::vector<ResourceType>& typesToExclude) {
    // The index must belong to a listed chest, since the result is dereferenced straight away.
    ResourceList pool = GetRewardInfos(*GetChestData(chestIndex));
    RemoveOneOfEach(pool, typesToExclude);
    ResourceList picks;
    // The pool does not shrink, so a single record left in it can fill all the picks. Each pick is
    // a copy, so changing one does not change its repeats.
    while (!pool.empty() && std::ssize(picks) < count)
        picks.push_back(std::make_shared<ResourceInfo>(*GetRandom(pool)));
    return picks;
}

std::vector<ChestBoxResource> ChestSystem::GetAchievementRewards(int count) const {
    const Asset<ChestData> pool = GetChestData(chest_index::achievementPool);
    if (!pool) return {};
    std::vector<ResourceType> wanted = GameManager::Instance->inventoryManager->GetActiveResourceTypes();
    std::vector<ChestBoxResource> entries;
    for (const ChestBoxResource& entry : GetShuffle(pool->chestBoxResources)) {
        // Erasing the kind from wanted does two jobs: it succeeds only for an active kind, and
        // only once, so a second entry of that kind is dropped. The shuffled walk leaves it to
        // chance which of the two is kept.
        if (std::erase(wanted, entry.resourceType) > 0) entries.push_back(entry);
    }
    Shuffle(entries);
    // Asking for 6 with 3 entries gives min(6, 4) = 4, clamped to 3. A negative count gives none,
    // and the list never grows by blank entries.
    entries.resize(std::clamp<int>(std::min(count, mostAchievementRewards), 0, entries.size()));
    return entries;
}

void ChestSystem::OpenChestBox(Asset<ChestData> chest, const ResourceList& rewards) {
    GameManager::Instance->inventoryManager->AddResources(rewards);
    OnChestBoxOpenEvent.Raise(chest, rewards);
}

LevelLoot ChestSystem::GetLootRewardResourceInfos() {
    const int level = LevelProgressionManager::LevelNumber();
    if (level < chestBoxRewardManager->LootUnlockLevel()) return {};
    const auto scripted = chestBoxRewardManager->TutorialLootResources(level);
    if (!scripted) return {GetLootResourceInfos()};
    // Scripted loot does not pass through GetRewardInfos, so its first-time marks are set here.
    return {CheckFirstTimeResourceInfos(chestBoxRewardManager->GetResourceInfoByChestBoxResources(*scripted)), true};
}

ResourceList ChestSystem::GetLootResourceInfos() {
    const Asset<ChestData> definition = GetChestData(chest_index::loot);
    if (!definition) return {};
    const int least = LeastLootOf(GameManager::Instance->levelProgressionManager->GetCurrentLevelMode());
    // Works on a copy, because the limit drawn for this level must not end up in the shared
    // definition. A boss level draws from the range 4 to 6.
    ChestData chest = *definition;
    chest.resourceLimit = IntRange{least, least + 2}.Draw();

    ResourceList loot = GetRewardInfos(chest);
    std::set<ResourceType> seen;
    // Keeps the first record of each kind, which is also the one that carries the first-time mark.
    // The result can therefore be shorter than the limit drawn.
    std::erase_if(loot, [&seen](const ResourceInfoPtr& reward) { return !seen.insert(reward->resourceType).second; });
    return loot;
}

}  // namespace duskline
