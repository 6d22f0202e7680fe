#pragma once

#include "core/progression/level_progression_data.h"

namespace duskline {

class Sprite;
struct TrialData;

/// The map of one chapter.
struct ProgressionInfo {
    EnvironmentType environmentType = EnvironmentType::None;
    /// Level indices, both included.
    int startLevel = 0;
    int endLevel = 0;
    std::vector<Asset<Sprite>> levelIcons;
    /// A point for each level, between a lead-in and a lead-out that lie off the screen.
    std::vector<Vec2> waypoints;
    Asset<Sprite> mapBackground;

    bool Exists(int level) const { return level >= startLevel && level <= endLevel; }
};

/// The background pictures of an environment, which its chapters take in turn.
struct EnvironmentIcon {
    EnvironmentType type = EnvironmentType::None;
    std::vector<Asset<Sprite>> icons;
    std::size_t iconIndex = 0;

    void Describe(Fields& fields);
    Asset<Sprite> GetSprite();
};

struct LevelIcon {
    LevelType type = LevelType::None;
    Asset<Sprite> icon;

    void Describe(Fields& fields);
};

/// The maps of all chapters, laid out from the level list when it is loaded; the same seed gives the same maps.
class UIProgressionData {
public:
    void Describe(Fields& fields);

    /// Null for a level in no chapter.
    const ProgressionInfo* GetProgressionInfo(int level) const;
    /// A boss level has its boss's icon.
    Asset<Sprite> GetLevelIcon(int levelIndex, LevelType type) const;

private:
    void Setup();
    void AddLevels(int levelDistance, int maxLevel);
    std::vector<Vec2> GetItemPositions(int count, RandomStream& random) const;
    std::vector<Vec2> GetWaypoints(int count, RandomStream& random) const;
    std::vector<Asset<Sprite>> GetLevelIcons(const ProgressionInfo& info) const;
    Asset<Sprite> GetEnvironmentIcon(EnvironmentType type);

    Asset<TrialData> trialData;
    Asset<LevelProgressionData> progressionData;
    // In canvas units.
    float mapPointStartPositionY = 0;
    float mapPointSpacing = 280;
    float mapPointPositionX = 0;
    int seed = 1;
    std::vector<EnvironmentIcon> environmentIcons;
    std::vector<LevelIcon> levelIcons;
    std::vector<ProgressionInfo> infos;
};

}  // namespace duskline
