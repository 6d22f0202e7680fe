/*
 * Works out enemy and boss levels from the number of chapters in which each type has appeared.
 * UpdateEnemyLevel walks the levels in list order, keeps a running count for the campaign and
 * copies it into each level's own list. A level's list thus holds the count up to that point,
 * while the campaign list ends with the totals. CampaignLevel combines the two once the player has
 * looped.
 */
#include "core/progression/level_enemy_lists.h"

#include "core/progression/level_type.h"
#include "enemies/bosses/boss_type.h"
#include "enemies/enemy_type.h"
#include "toolkit/foundations/lists.h"

namespace duskline {

namespace {

// Entries have a field for either kind of type, so isBoss tells which one counts.
bool IsAbout(const EnemyLevelInfo& info, EnemyType type) {
    return !info.isBoss && info.enemyType == type;
}

bool IsAbout(const EnemyLevelInfo& info, BossType type) {
    return info.isBoss && info.bossType == type;
}

// The deduced return type gives a const pointer for a const list and a writable one otherwise.
template <class List, class Type>
auto* FindInfo(List& infos, Type type) {
    return FindFirst(infos, [type](const EnemyLevelInfo& info) { return IsAbout(info, type); });
}

template <class Type>
int LevelIn(const std::vector<EnemyLevelInfo>& infos, Type type, int fallback) {
    const EnemyLevelInfo* info = FindInfo(infos, type);
    return info ? info->level : fallback;
}

template <class Type>
int CampaignLevel(const GamePlayLevelData& data, Type type, int currentLevel, int loopCount) {
    const SectorData* summary = data.GetSectorData(currentLevel);
    if (!summary) return 1;
    const int level = summary->GetEnemyLevel(type);
    // A type at level 3 here, with a campaign total of 5, has level 3 on the first run and 3 * 3 +
    // 5 = 14 at loop count 2. A type with no campaign entry adds 0.
    return loopCount <= 0 ? level : level * (loopCount + 1) + LevelIn(data.enemyLevelInfos, type, 0);
}

template <class Type>
void CountAppearance(std::vector<EnemyLevelInfo>& campaign, SectorData& summary, Type type) {
    EnemyLevelInfo* info = FindInfo(campaign, type);
    if (!info) info = &campaign.emplace_back(type, summary.chapterNo);
    // For a new entry this changes nothing, as its constructor has already counted the chapter.
    info->UpdateChapter(summary.chapterNo);
    summary.AddEnemyLevelInfo(*info);
}

void AddWaveTypes(const EnemyWave& wave, std::vector<EnemyType>& types) {
    for (const WaveEnemyInfo& entry : wave.WaveEnemyInfos) {
        if (!Contains(types, entry.enemyType)) types.push_back(entry.enemyType);
    }
}

}  // namespace

EnemyLevelInfo::EnemyLevelInfo(EnemyType type, int chapter) : Name(EnumName(type)), enemyType(type) {
    UpdateChapter(chapter);
}

EnemyLevelInfo::EnemyLevelInfo(BossType type, int chapter) : Name(EnumName(type)), bossType(type), isBoss(true) {
    UpdateChapter(chapter);
}

void EnemyLevelInfo::UpdateChapter(int chapter) {
    // Further levels in the same chapter add nothing. Only the last chapter is remembered, so
    // going back to an earlier one would count it again; levels must be listed in chapter order.
    if (std::exchange(lastChapter, chapter) != chapter) ++level;
}

void SectorData::Describe(Fields& fields) {
    fields.Required("level", level);
    fields.Optional("enemyTypes", enemyTypes);
    fields.Optional("bossTypes", bossTypes);
    // Levels count from 1 and ChapterOf is given an index, so this must follow the reading of
    // level.
    chapterNo = ChapterOf(level - 1);
}

int SectorData::GetEnemyLevel(EnemyType type) const {
    return LevelIn(enemyLevelInfos, type, 1);
}

int SectorData::GetEnemyLevel(BossType type) const {
    return LevelIn(enemyLevelInfos, type, 1);
}

void SectorData::UpdateTypes() {
    enemyTypes.clear();
    bossTypes.clear();
    for (const SectorInfo& sector : sectors) {
        for (const ZoneInfo& zone : sector.zones) {
            for (const auto& wave : zone.waveInfos) AddWaveTypes(*wave, enemyTypes);
            // A boss may be listed twice here, unlike an enemy type; CountAppearance copes, since
            // neither the count nor the level's list takes the repeat.
            if (zone.bossAvailable) bossTypes.push_back(zone.bossType);
        }
    }
}

void SectorData::AddEnemyLevelInfo(const EnemyLevelInfo& info) {
    // The first entry for a name stays, and later ones are ignored.
    if (std::ranges::count(enemyLevelInfos, info.Name, &EnemyLevelInfo::Name) == 0) enemyLevelInfos.push_back(info);
}

void GamePlayLevelData::Describe(Fields& fields) {
    fields.Required("levelSectorData", levelSectorData);
    if (fields.IsReading()) UpdateEnemyLevel();
}

int GamePlayLevelData::GetEnemyLevel(EnemyType type, int currentLevel, int loopCount) const {
    return CampaignLevel(*this, type, currentLevel, loopCount);
}

int GamePlayLevelData::GetEnemyLevel(BossType type, int currentLevel, int loopCount) const {
    return CampaignLevel(*this, type, currentLevel, loopCount);
}

const SectorData* GamePlayLevelData::GetSectorData(int level) const {
    // Searches by the stored level number, so gaps in the list are allowed and give null.
    return FindFirst(levelSectorData, [level](const SectorData& summary) { return summary.level == level; });
}

const EnemyLevelInfo* GamePlayLevelData::GetEnemyLevelInfo(EnemyType type) const {
    return FindInfo(enemyLevelInfos, type);
}

const EnemyLevelInfo* GamePlayLevelData::GetEnemyLevelInfo(BossType type) const {
    return FindInfo(enemyLevelInfos, type);
}

void GamePlayLevelData::UpdateEnemyLevel() {
    enemyLevelInfos.clear();
    for (SectorData& summary : levelSectorData) {
        // Old entries would block the new counts in AddEnemyLevelInfo, so each level's list is
        // emptied before it is filled.
        summary.enemyLevelInfos.clear();
        for (const EnemyType type : summary.enemyTypes) {
            if (type != EnemyType::None) CountAppearance(enemyLevelInfos, summary, type);
        }
        for (const BossType type : summary.bossTypes) CountAppearance(enemyLevelInfos, summary, type);
    }
}

}  // namespace duskline
