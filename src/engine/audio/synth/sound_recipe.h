#pragma once

#include <string>
#include <vector>

#include "engine/audio/synth/note_pattern.h"

namespace duskline {

class Fields;

enum class Waveform { Sine, Triangle, Saw, Square, Noise };

/// A regular wobble, `rate` times a second.
struct Wobble {
    float rate = 0;
    float depth = 0;

    void Describe(Fields& fields);
};

/// An echo's spacing or a room's length, and how loud it is.
struct Reflection {
    float seconds = 1;
    float level = 0;

    void Describe(Fields& fields);
};

/// One instrument of a sound. docs/sound.md explains each field.
struct SoundLayer {
    Waveform wave = Waveform::Sine;
    std::vector<float> pitch{440};
    float glide = 0;
    std::vector<float> partials{1};
    Wobble vibrato;
    float rough = 0;
    float drive = 0;

    std::string vowels;
    float throat = 1;
    std::vector<float> lowpass, highpass, bandpass;
    float resonance = 0.8f;

    float attack = 0.001f;
    float hold = 0;
    float decay = 0.1f;
    Wobble tremolo;
    float gain = 1;

    std::vector<float> at{0};
    float every = 0;
    int scatter = 0;
    NotePattern pattern;
    float legato = 0;
    bool drone = false;

    Reflection echo, reverb;

    void Describe(Fields& fields);
};

struct SoundRecipe {
    float seconds = 0;
    /// Beats a minute; a beat is four steps and a bar four beats.
    float tempo = 120;
    bool loop = false;
    /// Multiplies the volume that it is played at.
    float gain = 1;
    float drive = 0;
    Reflection reverb;
    std::vector<SoundLayer> layers;

    void Describe(Fields& fields);
    float StepSeconds() const { return 15 / tempo; }
};

}  // namespace duskline
