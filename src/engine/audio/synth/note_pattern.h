#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace duskline {

/// One note of a pattern; its times are in steps.
struct PatternNote {
    int step = 0;
    int length = 1;
    /// Hz; 0 for a drum stroke, which keeps its layer's pitch.
    float frequency = 0;
    float strength = 1;
};

/// A line of music with one word a step: a note (`A2`, `F#3`, `Bb1`), a chord (`A3+C4+E4`), a hard or a soft drum
/// stroke (`x`, `o`), a rest (`.`) or a tie (`-`). `A2:4` lasts four steps, `.:4` rests for four; `|` is for the eye.
struct NotePattern {
    std::vector<PatternNote> notes;
    int steps = 0;

    /// Nothing when a word cannot be read.
    static std::optional<NotePattern> Parse(std::string_view text);
};

}  // namespace duskline
