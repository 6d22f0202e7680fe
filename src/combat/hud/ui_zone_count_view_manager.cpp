/*
 * Tracks progress through a sector with one dot per zone, driven by game flow events. Level start
 * hides the holder and builds the dots, zone start shows them and colours the current one as
 * playing, and zone completion colours it as complete and moves on. Both zone handlers index with
 * zoneCount, so the right dot is marked only if starts and completions alternate.
 */
#include "combat/hud/ui_zone_count_view_manager.h"

#include "core/game_flow_manager.h"
#include "core/zones/sector.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "engine/ui/ui_image.h"

namespace duskline {

REGISTER_COMPONENT(ZoneCountUiInfo);
REGISTER_COMPONENT(UiZoneCountViewManager);

void ZoneCountUiInfo::Describe(Fields& fields) {
    fields.Required("image", image);
    fields.Required("zonePlayingColor", zonePlayingColor);
    fields.Required("zoneCompleteColor", zoneCompleteColor);
}

void ZoneCountUiInfo::ShowPlaying() {
    image->SetColor(zonePlayingColor);
}

void ZoneCountUiInfo::ShowComplete() {
    image->SetColor(zoneCompleteColor);
}

void UiZoneCountViewManager::Describe(Fields& fields) {
    fields.Required("dotTemplate", dotTemplate);
    fields.Required("contentHolder", contentHolder);
}

void UiZoneCountViewManager::OnStart() {
    GameFlowManager::OnLevelStartEvent.Subscribe(this, &UiZoneCountViewManager::OnLevelStart);
    GameFlowManager::OnZoneStartEvent.Subscribe(this, &UiZoneCountViewManager::OnZoneStart);
    GameFlowManager::OnZoneCompleteEvent.Subscribe(this, &UiZoneCountViewManager::OnZoneComplete);
}

void UiZoneCountViewManager::OnLevelStart() {
    contentHolder->SetActive(false);
    // On a fresh component this return leaves dotsSector empty, and OnZoneStart then builds no
    // dots for later sectors either.
    if (SectorManager::CurrentZone()->isBossAvailable) return;
    BuildDots(SectorManager::Instance->GetCurrentSector());
}

void UiZoneCountViewManager::BuildDots(const Ref<Sector>& sector) {
    for (const Ref<ZoneCountUiInfo>& dot : zoneCountUiInfos) dot->DestroyObject();
    zoneCountUiInfos.clear();
    zoneCount = 0;
    // Remembered even when the sector gets no dots, or OnZoneStart would rebuild at the next zone
    // start.
    dotsSector = sector;
    // A sector that opens on a boss shows none, as a level that does.
    if (!sector->ZoneList.empty() && sector->ZoneList.front()->isBossAvailable) return;
    for (std::size_t i = 0; i < sector->ZoneList.size(); ++i)
        zoneCountUiInfos.push_back(Instantiate<ZoneCountUiInfo>(dotTemplate, contentHolder));
}

void UiZoneCountViewManager::OnZoneStart() {
    // A later sector's first fight replaces the finished dots with its own.
    const Ref<Sector> sector = SectorManager::Instance->GetCurrentSector();
    if (dotsSector && sector != dotsSector) BuildDots(sector);
    contentHolder->SetActive(!zoneCountUiInfos.empty());
    if (zoneCount < zoneCountUiInfos.size()) zoneCountUiInfos[zoneCount]->ShowPlaying();
}

void UiZoneCountViewManager::OnZoneComplete() {
    // Colours the dot at the old index, then advances. With three dots the third completion leaves
    // zoneCount at 3, and further events change no dot.
    if (zoneCount < zoneCountUiInfos.size()) zoneCountUiInfos[zoneCount++]->ShowComplete();
}

}  // namespace duskline
