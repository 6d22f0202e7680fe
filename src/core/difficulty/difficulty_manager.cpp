/*
 * Keeps enemy strength in step with the gun and character in use. Won levels raise their stored
 * difficulty levels and upgrades lower them, within bounds that the loaded settings supply.
 * `Setup` turns the result into health and damage multipliers, which `SetupEnemy` applies to the
 * base values of one enemy or boss. `Setup` therefore has to run before a level's enemies are set
 * up, or they get the multipliers of the level before.
 */
#include "core/difficulty/difficulty_manager.h"

#include <stdexcept>

#include "combat/guns/weapon_data_manager.h"
#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "core/progression/level_progression_manager.h"
#include "economy/characters/playable_character_manager.h"
#include "economy/gear/gears_manager.h"
#include "enemies/bosses/enemy_boss_behaviour.h"
#include "enemies/stats/enemy_behaviour.h"
#include "toolkit/bridge/studio_helper.h"
#include "toolkit/foundations/utility.h"

namespace duskline {

REGISTER_COMPONENT(DifficultyManager);

namespace {

/// How many of its own missiles, shot down, would kill a boss.
constexpr float tankMissilesToKill = 10;
constexpr float helicopterMissilesToKill = 20;

// Serves enemies and bosses alike, since the overload is chosen by the type of `type`. It throws
// for an unlisted type, so `SetupEnemy` never goes on with a null entry.
template <class Type>
const EnemyDifficultyInfo& BaseValues(const EnemyDifficultyData& data, Type type) {
    const EnemyDifficultyInfo* info = data.GetDifficultyInfo(type);
    if (!info) throw std::runtime_error(Format("no difficulty data for {}", EnumName(type)));
    return *info;
}

void SetupAim(BaseEnemyBehaviour& behaviour, const EnemyDifficultyInfo& base, int level) {
    if (!base.IsAccuracy()) return;
    behaviour.FireAccuracy = base.GetFireAccuracy(level);
    behaviour.MaxFireAccuracy = base.maxFireAccuracy;
    // The cast drops the fraction: 2.9 seconds become 2.
    behaviour.WaitingTime = static_cast<int>(base.GetWaitingTime(level));
}

}  // namespace

// Level 7 with 30 percent gear loses 2.1, and 4.9 rounds to 5. A level or percentage below 1
// changes nothing.
int ReduceByGear(int characterLevel, int gearsPercentage) {
    if (characterLevel < 1 || gearsPercentage < 1) return characterLevel;
    return RoundToInt(characterLevel - characterLevel * gearsPercentage / 100.0f);
}

void DifficultyManager::Describe(Fields& fields) {
    fields.Required("enemyDifficultyData", enemyDifficultyData);
    fields.Optional("difficultyActiveLevel", difficultyActiveLevel);
}

void DifficultyManager::OnStart() {
    const auto ease = [](auto upgraded) { upgraded->difficultyInfo.DecrementDifficultyLevel(); };
    GameManager::Instance->weaponDataManager->OnWeaponUpgradeEvent.Subscribe(this, ease);
    GameManager::Instance->playableCharacterManager->OnUpgradeWayfarerEvent.Subscribe(this, ease);
    StudioHelper::OnDifficultyDataLoad.Subscribe(this, &DifficultyManager::ApplyBounds);
    GameFlowManager::OnLevelCompleteEvent.Subscribe(this, &DifficultyManager::OnLevelComplete);
    // Gives every gun and character bounds at once, from default settings; a later data load
    // replaces them.
    ApplyBounds({});
}

void DifficultyManager::ApplyBounds(const Difficulty& difficulty) {
    // A maximum of 0 or less counts as not set. It becomes 1, so that mapping from 1 to it scales
    // nothing.
    const auto maximum = [](float remote) { return remote > 0 ? remote : 1; };
    remoteDifficulty = difficulty;
    enemyHealthMultiplication = maximum(difficulty.enemyHealthMultiplicationMax);
    enemyDamageMultiplication = maximum(difficulty.enemyDamageMultiplicationMax);
    for (const auto& character : GameManager::Instance->playableCharacterManager->AllPlayableCharacterData()) {
        character->difficultyInfo.Setup(difficulty.minCharacterDifficultyLevel, difficulty.maxCharacterDifficultyLevel);
    }
    for (const auto& gun : GameManager::Instance->weaponDataManager->GetAllPlayerWeaponDataList()) {
        gun->difficultyInfo.Setup(difficulty.minWeaponDifficultyLevel, difficulty.maxWeaponDifficultyLevel);
    }
}

bool DifficultyManager::ExtraEnemyActive() const {
    // A level of 0 or less turns the extra enemy off altogether.
    const int from = remoteDifficulty.extraEnemyActiveLevel;
    return from > 0 && LevelProgressionManager::LevelNumber() >= from;
}

bool DifficultyManager::WeaponDifficultyActive() const {
    return LevelProgressionManager::LevelNumber() >= difficultyActiveLevel;
}

bool DifficultyManager::CharacterDifficultyActive() const {
    return LevelProgressionManager::LevelNumber() >= GameManager::Instance->WayfarerUnlockingLevel;
}

void DifficultyManager::OnLevelComplete() {
    const auto gun = GameManager::Instance->weaponDataManager->GetSelectedWeaponData();
    // Only the gun in use climbs, and a fully upgraded one stays where it is, as upgrades are what
    // brings the level down.
    if (WeaponDifficultyActive() && gun && !gun->IsFullyUpgraded()) gun->difficultyInfo.IncrementDifficultyLevel();

    const auto character = GameManager::Instance->playableCharacterManager->GetSelectedPlayableCharacterData();
    if (CharacterDifficultyActive() && character && !character->IsFullyMaxedOut()) {
        character->difficultyInfo.IncrementDifficultyLevel();
    }
}

void DifficultyManager::Setup(DifficultyType type) {
    if (type == DifficultyType::None) return SetupCampaign();
    const auto step = static_cast<float>(type);
    // `None` comes last in the enum, so its value is also the number of fixed difficulties. With a
    // maximum of 3, the four steps give 1, 1.5, 2 and 2.5; the maximum itself is not reached.
    // Reordering the enum would change these results.
    const auto steps = static_cast<float>(DifficultyType::None);
    damageMultiplication = Utility::Map(step, 0, steps, 1, enemyDamageMultiplication);
    healthMultiplication = Utility::Map(step, 0, steps, 1, enemyHealthMultiplication);
}

void DifficultyManager::SetupCampaign() {
    const GameManager& game = *GameManager::Instance;
    const auto gun = game.weaponDataManager->GetSelectedWeaponData();
    weaponDifficultyLevel = gun->difficultyInfo.DifficultyLevel();
    // Health follows the gun's upgrades even before the adaptive rule sets in: upgrade level 2
    // gives 3.
    healthMultiplication = gun->currentUpgradeLevel + 1;
    damageMultiplication = 1;
    if (!WeaponDifficultyActive()) return;

    const auto character = game.playableCharacterManager->GetSelectedPlayableCharacterData();
    // Gear lowers the character's level for this calculation only; the stored level stays.
    const int characterLevel =
        ReduceByGear(character->difficultyInfo.DifficultyLevel(), game.gearsManager->GetSelectedGearsPercentage());
    damageMultiplication =
        Utility::Map(characterLevel, 0, remoteDifficulty.maxCharacterDifficultyLevel, 1, enemyDamageMultiplication);
    // Multiplies the upgrade factor instead of replacing it. A factor of 3, with weapon level 5 of
    // 10 and a maximum of 2, gives 3 * 1.5 = 4.5.
    healthMultiplication *=
        Utility::Map(weaponDifficultyLevel, 0, remoteDifficulty.maxWeaponDifficultyLevel, 1, enemyHealthMultiplication);
}

int DifficultyManager::HeadHits(const EnemyDifficultyInfo& base) const {
    // Whole-number division: with a `headHit` of 1, level 5 gives 2, while levels 0 to 3 give 1.
    // The result never falls below 1.
    const int hits = weaponDifficultyLevel / 2;
    return base.headHit * hits <= 1 ? 1 : hits;
}

// Ask this before `SetupEnemy`, which uses the data asset without a check. A missing asset also
// answers false.
bool DifficultyManager::HasBaseValues(EnemyType type) const {
    return enemyDifficultyData && enemyDifficultyData->GetDifficultyInfo(type);
}

bool DifficultyManager::HasBaseValues(BossType type) const {
    return enemyDifficultyData && enemyDifficultyData->GetDifficultyInfo(type);
}

void DifficultyManager::SetupEnemy(EnemyBehaviour& record, int level, int maxLevel) const {
    const EnemyDifficultyInfo& base = BaseValues(*enemyDifficultyData, record.enemyType);
    const float fullHealth = base.baseHealth * healthMultiplication;
    // With base health 100, a multiplier of 3 and a `maxLevel` of 5, level 1 gets 100, level 3
    // gets 200 and level 5 gets 300. A `maxLevel` of 0 gives 300 at once.
    const float health = maxLevel == 0 ? fullHealth : Utility::Map(level, 1, maxLevel, base.baseHealth, fullHealth);
    record.level = level;
    record.Setup(health, HeadHits(base), base.damage * damageMultiplication, Clamp01(base.GetFireAccuracy(level)));
    SetupAim(*record.BaseBehaviour(), base, level);
}

void DifficultyManager::SetupEnemy(EnemyBossBehaviour& record, int level) const {
    const EnemyDifficultyInfo& base = BaseValues(*enemyDifficultyData, record.bossType);
    // A boss has full health at any level; `level` affects only its aim and waiting time.
    const float health = base.baseHealth * healthMultiplication;
    record.level = level;
    record.Setup(health, base.damage * damageMultiplication, Clamp01(base.GetFireAccuracy(level)));

    BaseEnemyBehaviour& behaviour = *record.BaseBehaviour();
    // Taken from the scaled health, so the number of missiles holds under any multiplier: a tank
    // with 500 health loses 50 for each, a helicopter 25.
    if (record.bossType == BossType::HumanTank) behaviour.SetMissileDestroyDamage(health / tankMissilesToKill);
    if (record.bossType == BossType::HumanHelicopter)
        behaviour.SetMissileDestroyDamage(health / helicopterMissilesToKill);
    SetupAim(behaviour, base, level);
}

}  // namespace duskline
