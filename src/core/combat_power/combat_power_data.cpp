/*
 * Records the player's equipment and power ratings as one row per call and writes that row to the
 * log. UpdateInfo appends an empty row and passes it to four helpers, each of which fills its own
 * columns from one manager. A piece that is not there keeps its empty label and zero power, so the
 * row is complete either way. Rows pile up until ClearData, and a level loaded twice gives two
 * rows.
 */
#include "core/combat_power/combat_power_data.h"

#include "combat/guns/weapon_data_manager.h"
#include "core/combat_power/cp_manager.h"
#include "core/game_manager.h"
#include "core/progression/level_progression_manager.h"
#include "economy/characters/playable_character_manager.h"
#include "economy/gear/gears_manager.h"

namespace duskline {
namespace {

void NoteRating(CombatPowerInfo& row, const CP_Manager& rating) {
    row.type = EnumName(rating.GetDifficultyType());
    row.playerCP = rating.PlayerCP();
    row.recomCP = rating.RecommendedCP();
    // Negative when the player is below the recommendation: 120 against 150 gives -30.
    row.gap = row.playerCP - row.recomCP;
}

void NoteCharacter(CombatPowerInfo& row, const PlayableCharacterManager& roster) {
    const Asset<PlayableCharacterData> character = roster.GetSelectedPlayableCharacterData();
    if (!character) return;
    row.Char = Format("{}_{:02}", EnumName(character->playableCharacterType), character->currentUpgradeLevel);
    row.charCP = roster.GetCombatPower();
}

void NoteGun(CombatPowerInfo& row, WeaponDataManager& guns) {
    const Asset<WeaponData> gun = guns.GetSelectedWeaponData();
    // A gun must be selected, whereas the character and the gear may be missing. The level is
    // written one higher than stored, so a stored 0 reads "_01".
    row.light = Format("{}_{:02}", EnumName(gun->gunType), gun->currentUpgradeLevel + 1);
    row.gunCP = guns.GetCombatPower();
}

void NoteGear(CombatPowerInfo& row, const GearsManager& gear) {
    const auto note = [&gear](ResourceType slot, std::string& label, int& power) {
        const ResourceInfoPtr item = gear.GetSelectedOfType(slot);
        if (!item) return;
        // Variant 1, tier 2, level 5 reads "V1_T2_L5".
        label = Format("V{}_T{}_L{}", item->resourceVariant.Index, item->Tier, item->Level);
        power = item->CombatPower();
    };
    // The total comes from the manager and is not added up from the three slots below.
    row.gearCP = gear.GetCombatPower();
    note(ResourceType::GearHelmet, row.helmet, row.helmetCP);
    note(ResourceType::GearBoots, row.boot, row.bootCP);
    note(ResourceType::GearVest, row.vest, row.vestCP);
}

}  // namespace

std::string CombatPowerInfo::ToString() const {
    return Format("power {} {}: {} of {} ({})", level, type, playerCP, recomCP, gap) +
           Format(", character {} {}, gun {} {}, gear {}", Char, charCP, light, gunCP, gearCP) +
           Format(" (helmet {} {}, boots {} {}, vest {} {})", helmet, helmetCP, boot, bootCP, vest, vestCP);
}

void CombatPowerData::UpdateInfo() {
    const GameManager& game = *GameManager::Instance;
    // This reference holds only while the vector does not grow, so nothing may add another row
    // before the last use of it.
    CombatPowerInfo& row = levelCombatPower.emplace_back();
    row.level =
        Format("{:02}_{:03}", game.levelProgressionManager->GetChapterNo(), LevelProgressionManager::LevelNumber());
    NoteRating(row, *game.cP_Manager);
    NoteCharacter(row, *game.playableCharacterManager);
    NoteGun(row, *game.weaponDataManager);
    NoteGear(row, *game.gearsManager);
    Log::Info(row.ToString());
}

}  // namespace duskline
