#include "playtest/command.h"
#include "playtest/fight_bot.h"

namespace duskline {
namespace {

const Command fight("fight [S]", [](Playthrough& game, const Arguments& arguments) {
    FightBot(game).Fight(arguments.Seconds(0, 300));
});

}  // namespace
}  // namespace duskline
