/*
 * Turns the entries from content into pools of sound sources and plays them by identifier. A play
 * finds its entry, takes an idle source, asks the asset manager for the clip and starts the source
 * in the load callback, which may run at once or much later. Until then a record in pendingPlays
 * marks the source as taken, and destroying that record drops the play, which is how stopping
 * works on sounds that have not started. Sources that have fallen silent are switched off whenever
 * another play starts.
 */
#include "toolkit/audio/audio_manager.h"

#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "toolkit/assets/asset_manager.h"

namespace duskline {
namespace {

constexpr float zombieAmbienceFadeSeconds = 2;
/// The effects volume at which the sounds that objects carry were balanced against the entries.
constexpr float balancedSfxVolume = 0.5f;

// Music softens whatever its PlaysOverPause says; the flag decides for effects only.
SoundSource::WhilePaused WhilePausedOf(const AudioData& entry) {
    using enum SoundSource::WhilePaused;
    if (entry.Group == AudioGroup::MUSIC) return Softens;
    return entry.PlaysOverPause ? PlaysOn : Holds;
}

}  // namespace

REGISTER_COMPONENT(AudioManager);

void AudioManager::Describe(Fields& fields) {
    fields.Optional("sfxVolume", sfxVolume);
    fields.Optional("musicVolume", musicVolume);
    fields.Required("AudioDataList", AudioDataList);
}

void AudioManager::OnCreate() {
    if (!ClaimInstance(Instance)) return;
    // The dictionary points into AudioDataList, so the list must not grow or be reordered after
    // this loop. When two entries share an identifier, emplace keeps the first, and lookups by
    // name find that one.
    for (AudioData& entry : AudioDataList) {
        AudioDataDict.emplace(entry.identifier, &entry);
        for (int i = 0; i < entry.SourceCount; ++i) {
            const Ref<SoundSource> source = SceneObject::Create("Source", GetTransform())->Add<SoundSource>();
            // These sources already have the group's volume multiplied in. If they followed the
            // mixer as well, the effects' volume would count twice.
            source->SetFollowsMixerVolume(false);
            source->SetWhenPaused(WhilePausedOf(entry));
            entry.AudioSources.push_back(source);
        }
    }
    DeactivateIdleSources();
}

void AudioManager::Play(std::string_view audioType, float volume, float pitch) {
    PlayFor({}, audioType, volume, pitch);
}

// An unknown identifier yields no source either, so the one check on the source also covers a null
// entry. It comes before ChangeMusic, so a dropped play does not unload the current music.
void AudioManager::PlayFor(Lifetime owner, std::string_view audioType, float volume, float pitch) {
    const AudioData* entry = Find(audioType);
    const Ref<SoundSource> source = GetAudioSource(audioType);
    if (!source) return;
    const AssetReference<Sound>& clip = entry->PickClip();
    if (entry->Group == AudioGroup::MUSIC) ChangeMusic(clip);
    // Volume and pitch are set when the clip is ready, so a group volume changed during loading
    // still counts. A given volume replaces the entry's but not the group's: with a group at 0.5,
    // an entry at 0.5 gives 0.25, and an argument of 1 gives 0.5. An argument of 0 is a real value
    // and plays silently.
    PlayWhenLoaded(*entry, source, clip, owner, [=, this] {
        source->SetPitch(pitch >= 0 ? pitch : entry->PickPitch());
        source->SetVolume(GroupVolume(entry->Group) * (volume >= 0 ? volume : entry->Volume));
    });
}

void AudioManager::PlayZombieAmbience() {
    const AudioData* entry = Find(AudioID::ZombieAmbience);
    const Ref<SoundSource> source = GetAudioSource(AudioID::ZombieAmbience);
    if (!source) return;
    PlayWhenLoaded(*entry, source, entry->PickClip(), {}, [=, this] {
        // The group volume is read at every step, so a change made during the fade is followed.
        // Halfway, with group and entry both at 0.5, the source is at 0.125.
        const auto fade = [=, this](float share) {
            source->SetVolume(share * GroupVolume(entry->Group) * entry->Volume);
        };
        source->SetPitch(entry->PickPitch());
        // Silences the source before it starts, or it could be heard at its previous volume until
        // the tween's first step. The tag lets a later play on the same source end this fade.
        fade(0);
        Tweens().Value(0, 1, zombieAmbienceFadeSeconds, fade).Tag(source);
    });
}

void AudioManager::PlayWhenLoaded(const AudioData& entry, Ref<SoundSource> source, const AssetReference<Sound>& clip,
                                  Lifetime owner, std::function<void()> prepare) {
    // A forced play can be given a source that still waits for another clip. Dropping the older
    // play leaves one pending play per source, and the newest wins.
    CancelPendingPlay(source);
    // The callback is bound to the record's address, so the record lives on the heap, where growth
    // of the vector does not move it.
    PendingPlay* pending = pendingPlays.emplace_back(std::make_unique<PendingPlay>()).get();
    pending->source = source;
    const auto start = [this, source, prepare, owner, loop = entry.Loop](Asset<Sound> sound) {
        // Without this the source would count as busy for good, after a failed load as well.
        CancelPendingPlay(source);
        // Must precede prepare, which may start a new fade on this source; the other way round the
        // new fade would be killed.
        KillTweens(source);
        prepare();
        source->SetSound(std::move(sound));
        source->SetLooping(loop);
        // The source was activated when chosen, but the sweep of another play may have switched it
        // off while the clip was loading.
        source->SetActive(true);
        source->PlayFor(owner);
        DeactivateIdleSources();
    };
    AssetManager::Instance->LoadAsset(clip, {pending, start});
}

// Asking again for the clip that is current keeps it loaded; a different one unloads the old.
// Music with several clips can therefore unload one on each new pick.
void AudioManager::ChangeMusic(const AssetReference<Sound>& clip) {
    if (currentlyPlayingMusicReference != clip) AssetManager::Instance->UnloadAsset(currentlyPlayingMusicReference);
    currentlyPlayingMusicReference = clip;
}

void AudioManager::Stop(std::string_view audioType) {
    if (const AudioData* entry = Find(audioType)) Silence(*entry, &SoundSource::Stop);
}

void AudioManager::Pause(std::string_view audioType) {
    if (const AudioData* entry = Find(audioType)) Silence(*entry, &SoundSource::Pause);
}

void AudioManager::PauseAll(AudioGroup audioGroup) {
    for (const AudioData* entry : GetAudioDataByGroup(audioGroup)) Silence(*entry, &SoundSource::Pause);
}

void AudioManager::StopAll(AudioGroup audioGroup) {
    for (const AudioData* entry : GetAudioDataByGroup(audioGroup)) Silence(*entry, &SoundSource::Stop);
}

void AudioManager::StopAll() {
    for (const AudioData& entry : AudioDataList) Silence(entry, &SoundSource::Stop);
}

// Music softens during a pause rather than playing on, so the loop stops it along with the effects
// that hold. The mixer call then reaches holding sources that belong to no entry.
void AudioManager::StopGameSounds() {
    for (const AudioData& entry : AudioDataList) {
        if (WhilePausedOf(entry) != SoundSource::WhilePaused::PlaysOn) Silence(entry, &SoundSource::Stop);
    }
    Use<Mixer>().StopAll(SoundSource::WhilePaused::Holds);
}

bool AudioManager::IsPlaying(std::string_view audioType) const {
    const AudioData* entry = Find(audioType);
    return entry && std::ranges::any_of(entry->AudioSources, [this](auto source) { return IsBusy(source); });
}

void AudioManager::SetVolume(AudioGroup audioGroup, float volume) {
    (audioGroup == AudioGroup::MUSIC ? musicVolume : sfxVolume) = volume;
    // The engines, flames and voices that objects carry are effects too.
    if (audioGroup == AudioGroup::SFX) Use<Mixer>().SetVolume(volume / balancedSfxVolume);
    for (const AudioData* entry : GetAudioDataByGroup(audioGroup)) {
        for (const Ref<SoundSource>& source : entry->AudioSources) source->SetVolume(entry->Volume * volume);
    }
}

Ref<SoundSource> AudioManager::GetAudioSource(std::string_view audioType) {
    const AudioData* entry = Find(audioType);
    return entry ? GetAudioSource(*entry) : nullptr;
}

// Takes the first idle source. If all are busy, ForcePlay picks one at random, and otherwise the
// result is empty. The draw assumes that the pool holds SourceCount sources, as OnCreate makes it.
Ref<SoundSource> AudioManager::GetAudioSource(const AudioData& audioData) {
    const auto& pool = audioData.AudioSources;
    auto chosen = std::ranges::find_if(pool, [this](auto source) { return !IsBusy(source); });
    if (chosen == pool.end() && audioData.ForcePlay) chosen = pool.begin() + Random::Int(0, audioData.SourceCount);
    if (chosen == pool.end()) return {};
    (*chosen)->SetActive(true);
    return *chosen;
}

// The pointers lead into AudioDataList and are good only as long as it is unchanged.
std::vector<const AudioData*> AudioManager::GetAudioDataByGroup(AudioGroup audioGroup) const {
    std::vector<const AudioData*> entries;
    for (const AudioData& entry : AudioDataList) {
        if (entry.Group == audioGroup) entries.push_back(&entry);
    }
    return entries;
}

const AudioData* AudioManager::Find(std::string_view audioType) const {
    const auto found = AudioDataDict.find(audioType);
    return found == AudioDataDict.end() ? nullptr : found->second;
}

float AudioManager::GroupVolume(AudioGroup audioGroup) const {
    return audioGroup == AudioGroup::MUSIC ? musicVolume : sfxVolume;
}

// A source waiting for its clip is not playing yet; without the second test, two quick plays would
// both choose it.
bool AudioManager::IsBusy(Ref<SoundSource> source) const {
    return source->IsPlaying() || std::ranges::any_of(pendingPlays, [&](auto& play) { return play->source == source; });
}

void AudioManager::CancelPendingPlay(Ref<SoundSource> source) {
    std::erase_if(pendingPlays, [&](const auto& play) { return play->source == source; });
}

// The pending play goes first, or a clip that finished loading later would start a sound that was
// just stopped.
void AudioManager::Silence(const AudioData& entry, void (SoundSource::*how)()) {
    for (const Ref<SoundSource>& source : entry.AudioSources) {
        CancelPendingPlay(source);
        (*source.*how)();
    }
}

void AudioManager::DeactivateIdleSources() {
    for (const AudioData& entry : AudioDataList) {
        for (const Ref<SoundSource>& source : entry.AudioSources) {
            if (source->IsActiveSelf() && !source->IsPlaying()) source->SetActive(false);
        }
    }
}

// Callers need no check of their own: without a manager, as in a scene that has none, the call
// does nothing.
void PlaySound(std::string_view audioType, float volume, float pitch) {
    if (AudioManager::Instance) AudioManager::Instance->Play(audioType, volume, pitch);
}

void PlaySoundFor(Lifetime owner, std::string_view audioType) {
    if (AudioManager::Instance) AudioManager::Instance->PlayFor(owner, audioType);
}

void StopSound(std::string_view audioType) {
    if (AudioManager::Instance) AudioManager::Instance->Stop(audioType);
}

}  // namespace duskline
