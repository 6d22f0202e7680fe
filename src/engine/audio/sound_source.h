#pragma once

#include "engine/audio/sound.h"
#include "engine/content/asset.h"
#include "engine/core/owner.h"
#include "engine/scene/component.h"

namespace duskline {

/// Plays one sound at a time, on real time, until it is disabled or its object deactivated. While the game is paused
/// (a time scale of 0) it holds where it is, still counted as playing, and goes on from there afterwards, unless it is
/// set to be heard over the pause.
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
    /// What it does while the game is paused.
    enum class WhilePaused {
        /// Holds where it is, silent, and goes on from there: the world's sounds.
        Holds,
        /// Is heard as ever: the taps and jingles of the screens over the pause.
        PlaysOn,
        /// Plays on, softer: the music.
        Softens,
    };
    WhilePaused WhenPaused() const { return whilePaused; }
    void SetWhenPaused(WhilePaused value) { whilePaused = value; }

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
    WhilePaused whilePaused = WhilePaused::Holds;
    State state = State::Stopped;
    /// Unset unless it plays for an owner.
    Lifetime playsFor;
};

}  // namespace duskline
