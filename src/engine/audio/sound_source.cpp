/*
 * Turns requests to play, pause and stop into one state that the mixer, as a friend, can read.
 * Only playing calls the mixer; the other methods just change the state.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/mixer.h"

namespace duskline {

REGISTER_COMPONENT(SoundSource);

void SoundSource::Describe(Fields& fields) {
    fields.Optional("sound", sound);
    fields.Optional("volume", volume);
    fields.Optional("pitch", pitch);
    fields.Optional("loop", loop);
    fields.Optional("playOnEnable", playOnEnable);
    fields.Expect(pitch > 0, "pitch", "must be above 0");
    fields.Action("Play", this, &SoundSource::Play);
    fields.Action("Stop", this, &SoundSource::Stop);
}

void SoundSource::OnEnable() {
    if (playOnEnable) Play();
}

void SoundSource::Play() {
    PlayFor({});
}

void SoundSource::PlayFor(Lifetime owner) {
    // An owner that was never set does not block playing, but one that was set and is gone does.
    if (!sound || !IsLive() || (owner.IsSet() && !owner.IsAlive())) return;
    playsFor = owner;
    state = State::Playing;
    Use<Mixer>().Start(this);
}

void SoundSource::Stop() {
    state = State::Stopped;
}

void SoundSource::Pause() {
    if (state == State::Playing) state = State::Paused;
}

void SoundSource::Resume() {
    // Resuming after Stop does nothing, since only a paused source goes back to playing.
    if (state == State::Paused) state = State::Playing;
}

void SoundSource::SetSound(Asset<Sound> value) {
    Stop();
    sound = std::move(value);
}

void SoundSource::SetPitch(float value) {
    constexpr float slowest = 0.05f;
    // 0 and negative values become 0.05, as a source needs a pitch above 0.
    pitch = std::max(value, slowest);
}

}  // namespace duskline
