#pragma once

#include "engine/engine.h"
#include "toolkit/audio/audio_data.h"
#include "toolkit/audio/audio_id.h"

namespace duskline {

/// Plays sounds by identifier, in two groups with a volume each. An unknown or empty identifier is ignored.
class AudioManager final : public IDCreator {
public:
    static inline Ref<AudioManager> Instance;

    /// A negative volume or pitch means the entry's own. The play is dropped when the entry has no source to spare.
    void Play(std::string_view audioType, float volume = -1, float pitch = -1);
    /// Plays, and stops once the owner is gone, as a loop that the owner plays must: it may be destroyed before it
    /// stops the loop itself.
    void PlayFor(Lifetime owner, std::string_view audioType, float volume = -1, float pitch = -1);
    /// Stopping and pausing also cancel plays that wait for their clip.
    void Stop(std::string_view audioType);
    void Pause(std::string_view audioType);
    void PauseAll(AudioGroup audioGroup);
    void StopAll(AudioGroup audioGroup);
    void StopAll();
    /// Stops the music and every effect that is not heard over the pause, those that objects carry too: what a game
    /// that is being left was playing. The screens' sounds play on.
    void StopGameSounds();
    /// Whether the entry is sounding, or about to.
    bool IsPlaying(std::string_view audioType) const;

    /// Applies at once, and brings a sound started with a volume of its own back to its entry's. The effects' volume
    /// also scales the sounds that objects carry, against the default at which they were balanced.
    void SetVolume(AudioGroup audioGroup, float volume);

    /// The source that a play would use now, activated; empty when there is none.
    Ref<SoundSource> GetAudioSource(std::string_view audioType);
    Ref<SoundSource> GetAudioSource(const AudioData& audioData);
    const std::vector<AudioData>& GetAudioDataList() const { return AudioDataList; }
    std::vector<const AudioData*> GetAudioDataByGroup(AudioGroup audioGroup) const;

    /// Fades in over two seconds.
    void PlayZombieAmbience();
    void StopZombieAmbience() { Stop(AudioID::ZombieAmbience); }

    /// 0 to 1; change them with SetVolume.
    float sfxVolume = 0.5f;
    float musicVolume = 0.5f;

private:
    /// A play that waits for its clip.
    struct PendingPlay : Owner {
        Ref<SoundSource> source;
    };

    void Describe(Fields& fields) override;
    void SetIdentifiers() override { IDCreator::SetIdentifiers(AudioDataList); }
    void OnCreate() override;

    const AudioData* Find(std::string_view audioType) const;
    float GroupVolume(AudioGroup audioGroup) const;
    bool IsBusy(Ref<SoundSource> source) const;
    /// Plays the clip on the source once it is loaded, for the owner if it is set, after `prepare` has set volume
    /// and pitch.
    void PlayWhenLoaded(const AudioData& entry, Ref<SoundSource> source, const AssetReference<Sound>& clip,
                        Lifetime owner, std::function<void()> prepare);
    void ChangeMusic(const AssetReference<Sound>& clip);
    void CancelPendingPlay(Ref<SoundSource> source);
    void Silence(const AudioData& entry, void (SoundSource::*how)());
    void DeactivateIdleSources();

    std::vector<AudioData> AudioDataList;
    std::map<std::string, const AudioData*, std::less<>> AudioDataDict;
    std::vector<std::unique_ptr<PendingPlay>> pendingPlays;
    AssetReference<Sound> currentlyPlayingMusicReference;
};

/// Plays through the audio manager, when there is one.
void PlaySound(std::string_view audioType, float volume = -1, float pitch = -1);
/// Plays until the owner is gone, if nothing stops it before.
void PlaySoundFor(Lifetime owner, std::string_view audioType);
void StopSound(std::string_view audioType);

}  // namespace duskline
