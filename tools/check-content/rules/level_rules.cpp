/*
 * Gathers a summary of enemies and bosses from the level scenes, then holds the level lists in the
 * data folder against it. The scene pass reports faults of layout and fills a shared map by scene
 * name; the list pass looks levels up in that map, so it must run after the last scene is stored.
 * A level's number is its position plus one, and a wrong or absent row of enemies is reported
 * along with the line expected there.
 */
#include "check-content/content_rule.h"
#include "core/level/in_game_achievement_tracker.h"
#include "core/level/level_manager.h"
#include "core/progression/level_enemy_lists.h"
#include "core/progression/level_progression_data.h"
#include "core/zones/sector.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "enemies/bosses/base_boss.h"
#include "engagement/tutorials/medkit_use_in_game_tutorial.h"
#include "engagement/tutorials/switch_heavy_gun_in_game_tutorial.h"

namespace duskline {
namespace {

/// Every scene by its name, with a summary if it is a level.
std::map<std::string, std::optional<SectorData>> scenes;

void CheckBoss(const Zone& zone, const std::vector<Ref<Zone>>& levelZones) {
    if (levelZones.back() != &zone) zone.ReportFault("a boss zone must be its level's last");
    if (zone.FindBoss()->bossType == BossType::Summoner && levelZones.size() > 1) {
        zone.ReportFault("the summoner's zone must be its level's only one");
    }
}

void CheckOrder(const SectorManager& level) {
    // The zones of all sectors in one row, in sector order, so a boss zone has to be the last of
    // the whole level and not just of its own sector.
    std::vector<Ref<Zone>> zones;
    for (const Ref<Sector>& sector : level.allSectors) {
        if (sector->ZoneList.empty()) sector->ReportFault("has no zone");
        zones.insert(zones.end(), sector->ZoneList.begin(), sector->ZoneList.end());
    }
    if (level.allSectors.empty()) level.ReportFault("has no sector");
    for (const Ref<Zone>& zone : zones) {
        if (zone->isBossAvailable) CheckBoss(*zone, zones);
    }
}

template <class T>
void RequireInLevel(const SectorManager& level, Ref<SceneObject> root, std::string_view name) {
    if (!root->GetInChildren<T>(Search::IncludeInactive)) level.ReportFault(Format("the level has no {}", name));
}

void CheckScene(const std::string& name, Ref<SceneObject> root) {
    if (!name.starts_with("scenes/")) return;
    // The entry is made before the search for a level, so a scene without one stays in the map
    // with no summary. That lets CheckListedLevel accept it as an environment but refuse it as a
    // level. The key is the last part of the path: "scenes/a/B" is stored as "B".
    std::optional<SectorData>& summary = scenes[Split(name, '/').back()];
    const Ref<SectorManager> level = root->GetInChildren<SectorManager>(Search::IncludeInactive);
    if (!level) return;
    CheckOrder(*level);
    RequireInLevel<LevelManager>(*level, root, "LevelManager");
    RequireInLevel<InGameAchievementTracker>(*level, root, "InGameAchievementTracker");
    RequireInLevel<MedkitUseInGameTutorial>(*level, root, "MedkitUseInGameTutorial");
    if (root->GetInChildren<SwitchHeavyGunInGameTutorial>(Search::IncludeInactive)) {
        level->ReportFault("the level teaches the heavy gun, but there is none to switch to");
    }
    summary = level->CreateSectorData(0);
}

template <class Enum>
std::string ListText(std::vector<Enum> values) {
    // Sorting a copy by enum value makes the text independent of the order in which types were
    // listed. Repeats stay, so a type listed twice on one side only still counts as a difference.
    std::ranges::sort(values);
    std::string text;
    for (const Enum value : values) text += Format("{}{}", text.empty() ? "" : ", ", EnumName(value));
    return text;
}

/// As it is written in data/level_enemies.yaml.
std::string SummaryLine(int number, const SectorData& summary) {
    const std::string bosses =
        summary.bossTypes.empty() ? "" : Format(", bossTypes: [{}]", ListText(summary.bossTypes));
    return Format("{{level: {}, enemyTypes: [{}]{}}}", number, ListText(summary.enemyTypes), bosses);
}

void CheckListedLevel(const LevelInfo& level, int position, const GamePlayLevelData* enemies) {
    const int number = position + 1;
    const auto fault = [number, position](std::string_view what) {
        LineOf("data/levels.yaml", "levels", position).ReportFault(Format("level {}: {}", number, what));
    };
    // Positions count from 0 and numbers from 1: the first entry has levelIndex 0 and is reported
    // as level 1.
    if (level.levelIndex != position) fault("levelIndex is not its position in the list");
    if (!scenes.contains(level.environmentScene)) fault("its environment has no scene");
    const auto scene = scenes.find(level.levelScene);
    if (scene == scenes.end() || !scene->second) return fault(Format("{} is not a level scene", level.levelScene));
    // Without the enemy asset both comparisons below are skipped, that of the bosses too.
    if (!enemies) return;

    const SectorData& summary = *scene->second;
    const auto listedBosses = level.IsBossLevel() ? std::vector{level.bossType} : std::vector<BossType>();
    if (summary.bossTypes != listedBosses) fault("levelType and BossType do not match the scene's boss");
    const SectorData* listed = enemies->GetSectorData(number);
    // Both sides are written with the same number, so just the enemy and boss types can differ.
    if (!listed || SummaryLine(number, *listed) != SummaryLine(number, summary)) {
        // The subtraction needs a pointer into levelSectorData itself. With no row for this level,
        // the fault goes to the level's own position instead.
        const auto line = listed ? std::distance(enemies->levelSectorData.data(), listed) : position;
        LineOf("data/level_enemies.yaml", "levelSectorData", static_cast<std::size_t>(line))
            .ReportFault("expected " + SummaryLine(number, summary));
    }
}

/// The game starts with its common scene, and plays its list of levels.
void CheckLevelList() {
    if (!scenes.contains("CommonScene")) Log::Error("there is no scene CommonScene, which the game starts with");
    const auto list = Asset<LevelProgressionData>::Find("levels");
    const auto enemies = Asset<GamePlayLevelData>::Find("level_enemies");
    if (!list || list->levels.empty()) return Log::Error("data/levels.yaml lists no level");
    for (int i = 0; i < std::ssize(list->levels); ++i) {
        CheckListedLevel(list->levels[i], i, enemies ? &*enemies : nullptr);
    }
}

const ContentRule levels(CheckScene, CheckLevelList);

}  // namespace
}  // namespace duskline
