#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/playthrough.h"

namespace duskline {

/// The words that follow a command. Asking for one that is missing or of the wrong form throws a ScriptFailure.
class Arguments {
public:
    /// Splits at spaces, keeps "quoted texts" whole, and drops a # comment.
    static Arguments Parse(std::string_view line);

    /// Removes the first word and gives it.
    std::string TakeFirst();
    int Count() const { return static_cast<int>(words.size()); }
    const std::string& Text(int index) const;
    bool IsQuoted(int index) const { return index < Count() && words[index].quoted; }
    float Number(int index) const;
    /// Not negative; the fallback when the line ends before it.
    float Seconds(int index, std::optional<float> fallback = {}) const;
    /// Two numbers in viewport coordinates, as screen pixels.
    Vec2 Point(int index) const;
    /// The place of the word among the choices.
    int Choice(int index, const std::vector<std::string>& choices) const;

private:
    struct Word {
        std::string text;
        bool quoted = false;
    };

    std::vector<Word> words;
};

/// A command of the script language. To add one, define a constant of this class in a file under commands/.
class Command {
public:
    enum class Needs { RunningGame, Nothing };
    using Action = void (*)(Playthrough& game, const Arguments& arguments);

    /// `usage` is the name followed by its arguments, optional ones in brackets: "until TEXT [S]".
    Command(std::string usage, Action action, Needs needs = Needs::RunningGame);

    /// Runs one line of a script; throws a ScriptFailure when it does not hold.
    static void Run(Playthrough& game, std::string_view line);

private:
    std::string usage;
    Action action;
    Needs needs;
};

/// Writes a line to standard output at once.
void PrintLine(const std::string& line);

}  // namespace duskline
