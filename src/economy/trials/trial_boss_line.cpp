/*
 * Fills a panel's boss icon, name and difficulty from the current trial.
 */
#include "economy/trials/trial_boss_line.h"

#include "core/game_manager.h"
#include "core/level/game_mode_manager.h"
#include "economy/trials/trial_manager.h"
#include "engine/ui/ui.h"

namespace duskline {

void TrialBossLine::Describe(Fields& fields) {
    fields.Required("bossIcon", bossIcon);
    fields.Required("bossNameText", bossNameText);
    fields.Required("bossDifficultyText", bossDifficultyText);
}

// Call it while a trial is current, as the trial info is dereferenced without a check. The level
// shown comes from the game mode manager, not from the trial's BossLevel.
void TrialBossLine::InItBossInfo() const {
    const Ref<GameManager> game = GameManager::Instance;
    const TrialInfo& trial = *game->trialManager->GetCurrentTrialInfo();
    bossIcon->SetSprite(game->trialManager->GetBossSprite(trial.bossType));
    bossNameText->SetText(
        Format("{} LV {}", trial.BossName, game->gameModeManager->GetBossLevelNumber(trial.bossType)));
    bossDifficultyText->SetText(
        Format("DIFFICULTY : {}", GetBossDifficultyText(trial.GetCurrentTrialMode().difficultyType)));
}

// The words shown differ from the enum's names: Normal reads "Easy", SemiHard reads "Normal", and
// whatever is left reads "Hard".
std::string_view TrialBossLine::GetBossDifficultyText(DifficultyType difficultyType) {
    if (difficultyType == DifficultyType::Normal) return "Easy";
    return difficultyType == DifficultyType::SemiHard ? "Normal" : "Hard";
}

}  // namespace duskline
