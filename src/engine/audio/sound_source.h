#pragma once

#include "engine/audio/sound.h"
#include "engine/content/asset.h"
#include "engine/core/owner.h"
#include "engine/scene/component.h"

namespace duskline {

/// Plays one sound at a time, on real time, until it is disabled or its object deactivated. While the game is paused
/// (a time scale of 0) it holds where it is, still counted as playing, and goes on from there afterwards.
/// It behaves the same with no audio device, only silently.
class SoundSource final : public Component {
public:
    /// Starts from the beginning. Does nothing without a sound, or while it is disabled or inactive.
    void Play();
    /// Plays, and stops once the owner is gone: a source that sounds for another object, which may be destroyed
    /// before it would stop the sound itself. Does nothing if the owner is gone already.
    void PlayFor(Lifetime owner);
    void Stop();
    /// Holds it where it is. A paused source does not count as playing.
    void Pause();
    void Resume();
    bool IsPlaying() const { return state == State::Playing; }

    const Asset<Sound>& GetSound() const { return sound; }
    /// Stops what is playing.
    void SetSound(Asset<Sound> value);
    /// 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = value; }
    /// The speed of playback; 2 is an octave up.
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    bool IsLooping() const { return loop; }
    void SetLooping(bool value) { loop = value; }
    /// Whether the mixer's volume scales it: true, unless its own volume already holds the player's choice.
    bool FollowsMixerVolume() const { return followsMixerVolume; }
    void SetFollowsMixerVolume(bool value) { followsMixerVolume = value; }
    /// Whether it holds while the game is paused: true, unless it is heard over the pause, as the interface and the
    /// music are.
    bool PausesWithGame() const { return pausesWithGame; }
    void SetPausesWithGame(bool value) { pausesWithGame = value; }

private:
    friend class Mixer;
    enum class State { Stopped, Playing, Paused };

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Asset<Sound> sound;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    bool followsMixerVolume = true;
    bool pausesWithGame = true;
    State state = State::Stopped;
    /// Unset unless it plays for an owner.
    Lifetime playsFor;
};

}  // namespace duskline
