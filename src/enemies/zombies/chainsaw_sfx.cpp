#include "core/game_flow_manager.h"
#include "enemies/zombies/zombie_behaviour.h"
#include "engine/audio/sound_source.h"
#include "toolkit/audio/audio_manager.h"

namespace duskline {

/// Runs a zombie's own loop, a saw or a pair of wings, for as long as it fights. One that spawns muted stays silent.
class ChainsawSFX final : public Component {
    void Describe(Fields& fields) override {
        fields.Required("zombieBehaviour", zombieBehaviour);
        fields.Required("audioSource", audioSource);
    }

    void OnStart() override {
        if (!AudioManager::Instance || AudioManager::Instance->sfxVolume <= 0) return;
        zombieBehaviour->OnDeathEvent.Subscribe(this, &ChainsawSFX::Stop);
        GameFlowManager::OnLevelFailEvent.Subscribe(this, &ChainsawSFX::Stop);
        audioSource->Play();
    }

    void Stop() { audioSource->Stop(); }

    Ref<ZombieBehaviour> zombieBehaviour;
    Ref<SoundSource> audioSource;
};

REGISTER_COMPONENT(ChainsawSFX);

}  // namespace duskline
