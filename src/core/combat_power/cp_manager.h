#pragma once

#include "core/combat_power/combat_power_data.h"
#include "core/difficulty/difficulty_type.h"
#include "engine/engine.h"

namespace duskline {

/// The overall power rating that analytics and the boss rush ask for. Difficulty follows the gun and the character
/// (see DifficultyManager), so every rating is 0, every level counts as Normal, and the event is never raised.
class CP_Manager final : public Component {
public:
    /// The old and the new rating.
    Event<int, int> OnCombatPowerChangeEvent;
    /// While set, every level load adds a row to combatPowerData.
    bool keepsTuningLog = false;
    CombatPowerData combatPowerData;

    int PlayerCP() const { return 0; }
    int RecommendedCP() const { return 0; }
    int GetRecommended_CP() const { return RecommendedCP(); }
    DifficultyType GetDifficultyType() const { return DifficultyType::Normal; }

    bool ExtraEnemyActive() const;
    int DifficultyValue() const;
    /// Clamped to the designer's bounds.
    void SetDifficultyValue(int value);
    int StoredPlayerCP() const { return Preferences::GetInt(playerCpKey); }
    void SetStoredPlayerCP(int value) { Preferences::SetInt(playerCpKey, value); }
    bool DifficultyActive() const { return Preferences::GetInt(difficultyActiveKey, 1) == 1; }
    void SetDifficultyActive(bool active) { Preferences::SetBool(difficultyActiveKey, active); }
    int HeavyWeaponCP() const { return Preferences::GetInt(heavyWeaponCpKey, 2); }
    void SetHeavyWeaponCP(int value) { Preferences::SetInt(heavyWeaponCpKey, value); }

private:
    static constexpr char difficultyValueKey[] = "CP_Manager_DifficultyValue";
    static constexpr char playerCpKey[] = "CP_Manager_PlayerCP";
    static constexpr char difficultyActiveKey[] = "difficultyActive";
    static constexpr char heavyWeaponCpKey[] = "heavyWeaponCP";

    void Describe(Fields& fields) override;
    void OnStart() override;

    int MaxDifficultyValue = 700;
    int MinDifficultyValue = -450;
    /// A level number; 0 or less means never.
    int extraEnemyActiveLevel = -1;
};

}  // namespace duskline
