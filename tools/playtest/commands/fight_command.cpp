#include "playtest/command.h"
#include "playtest/fighter.h"
#include "playtest/screen_reader.h"

namespace duskline {
namespace {

/// Whether the first word asks for a person's hands; the words that follow it are the command's own.
bool TakesHuman(const Arguments& arguments) {
    return arguments.Count() > 0 && !arguments.IsQuoted(0) && arguments.Text(0) == "human";
}

const Command fight("fight [human] [S]", [](Playthrough& game, const Arguments& arguments) {
    const bool isHuman = TakesHuman(arguments);
    MakeFighter(game, isHuman)->Fight(arguments.Seconds(isHuman ? 1 : 0, 300));
});

const Command fightFor("fight-for [human] S", [](Playthrough& game, const Arguments& arguments) {
    const bool isHuman = TakesHuman(arguments);
    MakeFighter(game, isHuman)->FightFor(arguments.Seconds(isHuman ? 1 : 0));
});

const Command fightUntil("fight-until TEXT [S]", [](Playthrough& game, const Arguments& arguments) {
    const std::string text = arguments.Text(0);
    MakeFighter(game, false)->Fight(arguments.Seconds(1, 300), text);
    if (!IsTextVisible(text)) throw ScriptFailure("the fight ended first");
});

}  // namespace
}  // namespace duskline
