#include "engine/audio/mixer.h"

#include "engine/audio/sound_source.h"
#include "engine/audio/synth/sound_recipe.h"
#include "engine/core/game_time.h"

namespace duskline {

template <class Predicate>
void Mixer::EndPlaybacks(Predicate isOver) {
    playbacks.remove_if([&](Playback& playback) {
        if (!isOver(playback)) return false;
        if (playback.channel) releases.emplace_back(Release{std::move(playback.channel)}).channel->Mute();
        return true;
    });
}

void Mixer::Connect(std::unique_ptr<Speaker> value) {
    for (Playback& playback : playbacks) playback.channel.reset();
    releases.clear();
    speaker = std::move(value);
}

void Mixer::Start(Ref<SoundSource> source) {
    EndPlaybacks([&](const Playback& playback) { return playback.source == source; });
    Follow(playbacks.emplace_back(Playback{source}));
}

void Mixer::Step(Phase phase) {
    if (phase != Phase::Effects) return;
    releases.remove_if([](Release& release) { return (release.secondsLeft -= Time::RealDelta()) <= 0; });
    EndPlaybacks([this](Playback& playback) { return !Advance(playback); });
}

void Mixer::OnSuspend(bool suspended) {
    for (Playback& playback : playbacks) {
        if (playback.channel && suspended) playback.channel->SetPaused(true);
    }
}

bool Mixer::Advance(Playback& playback) {
    SoundSource* source = playback.source.Get();
    if (!source || source->state == SoundSource::State::Stopped) return false;
    Follow(playback);
    const bool awaitsSamples = speaker && !source->sound->ReadySamples();
    if (!source->IsPlaying() || awaitsSamples) return true;
    playback.position += Time::RealDelta() * source->pitch;
    if (source->loop || playback.position < source->sound->Seconds()) return true;
    source->Stop();
    return false;
}

void Mixer::Follow(Playback& playback) {
    if (!speaker) return;
    const SoundSource& source = *playback.source;
    if (!playback.channel) playback.channel = speaker->Open(source.sound.Shared());
    if (!playback.channel) return;
    const float scale = source.followsMixerVolume ? volume : 1;
    playback.channel->Adjust(scale * source.volume * source.sound->Recipe().gain, source.pitch, source.loop);
    playback.channel->SetPaused(!source.IsPlaying() || Runtime::Current().IsSuspended());
}

}  // namespace duskline
