#pragma once

#include "engine/audio/synth/filters.h"

namespace duskline {

/// What a meter shows of a sound; levels in dB below full scale.
struct Measurement {
    float seconds = 0;
    float peak = 0;
    float rms = 0;
    /// The loudest 100 ms as the ear weighs it (LUFS): treble counts for more than bass.
    float loudest = 0;
    /// The mean of the samples.
    float offset = 0;
};

/// A loop's windows run on past its end into its beginning.
Measurement Measure(const Samples& samples, bool loop);

}  // namespace duskline
