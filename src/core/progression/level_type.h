#pragma once

namespace duskline {

enum class LevelType { None, Human, Zombie, Boss };

/// A level's place in its chapter, which decides its chest and its loot.
enum class LevelMode { NormalLevel, LastLevel, BossLevel, MidLevel, None };

enum class EnvironmentType { None, SpookyTown, IndustrialArea, Asylum, SciFiWarehouse };

inline constexpr int levelsPerChapter = 4;

/// The chapter, from 1, of a level index or a level count.
constexpr int ChapterOf(int levelIndex) {
    return levelIndex <= 0 ? 1 : levelIndex / levelsPerChapter + 1;
}

}  // namespace duskline
