/*
 * Reads the campaign's level list and fills in what its entries leave out. Each level first
 * derives its chapter, environment and type from its index and scene names, and stated fields then
 * override those guesses. Once both lists are in, a level without an environment scene takes the
 * one listed for its environment. The lookups search by key, not by list position.
 */
#include "core/progression/level_progression_data.h"

#include "enemies/bosses/boss_type.h"
#include "toolkit/foundations/lists.h"

namespace duskline {

void LevelInfo::Describe(Fields& fields) {
    fields.Required("levelIndex", levelIndex);
    fields.Required("levelScene", levelScene);
    fields.Optional("environmentScene", environmentScene);
    // Derived values go in before the optional fields below, so a stated value wins. Index 7, for
    // example, gives chapter 7 / 4 + 1 = 2.
    if (fields.IsReading()) {
        chapterNo = ChapterOf(levelIndex);
        environment = LevelProgressionData::GetEnvironmentType(environmentScene);
        levelType = LevelProgressionData::GetLevelType(levelScene);
    }
    fields.Optional("chapterNo", chapterNo);
    fields.Optional("environment", environment);
    fields.Optional("levelType", levelType);
    fields.Optional("BossType", bossType);
    // Checked last, since `levelType` may come from the scene's name or from its own field.
    fields.Expect(!IsBossLevel() || fields.Has("BossType"), "levelScene", "a boss level needs a BossType");
}

void EnvironmentInfo::Describe(Fields& fields) {
    fields.Required("environmentType", environmentType);
    fields.Required("sceneName", sceneName);
}

void LevelProgressionData::Describe(Fields& fields) {
    fields.Optional("chapterLimit", chapterLimit);
    fields.Optional("startLevel", startLevel);
    fields.Optional("totalLevel", totalLevel);
    fields.Optional("chapters", chapters);
    fields.Required("environments", environments);
    fields.Required("levels", levels);
    // Needs `environments` read first. A scene that the level states itself is kept.
    for (LevelInfo& level : levels) {
        const EnvironmentInfo* environment = GetEnvironmentInfo(level.environment);
        if (level.environmentScene.empty() && environment) level.environmentScene = environment->sceneName;
    }
}

const LevelInfo* LevelProgressionData::GetLevelInfo(int level) const {
    return FindFirst(levels, [level](const LevelInfo& info) { return info.levelIndex == level; });
}

const EnvironmentInfo* LevelProgressionData::GetEnvironmentInfo(EnvironmentType type) const {
    return FindFirst(environments, [type](const EnvironmentInfo& info) { return info.environmentType == type; });
}

LevelType LevelProgressionData::GetLevelType(int level) const {
    const LevelInfo* info = GetLevelInfo(level);
    return info ? info->levelType : LevelType::None;
}

EnvironmentType LevelProgressionData::GetEnvironmentType(std::string_view sceneName) {
    const auto has = [sceneName](std::string_view word) { return sceneName.find(word) != std::string_view::npos; };
    // The first match wins and case counts: a name with both "Spooky" and "Asylum" gives
    // SpookyTown.
    if (has("Spooky")) return EnvironmentType::SpookyTown;
    if (has("Industrial")) return EnvironmentType::IndustrialArea;
    if (has("Asylum")) return EnvironmentType::Asylum;
    return has("Warehouse") ? EnvironmentType::SciFiWarehouse : EnvironmentType::None;
}

LevelType LevelProgressionData::GetLevelType(std::string_view sceneName) {
    // Boss is tried first, so a scene named for both a boss and zombies counts as a boss level.
    for (const LevelType type : {LevelType::Boss, LevelType::Human, LevelType::Zombie}) {
        if (sceneName.find(EnumName(type)) != std::string_view::npos) return type;
    }
    return LevelType::None;
}

}  // namespace duskline
