#pragma once

#include "core/waves/enemy_wave.h"
#include "engine/engine.h"

namespace duskline {

enum class BossType;

/// The level that one enemy or boss type has reached.
struct EnemyLevelInfo {
    EnemyLevelInfo(EnemyType type, int chapter);
    EnemyLevelInfo(BossType type, int chapter);

    /// Rises by one in each new chapter that the type appears in.
    void UpdateChapter(int chapter);

    std::string Name;
    EnemyType enemyType{};
    BossType bossType{};
    bool isBoss = false;
    int level = 0;
    int lastChapter = 0;
};

struct ZoneInfo {
    std::vector<std::shared_ptr<EnemyWave>> waveInfos;
    std::vector<int> highAreaEnemyCount;
    bool bossAvailable = false;
    BossType bossType{};
};

struct SectorInfo {
    std::vector<ZoneInfo> zones;
};

/// Who appears in one level, and how strong.
struct SectorData {
    /// From 1.
    int level = 0;
    int chapterNo = 1;
    /// Only in a summary that was made from the level's scene.
    std::vector<SectorInfo> sectors;
    std::vector<EnemyType> enemyTypes;
    std::vector<BossType> bossTypes;
    std::vector<EnemyLevelInfo> enemyLevelInfos;

    void Describe(Fields& fields);
    /// 1 for a type that is not listed.
    int GetEnemyLevel(EnemyType type) const;
    int GetEnemyLevel(BossType type) const;
    /// Lists the types of the waves and the bosses in `sectors`.
    void UpdateTypes();
    void AddEnemyLevelInfo(const EnemyLevelInfo& info);
};

/// The enemies' levels over the campaign. Content lists who appears where; the levels follow from that on loading.
struct GamePlayLevelData {
    std::vector<SectorData> levelSectorData;
    /// Each type's highest level.
    std::vector<EnemyLevelInfo> enemyLevelInfos;

    void Describe(Fields& fields);
    /// `currentLevel` counts from 1; `loopCount` is how often the campaign has been played through.
    int GetEnemyLevel(EnemyType type, int currentLevel, int loopCount) const;
    int GetEnemyLevel(BossType type, int currentLevel, int loopCount) const;
    /// Each gives null when there is none.
    const SectorData* GetSectorData(int level) const;
    const EnemyLevelInfo* GetEnemyLevelInfo(EnemyType type) const;
    const EnemyLevelInfo* GetEnemyLevelInfo(BossType type) const;
    void UpdateEnemyLevel();
};

}  // namespace duskline
