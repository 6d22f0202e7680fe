#pragma once

#include "engine/audio/sound.h"
#include "engine/engine.h"

namespace duskline {

class ShooterEnemy;
class SoundSource;

struct HumanEnemyVoiceInfo {
    bool IsPlayerMale = true;
    bool isMaleVoice = true;
    Asset<Sound> VoiceClip;

    void Describe(Fields& fields);
};

struct EnemyVoiceData {
    std::vector<HumanEnemyVoiceInfo> VoiceInfoList;

    void Describe(Fields& fields) { fields.Required("VoiceInfoList", VoiceInfoList); }
    /// A random line for that pair; null when there is none.
    const HumanEnemyVoiceInfo* GetVoiceInfo(bool isEnemyMale, bool isPlayerMale) const;
};

/// Now and then, has a rifleman shout as he starts his run to cover.
class HumanEnemyVoiceSystem final : public Component {
public:
    void PlayVoice();

private:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnemyBehaviourActivate();
    void OnDeath();

    float chance = 0;
    bool isMale = true;
    Vec2 minMaxPitch{1};
    Ref<ShooterEnemy> shooterEnemy;
    Asset<EnemyVoiceData> VoiceData;
    Ref<SoundSource> audioSource;
};

}  // namespace duskline
