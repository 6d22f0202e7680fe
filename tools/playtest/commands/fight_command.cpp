#include "playtest/command.h"
#include "playtest/fight_bot.h"
#include "playtest/screen_reader.h"

namespace duskline {
namespace {

const Command fight("fight [S]", [](Playthrough& game, const Arguments& arguments) {
    FightBot(game).Fight(arguments.Seconds(0, 300));
});

const Command fightFor("fight-for S", [](Playthrough& game, const Arguments& arguments) {
    FightBot(game).FightFor(arguments.Seconds(0));
});

const Command fightUntil("fight-until TEXT [S]", [](Playthrough& game, const Arguments& arguments) {
    const std::string text = arguments.Text(0);
    FightBot(game).Fight(arguments.Seconds(1, 300), text);
    if (!IsTextVisible(text)) throw ScriptFailure("the fight ended first");
});

}  // namespace
}  // namespace duskline
