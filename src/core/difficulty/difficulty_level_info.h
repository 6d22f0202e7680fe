#pragma once

#include <string>

namespace duskline {

/// How far the enemies have pulled ahead of one gun or character: it rises with wins and falls with upgrades.
struct DifficultyLevelInfo {
    std::string key;
    int minDifficultyLevel = 0;
    int maxDifficultyLevel = 0;

    void SetKey(const std::string& ownerKey) { key = "difficulty_level_info_" + ownerKey; }
    void Setup(int min, int max);

    /// Stored; the minimum until it first changes.
    int DifficultyLevel() const;
    void SetDifficultyLevel(int level);
    void IncrementDifficultyLevel();
    /// Drops to 0 from above it, else by one.
    void DecrementDifficultyLevel();
    /// 0 at level 0 or below, 1 at the maximum.
    float GetDifficultyLevel() const;
};

}  // namespace duskline
