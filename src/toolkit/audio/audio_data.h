#pragma once

#include "engine/engine.h"
#include "toolkit/foundations/id_creator.h"

namespace duskline {

class Sound;
class SoundSource;

enum class AudioGroup { SFX, MUSIC };

struct PitchMinMax {
    float PitchMin = 0.8f;
    float PitchMax = 1.2f;

    void Describe(Fields& fields);
};

struct AudioClipCollection {
    std::vector<AssetReference<Sound>> AudioClipReferenceList;

    void Describe(Fields& fields);
};

/// One sound of the game: what is played under an identifier, how, and on which sources.
struct AudioData : PropertyID {
    /// When false, each play picks from the collection.
    bool SingleClip = true;
    AssetReference<Sound> AudioClipReference;
    AudioClipCollection AudioClipsCollection;
    AudioGroup Group = AudioGroup::SFX;
    /// Multiplied by the group's volume.
    float Volume = 0.5f;
    bool RandomizePitch = false;
    float Pitch = 1;
    PitchMinMax pitchMinMax;
    /// Content gives their number, and the manager makes them.
    int SourceCount = 1;
    std::vector<Ref<SoundSource>> AudioSources;
    bool Loop = false;
    /// When every source is busy, restart one of them.
    bool ForcePlay = false;
    /// Heard over the game's pause, as the screens' taps and jingles are; the world's effects hold where they are until
    /// the game goes on. Music plays on regardless, softer.
    bool PlaysOverPause = false;

    void Describe(Fields& fields);
    const AssetReference<Sound>& PickClip() const;
    float PickPitch() const;
};

}  // namespace duskline
