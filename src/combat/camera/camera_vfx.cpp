/*
 * Draws once at the start whether it rains, then lets hasRain pick the particles, the sound to
 * play and the same sound to stop.
 */
#include "combat/camera/camera_vfx.h"

#include "core/game_flow_manager.h"
#include "core/world/world_visual_manager.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {

REGISTER_COMPONENT(CameraVFX);

void CameraVFX::Describe(Fields& fields) {
    fields.Optional("rainProbability", rainProbability);
    fields.Required("rainParticle", rainParticle);
}

void CameraVFX::OnStart() {
    const Asset<WorldVisualData>& look = WorldVisualManager::CurrentWorldVisualData;
    // The test for more than 0 keeps a draw of exactly 0 from passing `<=`. At 0.5, a draw of 0.3
    // brings rain and one of 0.7 does not.
    hasRain = look && look->CanRain && rainProbability > 0 && Random::Value() <= rainProbability;
    rainParticle->SetActive(hasRain);
    StopSound(AudioID::BGMusic);
    PlaySound(Ambience());
    GameFlowManager::OnLevelCompleteEvent.Subscribe(this, &CameraVFX::StopAmbience);
    GameFlowManager::OnLevelFailEvent.Subscribe(this, &CameraVFX::StopAmbience);
}

const char* CameraVFX::Ambience() const {
    return hasRain ? AudioID::Ambience_Rain : AudioID::AmbienceWind;
}

void CameraVFX::StopAmbience() {
    StopSound(Ambience());
}

}  // namespace duskline
