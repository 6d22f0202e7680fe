#pragma once

#include "core/difficulty/difficulty_type.h"
#include "core/progression/level_progression_data.h"
#include "economy/chests/chest_box_type.h"
#include "enemies/bosses/boss_type.h"

namespace duskline {

class Sprite;

/// One difficulty of a trial, and the chest it pays.
struct TrialMode {
    DifficultyType difficultyType = DifficultyType::Normal;
    ChestBoxType chestBoxType = ChestBoxType::SMALL;
};

/// One boss chapter, replayed in the boss rush.
struct TrialInfo {
    /// Played in this order.
    static constexpr std::array<TrialMode, 3> TrialModes{{{DifficultyType::Normal, ChestBoxType::SMALL},
                                                          {DifficultyType::Hard, ChestBoxType::MEDIUM},
                                                          {DifficultyType::VeryHard, ChestBoxType::LARGE}}};
    static constexpr int modeCount = TrialModes.size();

    std::string BossName;
    BossType bossType = BossType::HumanTank;
    /// Its number, from 1, among the trials of the same boss.
    int BossLevel = 1;
    bool IsUnlocked = false;
    /// The next mode to play; modeCount once all are done.
    int CurrentActiveTrialIndex = 0;
    /// In play order; the boss level is last.
    std::vector<LevelInfo> trialLevels;

    /// The last mode, once all are done.
    TrialMode GetCurrentTrialMode() const;
    int GetChapeterNo() const { return trialLevels.front().chapterNo; }
    /// "Tank Boss Lv. 1"
    std::string GetBossTitle() const;
};

struct BossVisual {
    BossType bossType = BossType::HumanTank;
    Asset<Sprite> icon;

    void Describe(Fields& fields);
};

/// The trials, which follow from the campaign's level list.
struct TrialData {
    Asset<LevelProgressionData> levelProgressionData;
    std::vector<BossVisual> BossVisualList;
    int levelInChapter = 4;
    std::vector<std::shared_ptr<TrialInfo>> TrialInfoList;

    void Describe(Fields& fields);
    /// Makes a trial of each boss level and the levels of its chapter before it.
    void SetupTrialLevels();
    /// Gives each trial its next mode, and unlocks those whose boss level the player has reached.
    void Init(const std::vector<int>& nextModes, int currentLevel);
    /// Empty for a boss without one.
    Asset<Sprite> GetIconForBoss(BossType bossType) const;
    /// Names the boss that a lower-case scene name mentions; changes nothing when it mentions none.
    static void SetBossNameAndType(std::string& bossName, BossType& bossType, std::string_view bossSceneName);
};

}  // namespace duskline
