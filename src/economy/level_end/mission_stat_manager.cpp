/*
 * Builds the statistics list at run time from a row template. Init starts a routine that adds the
 * kills and, a tenth of a second later, the head shots, so the rows pop in one after the other.
 * Each row is remembered so that ResetPanel can destroy it before the next level's list is built.
 */
#include "economy/level_end/mission_stat_manager.h"

#include "core/game_manager.h"
#include "economy/level_end/level_end_flow.h"
#include "economy/resources/resource_manager.h"
#include "engine/ui/ui.h"

namespace duskline {

REGISTER_COMPONENT(MissionStat);
REGISTER_COMPONENT(MissionStatManager);

void MissionStat::Describe(Fields& fields) {
    fields.Required("PropHolder", PropHolder);
    fields.Required("StatNameText", StatNameText);
    fields.Required("CountText", CountText);
    fields.Required("CountIcon", CountIcon);
}

void MissionStat::SetStat(const std::string& statName, int count, Asset<Sprite> countIcon) {
    StatNameText->SetText(statName);
    CountText->SetText(std::to_string(count));
    CountIcon->SetSprite(std::move(countIcon));
}

void MissionStat::Animate() {
    // PropHolder is what gets scaled, from 0 to 1 in 0.2 seconds.
    AnimatePanel(PropHolder);
}

void MissionStatManager::Describe(Fields& fields) {
    fields.Required("rowTemplate", rowTemplate);
    fields.Required("MissionStatHolder", MissionStatHolder);
}

void MissionStatManager::Init(const LevelCompleteInfo& info) {
    StartRoutine(SpawnStats(info.killCount, info.headShotCount));
}

void MissionStatManager::ResetPanel() {
    // The exchange empties the member list first, so no destroyed row stays in it and a second
    // reset finds nothing to do.
    for (const Ref<MissionStat>& row : std::exchange(AllActiveMissionStats, {})) row->DestroyObject();
}

Routine MissionStatManager::SpawnStats(int kills, int headShots) {
    SpawnMissionStat(ResourceType::KillCount, kills);
    co_await Seconds(0.1f);
    SpawnMissionStat(ResourceType::Headshot, headShots);
}

void MissionStatManager::SpawnMissionStat(ResourceType type, int count) {
    const Ref<ResourceManager> store = GameManager::Instance->resourceManager;
    const Ref<MissionStat> row = Instantiate<MissionStat>(rowTemplate, MissionStatHolder);
    // The resource type serves only to look up a name and an icon; the count comes from the level,
    // not from what the player owns.
    row->SetStat(store->GetResourceData(type).ResourceName, count, store->GetIcon(type));
    row->Animate();
    AllActiveMissionStats.push_back(row);
}

}  // namespace duskline
