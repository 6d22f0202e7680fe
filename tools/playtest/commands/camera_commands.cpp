// Commands that measure how near the camera comes to the scenery.

#include "engine/core/json.h"
#include "playtest/command.h"

namespace duskline {
namespace {

void Watch(Playthrough& game, const Arguments& arguments) {
    if (arguments.Choice(0, {"off", "on"}) == 0) return game.camera.Stop();
    if (arguments.Count() > 2) CameraWatch::near = arguments.Number(2);
    game.camera.Start(arguments.Count() > 1 ? arguments.Text(1) : std::string());
}

void Report(Playthrough& game, const Arguments&) {
    PrintLine(JsonObject({{"camera", game.camera.TakeReport()}}));
}

const Command commands[] = {
    {"camera-watch on|off [DIR] [NEAR]", Watch, Command::Needs::Nothing},
    {"camera-report", Report, Command::Needs::Nothing},
};

}  // namespace
}  // namespace duskline
