#pragma once

#include "core/difficulty/difficulty_type.h"
#include "core/difficulty/enemy_difficulty_data.h"
#include "engine/engine.h"
#include "toolkit/bridge/remote_settings.h"

namespace duskline {

struct BaseEnemyBehaviour;
struct EnemyBehaviour;
struct EnemyBossBehaviour;

/// A character's difficulty level after the equipped gear, 0 to 100 percent, has taken its share off.
int ReduceByGear(int characterLevel, int gearsPercentage);

/// Scales the enemies to how the player is doing with the gun and the character in use.
class DifficultyManager final : public Component {
public:
    bool ExtraEnemyActive() const;
    bool WeaponDifficultyActive() const;
    bool CharacterDifficultyActive() const;

    /// Works out this level's multipliers.
    void Setup(DifficultyType type);
    /// Whether the type has its base health and damage; a type without them cannot be set up.
    bool HasBaseValues(EnemyType type) const;
    bool HasBaseValues(BossType type) const;
    /// With a `maxLevel`, health runs from the base value at level 1 to the full one at that level.
    void SetupEnemy(EnemyBehaviour& record, int level, int maxLevel) const;
    void SetupEnemy(EnemyBossBehaviour& record, int level) const;

    float healthMultiplication = 1;
    float damageMultiplication = 1;

private:
    void Describe(Fields& fields) override;
    void OnStart() override;

    void ApplyBounds(const Difficulty& difficulty);
    void OnLevelComplete();
    void SetupCampaign();
    int HeadHits(const EnemyDifficultyInfo& base) const;

    Asset<EnemyDifficultyData> enemyDifficultyData;
    /// The level number, from 1, at which the adaptive rule sets in.
    int difficultyActiveLevel = 7;
    Difficulty remoteDifficulty;
    /// The most that health and damage are multiplied by.
    float enemyHealthMultiplication = 1;
    float enemyDamageMultiplication = 1;
    int weaponDifficultyLevel = 0;
};

}  // namespace duskline
