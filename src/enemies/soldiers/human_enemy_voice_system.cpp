/*
 * Picks and plays a spoken line for a rifleman by listening to two of his events. His activation
 * may schedule a shout, and his death cancels one that is waiting or cuts short one that is
 * playing. The clip is drawn from the lines that fit both speaker and player, and the pitch is
 * drawn anew for each shout.
 */
#include "enemies/soldiers/human_enemy_voice_system.h"

#include "combat/player/player_entity.h"
#include "economy/characters/playable_character_info.h"
#include "enemies/soldiers/shooter_enemy.h"
#include "engine/audio/sound_source.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/foundations/lists.h"

namespace duskline {
namespace {

constexpr float maxShoutDelay = 2;

}  // namespace

REGISTER_COMPONENT(HumanEnemyVoiceSystem);

void HumanEnemyVoiceInfo::Describe(Fields& fields) {
    fields.Required("IsPlayerMale", IsPlayerMale);
    fields.Required("isMaleVoice", isMaleVoice);
    fields.Required("VoiceClip", VoiceClip);
}

const HumanEnemyVoiceInfo* EnemyVoiceData::GetVoiceInfo(bool isEnemyMale, bool isPlayerMale) const {
    // Holds pointers into VoiceInfoList, and so does the result: it is good only while that list
    // stays unchanged.
    std::vector<const HumanEnemyVoiceInfo*> fitting;
    for (const HumanEnemyVoiceInfo& line : VoiceInfoList) {
        if (line.isMaleVoice == isEnemyMale && line.IsPlayerMale == isPlayerMale) fitting.push_back(&line);
    }
    return GetRandom(fitting);
}

void HumanEnemyVoiceSystem::Describe(Fields& fields) {
    fields.Required("chance", chance);
    fields.Optional("isMale", isMale);
    fields.Optional("minMaxPitch", minMaxPitch);
    fields.Required("shooterEnemy", shooterEnemy);
    fields.Required("VoiceData", VoiceData);
    fields.Required("audioSource", audioSource);
}

void HumanEnemyVoiceSystem::OnCreate() {
    shooterEnemy->OnBehaviourActivateEvent.Subscribe(this, &HumanEnemyVoiceSystem::OnEnemyBehaviourActivate);
    shooterEnemy->OnDeathEvent.Subscribe(this, &HumanEnemyVoiceSystem::OnDeath);
}

void HumanEnemyVoiceSystem::OnEnemyBehaviourActivate() {
    // With a chance of 0.3, a draw of 0.2 brings a shout within 2 seconds and a draw of 0.5 brings
    // silence. The random delay spreads out soldiers who are activated together.
    if (Random::Value() < chance) After(Random::Float(0, maxShoutDelay), &HumanEnemyVoiceSystem::PlayVoice);
}

void HumanEnemyVoiceSystem::PlayVoice() {
    // Tested after the delay, so a volume change during the wait still counts.
    if (AudioManager::Instance->sfxVolume <= 0) return;
    const bool isPlayerMale = PlayerEntity::instance->GetInChildren<PlayableCharacterInfo>()->IsMale();
    const HumanEnemyVoiceInfo* line = VoiceData->GetVoiceInfo(isMale, isPlayerMale);
    if (!line) return;
    audioSource->SetSound(line->VoiceClip);
    audioSource->SetPitch(Random::Float(minMaxPitch.x, minMaxPitch.y));
    audioSource->Play();
}

void HumanEnemyVoiceSystem::OnDeath() {
    // Stop ends only a shout that has begun. Without the cancel, one still waiting could sound
    // after his death.
    CancelDelayedCalls();
    audioSource->Stop();
}

}  // namespace duskline
