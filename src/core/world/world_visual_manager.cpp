/*
 * Finds the preset of the chosen type, applies it one frame after the start and then plays its
 * ambience. OnUpdateData can be called again after CurrentWorldVisualType changes; it looks the
 * preset up afresh, applies it and tells the listeners. The ambience stops when the level is
 * completed or failed, or when the component is destroyed.
 */
#include "core/world/world_visual_manager.h"

#include "core/game_flow_manager.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/foundations/lists.h"

namespace duskline {

REGISTER_COMPONENT(WorldVisualManager);

void WorldVisualManager::Describe(Fields& fields) {
    fields.Required("CurrentWorldVisualType", CurrentWorldVisualType);
    fields.Required("worldVisualDataList", worldVisualDataList);
}

void WorldVisualManager::OnCreate() {
    if (!Instance) Instance = this;
    // Looked up here already, so that others can read the preset before it is applied a frame
    // after OnStart.
    CurrentWorldVisualData = FindPreset();
}

void WorldVisualManager::OnStart() {
    GameFlowManager::OnLevelCompleteEvent.Subscribe(this, &WorldVisualManager::StopAmbience);
    GameFlowManager::OnLevelFailEvent.Subscribe(this, &WorldVisualManager::StopAmbience);
    StartRoutine(ApplyNextFrame());
}

void WorldVisualManager::OnDestroy() {
    StopAmbience();
    WorldVisualData::RemoveLightMap();
    // The field is static and would otherwise go on pointing to this level's preset.
    CurrentWorldVisualData = nullptr;
}

// The first match wins when two presets share a type; null when none matches.
Asset<WorldVisualData> WorldVisualManager::FindPreset() const {
    const auto* preset =
        FindFirst(worldVisualDataList, [this](const auto& each) { return each->VisualType == CurrentWorldVisualType; });
    return preset ? *preset : nullptr;
}

Routine WorldVisualManager::ApplyNextFrame() {
    co_await NextFrame();
    OnUpdateData();
    // The key is kept apart from the preset, so StopAmbience stops the sound that was started even
    // if another preset has been applied since.
    if (CurrentWorldVisualData) playingAmbience = CurrentWorldVisualData->AmbienceKey;
    PlaySound(playingAmbience);
}

void WorldVisualManager::OnUpdateData() {
    CurrentWorldVisualData = FindPreset();
    // The lookup has already emptied CurrentWorldVisualData here, while the graphics keep what was
    // last applied and no event is raised.
    if (!CurrentWorldVisualData) {
        return Log::Error(Format("No visual data of type {} was found", EnumName(CurrentWorldVisualType)));
    }
    CurrentWorldVisualData->OnValueChange();
    StartRoutine(CurrentWorldVisualData->DelayedLoadLightMap());
    OnWorldVisualUpdateEvent.Raise(*CurrentWorldVisualData);
}

void WorldVisualManager::StopAmbience() {
    // Emptying the key as it is read keeps a level's end and the later OnDestroy from stopping the
    // same sound twice.
    StopSound(std::exchange(playingAmbience, {}));
}

}  // namespace duskline
