#include "engine/audio/mixer.h"

#include "engine/audio/sound_source.h"
#include "engine/audio/synth/sound_recipe.h"
#include "engine/core/game_time.h"

namespace duskline {
namespace {

/// Longer than the device takes to ease a change of level, whatever the length of its updates.
constexpr float settleSeconds = 0.1f;
/// The share of its level that music keeps while the game is paused, about 8 dB down, and the real seconds it takes
/// to get there, or back.
constexpr float softenedShare = 0.4f;
constexpr float softenSeconds = 0.3f;

bool IsGamePaused() {
    return Time::Scale() == 0;
}

/// Whether the game's pause holds it where it is.
bool IsHeld(const SoundSource& source) {
    return source.WhenPaused() == SoundSource::WhilePaused::Holds && IsGamePaused();
}

/// The share of its level that the pause leaves it, once it has settled.
float ShareWhilePaused(const SoundSource& source) {
    return source.WhenPaused() == SoundSource::WhilePaused::Softens && IsGamePaused() ? softenedShare : 1;
}

}  // namespace

template <class Predicate>
void Mixer::EndPlaybacks(Predicate isOver) {
    playbacks.remove_if([&](Playback& playback) {
        if (!isOver(playback)) return false;
        if (playback.channel) releases.emplace_back(Release{std::move(playback.channel)}).channel->Mute();
        return true;
    });
}

void Mixer::Connect(std::unique_ptr<Speaker> value) {
    for (Playback& playback : playbacks) {
        playback.channel.reset();
        playback.silenced = false;
        playback.settling = 0;
    }
    releases.clear();
    speaker = std::move(value);
}

void Mixer::Start(Ref<SoundSource> source) {
    EndPlaybacks([&](const Playback& playback) { return playback.source == source; });
    Playback& started = playbacks.emplace_back(Playback{source});
    started.share = ShareWhilePaused(*source);
    Follow(started, 0);
}

void Mixer::StopAll(SoundSource::WhilePaused whilePaused) {
    for (const Playback& playback : playbacks) {
        SoundSource* source = playback.source.Get();
        if (source && source->WhenPaused() == whilePaused) source->Stop();
    }
}

std::vector<Mixer::Heard> Mixer::Playing() const {
    std::vector<Heard> playing;
    for (const Playback& playback : playbacks) {
        const SoundSource* source = playback.source.Get();
        if (!source || source->state == SoundSource::State::Stopped) continue;
        const bool held = source->IsPlaying() && IsHeld(*source);
        const bool heard = source->IsPlaying() && !held && !Runtime::Current().IsSuspended();
        playing.push_back({std::string(source->sound.Name()), heard ? LevelOf(playback) : 0, held});
    }
    return playing;
}

void Mixer::Step(Phase phase) {
    if (phase != Phase::Effects) return;
    releases.remove_if([](Release& release) { return (release.secondsLeft -= Time::RealDelta()) <= 0; });
    EndPlaybacks([this](Playback& playback) { return !Advance(playback); });
}

void Mixer::OnSuspend(bool suspended) {
    if (!suspended) return;
    for (Playback& playback : playbacks) {
        if (playback.channel) Silence(playback);
    }
}

void Mixer::Silence(Playback& playback) {
    // Sent away, the game has no frames left to ease it down in. Back, it resumes in silence and eases up, as after
    // the game's pause: started at its level in mid-wave, it would click.
    playback.channel->PauseAfresh();
    playback.silenced = true;
    playback.settling = 0;
}

bool Mixer::Advance(Playback& playback) {
    SoundSource* source = playback.source.Get();
    if (!source || source->state == SoundSource::State::Stopped) return false;
    if (source->playsFor.IsSet() && !source->playsFor.IsAlive()) {
        source->Stop();
        return false;
    }
    const float shareStep = Time::RealDelta() * (1 - softenedShare) / softenSeconds;
    playback.share = MoveTowards(playback.share, ShareWhilePaused(*source), shareStep);
    Follow(playback, Time::RealDelta());
    const bool awaitsSamples = speaker && !source->sound->ReadySamples();
    if (!source->IsPlaying() || IsHeld(*source) || awaitsSamples) return true;
    playback.position += Time::RealDelta() * source->pitch;
    if (source->loop || playback.position < source->sound->Seconds()) return true;
    source->Stop();
    return false;
}

void Mixer::Follow(Playback& playback, float seconds) {
    if (!speaker) return;
    const SoundSource& source = *playback.source;
    if (!playback.channel) playback.channel = speaker->Open(source.sound.Shared());
    if (!playback.channel) return;
    const float gain = LevelOf(playback);
    if (Runtime::Current().IsSuspended()) return Silence(playback);
    const bool heard = source.IsPlaying() && !IsHeld(source);
    if (heard == playback.silenced) {
        playback.silenced = !heard;
        // A channel that has not started has nothing to ease down.
        playback.settling = heard || !playback.channel->IsPaused() ? settleSeconds : 0;
    } else {
        playback.settling -= seconds;
    }
    const bool settled = playback.settling <= 0;
    playback.channel->Adjust(heard && settled ? gain : 0, source.pitch, source.loop);
    playback.channel->SetPaused(!heard && settled);
}

float Mixer::LevelOf(const Playback& playback) const {
    const SoundSource& source = *playback.source;
    const float scale = source.followsMixerVolume ? volume : 1;
    return scale * source.volume * source.sound->Recipe().gain * playback.share;
}

}  // namespace duskline
