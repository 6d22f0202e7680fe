/*
 * Reads a line of music word by word. The pattern's step count serves as the clock: a word places
 * its notes at the current step, then moves the clock on by its length. One unreadable word
 * rejects the whole line, so notes already added are dropped with it.
 */
#include "engine/audio/synth/note_pattern.h"

#include <cmath>
#include <regex>
#include <sstream>
#include <string>

namespace duskline {
namespace {

constexpr float softStroke = 0.45f;

std::optional<float> NoteFrequency(const std::string& name) {
    static const std::regex form("([A-G])([#b]?)([0-8])");
    std::smatch match;
    if (!std::regex_match(name, match, form)) return std::nullopt;
    // The position in the text is the number of semitones above C: C is 0, E is 4, F is 5, A is 9.
    const int letter = static_cast<int>(std::string_view("C D EF G A B").find(name[0]));
    const int accidental = (match[2] == "#") - (match[2] == "b");
    // Bb1 gives 11 - 1 - 9 - 36 = -35, about 58.3 Hz.
    const int semitonesAboveA4 = letter + accidental - 9 + 12 * (name.back() - '4');
    return 440 * std::exp2(static_cast<float>(semitonesAboveA4) / 12);
}

bool AddChord(NotePattern& pattern, const std::string& chord, int length) {
    std::istringstream names(chord);
    for (std::string name; std::getline(names, name, '+');) {
        const auto frequency = NoteFrequency(name);
        if (!frequency) return false;
        pattern.notes.push_back({pattern.steps, length, *frequency});
    }
    return true;
}

void Tie(NotePattern& pattern, int length) {
    for (PatternNote& note : pattern.notes) {
        // Lengthens whatever ends exactly now, so all of a chord's notes grow together. After a
        // rest nothing matches, and the tie only passes time.
        if (note.step + note.length == pattern.steps) note.length += length;
    }
}

bool AddWord(NotePattern& pattern, const std::string& word) {
    // At most three digits, from 1 to 999, so the conversion to a number cannot overflow.
    static const std::regex form("([^:]+)(?::([1-9][0-9]{0,2}))?");
    std::smatch match;
    if (!std::regex_match(word, match, form)) return false;
    const std::string sign = match[1];
    const int length = match[2].matched ? std::stoi(match[2]) : 1;
    if (sign == "-") {
        Tie(pattern, length);
    } else if (sign == "x" || sign == "o") {
        pattern.notes.push_back({pattern.steps, length, 0, sign == "x" ? 1 : softStroke});
    } else if (sign != "." && !AddChord(pattern, sign, length)) {
        return false;
    }
    pattern.steps += length;
    return true;
}

}  // namespace

std::optional<NotePattern> NotePattern::Parse(std::string_view text) {
    NotePattern pattern;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        if (word != "|" && !AddWord(pattern, word)) return std::nullopt;
    }
    return pattern;
}

}  // namespace duskline
