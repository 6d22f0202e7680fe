#pragma once

#include "core/progression/level_type.h"
#include "engine/engine.h"

namespace duskline {

enum class BossType;

/// One level of the campaign.
struct LevelInfo {
    int levelIndex = 0;
    /// That of its index unless stated.
    int chapterNo = 1;
    /// That of its environment unless stated.
    std::string environmentScene;
    EnvironmentType environment = EnvironmentType::None;
    std::string levelScene;
    LevelType levelType = LevelType::None;
    BossType bossType{};

    void Describe(Fields& fields);
    bool IsBossLevel() const { return levelType == LevelType::Boss; }
};

struct EnvironmentInfo {
    EnvironmentType environmentType = EnvironmentType::None;
    std::string sceneName;

    void Describe(Fields& fields);
};

/// The campaign's list of levels.
struct LevelProgressionData {
    // For the chapter map.
    int chapterLimit = 4;
    int startLevel = 5;
    int totalLevel = 40;
    std::vector<EnvironmentType> chapters;

    std::vector<EnvironmentInfo> environments;
    std::vector<LevelInfo> levels;

    void Describe(Fields& fields);
    /// By `levelIndex`; null when there is none.
    const LevelInfo* GetLevelInfo(int level) const;
    const EnvironmentInfo* GetEnvironmentInfo(EnvironmentType type) const;
    LevelType GetLevelType(int level) const;

    /// What a scene's name says about it; they stand in for what a level's entry leaves out.
    static EnvironmentType GetEnvironmentType(std::string_view sceneName);
    static LevelType GetLevelType(std::string_view sceneName);
};

}  // namespace duskline
