/*
 * Reads and checks the sound entries that content describes, and makes the choices left to each
 * play: which clip, and at what pitch.
 */
#include "toolkit/audio/audio_data.h"

#include "engine/audio/sound.h"

namespace duskline {

void PitchMinMax::Describe(Fields& fields) {
    fields.Optional("PitchMin", PitchMin);
    fields.Optional("PitchMax", PitchMax);
}

void AudioClipCollection::Describe(Fields& fields) {
    fields.Required("AudioClipReferenceList", AudioClipReferenceList);
}

void AudioData::Describe(Fields& fields) {
    fields.Required("identifier", identifier);
    fields.Optional("SingleClip", SingleClip);
    fields.Optional("AudioClipReference", AudioClipReference);
    fields.Optional("AudioClipsCollection", AudioClipsCollection);
    fields.Optional("Group", Group);
    fields.Optional("Volume", Volume);
    fields.Optional("RandomizePitch", RandomizePitch);
    fields.Optional("Pitch", Pitch);
    fields.Optional("PitchMinMax", pitchMinMax);
    fields.Optional("AudioSources", SourceCount);
    fields.Optional("Loop", Loop);
    fields.Optional("ForcePlay", ForcePlay);
    fields.Optional("PlaysOverPause", PlaysOverPause);

    // Only the clip setting that SingleClip selects counts: with it false and the collection
    // empty, the check fails even if AudioClipReference is set.
    const bool hasClip = SingleClip ? bool(AudioClipReference) : !AudioClipsCollection.AudioClipReferenceList.empty();
    fields.Expect(hasClip, "identifier", "has no clip to play");
    fields.Expect(SourceCount > 0, "AudioSources", "must be at least 1");
}

// The result refers into the entry itself, so it must not outlive the entry or a change to its
// list. An empty collection falls back to the single reference, and the draw relies on an
// exclusive upper bound: three clips give index 0, 1 or 2.
const AssetReference<Sound>& AudioData::PickClip() const {
    const auto& clips = AudioClipsCollection.AudioClipReferenceList;
    return SingleClip || clips.empty() ? AudioClipReference : clips[Random::Int(0, static_cast<int>(clips.size()))];
}

// With RandomizePitch set, Pitch is ignored; the default range then gives a value around 0.8 to
// 1.2.
float AudioData::PickPitch() const {
    return RandomizePitch ? Random::Float(pitchMinMax.PitchMin, pitchMinMax.PitchMax) : Pitch;
}

}  // namespace duskline
