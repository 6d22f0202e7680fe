/*
 * Runs a single fight from a script, with the practised bot or with human hands, until it ends, a
 * time is up or a text shows.
 */
#include "playtest/command.h"
#include "playtest/fighter.h"
#include "playtest/screen_reader.h"

namespace duskline {
namespace {

const Command fight("fight [human [shaky]] [S]", [](Playthrough& game, const Arguments& arguments) {
    int next = 0;
    // This moves the index past "human" and "shaky", so the seconds are read from whichever
    // argument follows.
    const HumanFigures* hands = HandsNamed(arguments, next);
    MakeFighter(game, hands)->Fight(arguments.Seconds(next, 300));
});

const Command fightFor("fight-for [human [shaky]] S", [](Playthrough& game, const Arguments& arguments) {
    int next = 0;
    const HumanFigures* hands = HandsNamed(arguments, next);
    MakeFighter(game, hands)->FightFor(arguments.Seconds(next));
});

const Command fightUntil("fight-until TEXT [S]", [](Playthrough& game, const Arguments& arguments) {
    const std::string text = arguments.Text(0);
    MakeFighter(game, nullptr)->Fight(arguments.Seconds(1, 300), text);
    // The fight also returns when the level ends or a revive is offered, so the text has to be
    // looked for once more.
    if (!IsTextVisible(text)) throw ScriptFailure("the fight ended first");
});

}  // namespace
}  // namespace duskline
