/*
 * Turns a script line into a call. Command constants enter themselves in a shared table by name;
 * Run splits the line, finds the command, checks the number of arguments against its usage text
 * and calls its action, which reads them through Arguments. Whatever does not fit throws a
 * ScriptFailure.
 */
#include "playtest/command.h"

#include <iomanip>
#include <sstream>

namespace duskline {
namespace {

std::map<std::string, const Command*>& Commands() {
    // Built at the first call, since commands in other files may register before this file's own
    // globals are set up.
    static std::map<std::string, const Command*> commands;
    return commands;
}

}  // namespace

Arguments Arguments::Parse(std::string_view line) {
    Arguments arguments;
    std::istringstream rest{std::string(line)};
    // A # starts a comment only where a word could begin, so "a#b" stays one word.
    while (!(rest >> std::ws).eof() && rest.peek() != '#') {
        Word word{.quoted = rest.peek() == '"'};
        if (!(rest >> std::quoted(word.text))) throw ScriptFailure("a quote is not closed");
        arguments.words.push_back(std::move(word));
    }
    return arguments;
}

std::string Arguments::TakeFirst() {
    std::string first = Text(0);
    words.erase(words.begin());
    return first;
}

const std::string& Arguments::Text(int index) const {
    if (index >= Count()) throw ScriptFailure("an argument is missing");
    return words[index].text;
}

float Arguments::Number(int index) const {
    const std::optional<float> number = ParseFloat(Text(index));
    if (!number) throw ScriptFailure(Format("\"{}\" is not a number", Text(index)));
    return *number;
}

float Arguments::Seconds(int index, std::optional<float> fallback) const {
    // The fallback replaces an absent word, not a malformed one, which still throws.
    const float seconds = fallback && index >= Count() ? *fallback : Number(index);
    if (seconds < 0) throw ScriptFailure("seconds cannot be negative");
    return seconds;
}

Vec2 Arguments::Point(int index) const {
    const Vec2 point{Number(index), Number(index + 1)};
    if (point != Vec2(Clamp01(point.x), Clamp01(point.y))) throw ScriptFailure("coordinates run from 0 to 1");
    return point * Screen::Size();
}

int Arguments::Choice(int index, const std::vector<std::string>& choices) const {
    const auto found = std::ranges::find(choices, Text(index));
    if (found != choices.end()) return static_cast<int>(found - choices.begin());
    std::string listed;
    for (const std::string& choice : choices) listed += (listed.empty() ? "" : ", ") + choice;
    throw ScriptFailure(Format("\"{}\" is none of {}", Text(index), listed));
}

Command::Command(std::string usage, Action action, Needs needs)
    : usage(std::move(usage)), action(action), needs(needs) {
    // The table keeps the address, so a command must outlive its use and stay in place.
    // `this->usage` is needed because the parameter has been moved from.
    Commands()[Split(this->usage, ' ').front()] = this;
}

void Command::Run(Playthrough& game, std::string_view line) {
    Arguments arguments = Arguments::Parse(line);
    if (arguments.Count() == 0) return;
    const auto found = Commands().find(arguments.TakeFirst());
    if (found == Commands().end()) throw ScriptFailure("there is no such command");
    const Command& command = *found->second;
    const auto most = std::ranges::count(command.usage, ' ');
    // "until TEXT [S]" has two spaces and one bracket, so it takes 1 to 2 arguments. A usage text
    // must therefore have single spaces and one bracket per optional argument.
    const auto fewest = most - std::ranges::count(command.usage, '[');
    if (arguments.Count() < fewest || arguments.Count() > most) throw ScriptFailure("expected: " + command.usage);
    // Comes after the checks, so a mistyped line does not launch the game.
    if (command.needs == Needs::RunningGame) game.Launch();
    command.action(game, arguments);
    ExpectNoErrors();
}

void PrintLine(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
}

}  // namespace duskline
