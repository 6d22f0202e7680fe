#pragma once

#include <list>
#include <memory>

#include "engine/audio/speaker.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"

namespace duskline {

class SoundSource;

/// Keeps time for every sound that is playing, and has the speaker follow, if there is one.
class Mixer final : public Service {
public:
    /// Until this is called the game is silent, and synthesises nothing.
    void Connect(std::unique_ptr<Speaker> value);
    /// Plays the source's sound from its beginning.
    void Start(Ref<SoundSource> source);
    /// Scales every source that follows it, at once: 1 plays them as they are set, 0 silences them.
    void SetVolume(float value) { volume = value; }
    float Volume() const { return volume; }

    void Step(Phase phase) override;
    void OnSuspend(bool suspended) override;

private:
    struct Playback {
        Ref<SoundSource> source;
        /// Seconds into the sound.
        float position = 0;
        std::unique_ptr<Speaker::Channel> channel;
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
    void Follow(Playback& playback);

    std::unique_ptr<Speaker> speaker;
    float volume = 1;
    std::list<Playback> playbacks;
    std::list<Release> releases;
};

}  // namespace duskline
