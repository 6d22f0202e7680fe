#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/audio/speaker.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"

namespace duskline {

/// Keeps time for every sound that is playing, and has the speaker follow, if there is one.
class Mixer final : public Service {
public:
    /// Until this is called the game is silent, and synthesises nothing.
    void Connect(std::unique_ptr<Speaker> value);
    /// Plays the source's sound from its beginning.
    void Start(Ref<SoundSource> source);
    /// Stops every source that does that while the game is paused.
    void StopAll(SoundSource::WhilePaused whilePaused);
    /// Scales every source that follows it, at once: 1 plays them as they are set, 0 silences them.
    void SetVolume(float value) { volume = value; }
    float Volume() const { return volume; }

    /// A sound that is playing, and the level the speaker is told to play it at.
    struct Heard {
        /// The name of its sound.
        std::string sound;
        /// 0 while it is held, paused, or the game is away.
        float level = 0;
        /// Held where it is by the game's pause.
        bool held = false;
    };
    /// What is playing, for a look from outside the game.
    std::vector<Heard> Playing() const;

    void Step(Phase phase) override;
    void OnSuspend(bool suspended) override;

private:
    struct Playback {
        Ref<SoundSource> source;
        /// Seconds into the sound.
        float position = 0;
        std::unique_ptr<Speaker::Channel> channel;
        /// Whether it was last silenced, to pause. Cut off or started at once, a channel clicks: it is paused only
        /// once it has eased down to silence, and comes up to its level only once it has resumed in silence.
        bool silenced = false;
        /// Real seconds left until the level settles at silence, after a pause or a resume.
        float settling = 0;
        /// How much of its level the game's pause leaves it: less than 1 for music that softens.
        float share = 1;
    };

    /// A channel that is dying away: cut off at once, it would click.
    struct Release {
        std::unique_ptr<Speaker::Channel> channel;
        float secondsLeft = 0.1f;
    };

    template <class Predicate>
    void EndPlaybacks(Predicate isOver);
    /// False once it is over.
    bool Advance(Playback& playback);
    /// `seconds` have passed since the last time.
    void Follow(Playback& playback, float seconds);
    float LevelOf(const Playback& playback) const;
    /// Pauses it at once, to come back as from the game's pause.
    void Silence(Playback& playback);

    std::unique_ptr<Speaker> speaker;
    float volume = 1;
    std::list<Playback> playbacks;
    std::list<Release> releases;
};

}  // namespace duskline
