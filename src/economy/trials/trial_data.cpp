/*
 * Cuts the game's level list into boss trials and answers questions about bosses. SetupTrialLevels
 * builds the list, and Init then sets each trial's unlocking and mode, so it has to run second.
 */
#include "economy/trials/trial_data.h"

#include "engine/ui/sprite.h"
#include "toolkit/foundations/lists.h"

namespace duskline {
namespace {

struct BossNaming {
    std::string_view sceneWord;
    std::string_view name;
    BossType type;
};

/// The first that a scene's name contains is its boss.
constexpr BossNaming bossNamings[] = {
    {"gatekeeper", "Burner Boss", BossType::HumanBurner},
    {"burner", "Burner Boss", BossType::HumanBurner},
    {"jetpack", "JetPack Boss", BossType::HumanJetPack},
    {"tank", "Tank Boss", BossType::HumanTank},
    {"helicopter", "Helicopter Boss", BossType::HumanHelicopter},
    {"cybernetic", "Cybernetic Beast", BossType::CybernaticBeast},
    {"summoner", "Summoner Boss", BossType::Summoner},
    {"drone", "Drone Boss", BossType::Drone},
};

}  // namespace

TrialMode TrialInfo::GetCurrentTrialMode() const {
    // An index past the last mode stays on the last one.
    return TrialModes[std::clamp(CurrentActiveTrialIndex, 0, modeCount - 1)];
}

std::string TrialInfo::GetBossTitle() const {
    return Format("{} Lv. {}", BossName, BossLevel);
}

void BossVisual::Describe(Fields& fields) {
    fields.Required("BossType", bossType);
    fields.Required("icon", icon);
}

void TrialData::Describe(Fields& fields) {
    fields.Required("levelProgressionData", levelProgressionData);
    fields.Required("BossVisualList", BossVisualList);
    fields.Optional("levelInChapter", levelInChapter);
}

void TrialData::SetupTrialLevels() {
    TrialInfoList.clear();
    std::map<BossType, int> timesMet;
    const std::vector<LevelInfo>& levels = levelProgressionData->levels;
    // Each trial is the run of levelInChapter levels that ends with a boss. With 5 per chapter, a
    // boss at the 7th level takes levels 3 to 7; a boss before the 5th gets no trial.
    for (int end = levelInChapter; end <= std::ssize(levels); ++end) {
        const LevelInfo& last = levels[end - 1];
        if (!last.IsBossLevel()) continue;
        TrialInfo& trial = *TrialInfoList.emplace_back(std::make_shared<TrialInfo>());
        trial.bossType = last.bossType;
        // The result is used unchecked, so every boss type in the level data needs a row in
        // bossNamings.
        trial.BossName = std::ranges::find(bossNamings, last.bossType, &BossNaming::type)->name;
        // Counts trials by boss type: the second tank is level 2.
        trial.BossLevel = ++timesMet[last.bossType];
        trial.trialLevels.assign(levels.begin() + end - levelInChapter, levels.begin() + end);
    }
}

// nextModes goes by trial order and must cover every trial, or at() throws. A trial opens once
// currentLevel reaches its boss level.
void TrialData::Init(const std::vector<int>& nextModes, int currentLevel) {
    for (std::size_t i = 0; i < TrialInfoList.size(); ++i) {
        TrialInfo& trial = *TrialInfoList[i];
        trial.IsUnlocked = currentLevel >= trial.trialLevels.back().levelIndex;
        trial.CurrentActiveTrialIndex = nextModes.at(i);
    }
}

Asset<Sprite> TrialData::GetIconForBoss(BossType bossType) const {
    const auto* visual =
        FindFirst(BossVisualList, [bossType](const auto& entry) { return entry.bossType == bossType; });
    return visual ? visual->icon : nullptr;
}

// The search is case-sensitive and takes the first matching row. If none matches, both outputs
// keep their values.
void TrialData::SetBossNameAndType(std::string& bossName, BossType& bossType, std::string_view bossSceneName) {
    for (const BossNaming& naming : bossNamings) {
        if (bossSceneName.find(naming.sceneWord) == std::string_view::npos) continue;
        bossName = naming.name;
        bossType = naming.type;
        return;
    }
}

}  // namespace duskline
