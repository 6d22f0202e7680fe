// Commands that change the world around the game: time, the save, the network, the process.

#include "engine/console/debug_console.h"
#include "engine/platform/device.h"
#include "engine/save/save_store.h"
#include "playtest/command.h"

namespace duskline {
namespace {

// The way an argument is written decides the type that is stored: "7" in quotes is text, 7 is a
// whole number and 7.5 a fraction. Whole numbers have to be tried first, since 7 could be read as
// a fraction too.
PreferenceValue ValueOf(const Arguments& arguments, int index) {
    const std::string& text = arguments.Text(index);
    if (arguments.IsQuoted(index)) return text;
    if (const auto whole = ParseInt(text)) return *whole;
    return arguments.Number(index);
}

void Set(Playthrough&, const Arguments& arguments) {
    Use<SaveStore>().SetPreference(arguments.Text(0), ValueOf(arguments, 1));
    // The change is committed at once, without waiting for the game to save.
    Use<SaveStore>().Commit();
}

void Wait(Playthrough& game, const Arguments& arguments) {
    game.Wait(arguments.Seconds(0));
}

void LoadScene(Playthrough& game, const Arguments& arguments) {
    game.LoadScene(arguments.Text(0));
}

void Option(Playthrough& game, const Arguments& arguments) {
    DebugConsole& console = Use<DebugConsole>();
    const std::string& name = arguments.Text(0);
    // A name alone runs an operation, and a name with a value sets an option.
    const bool done = arguments.Count() == 1 ? console.Run(name) : console.Set(name, arguments.Text(1));
    if (!done)
        throw ScriptFailure(arguments.Count() == 1 ? "there is no such operation" : "no such option takes that value");
    game.Frame();
}

void MoveClock(Playthrough& game, const Arguments& arguments) {
    const std::map<char, std::int64_t> unitSeconds{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    const std::string& text = arguments.Text(0);
    // Three characters are the least: a sign, a digit and a unit. This test also makes sure that
    // the unit is found in the map further down.
    const bool wellFormed = text.size() > 2 && (text[0] == '+' || text[0] == '-') && unitSeconds.contains(text.back());
    const std::optional<float> amount = wellFormed ? ParseFloat(text.substr(1, text.size() - 2)) : std::nullopt;
    if (!amount) throw ScriptFailure("expected a sign, a number and s, m, h or d, as in +90m");
    // For "+90m", 90 times 60 gives 5400 seconds, and the clock's start moves by 5400000
    // milliseconds. A minus sign moves it back.
    const double seconds = static_cast<double>(*amount) * static_cast<double>(unitSeconds.at(text.back()));
    game.state.clockStart += std::llround((text[0] == '-' ? -seconds : seconds) * std::milli::den);
}

void Ads(Playthrough& game, const Arguments& arguments) {
    // The position of the word becomes the enum value, so these words have to stay in the order of
    // AdOutcome.
    game.state.ads = static_cast<AdOutcome>(arguments.Choice(0, {"reward", "skip", "none"}));
    // The choice is kept in the run's state as well as given to the publisher, and the network
    // command does the same with the device.
    Use<Publisher>().SetAdOutcome(game.state.ads);
}

void Network(Playthrough& game, const Arguments& arguments) {
    game.state.reachable = arguments.Choice(0, {"off", "on"}) == 1;
    Device::SetReachable(game.state.reachable);
}

void Draw(Playthrough& game, const Arguments& arguments) {
    game.state.drawEveryFrame = arguments.Choice(0, {"off", "on"}) == 1;
}

void Relaunch(Playthrough& game, const Arguments&) {
    // The run's state is passed along, so what the commands have written there goes into the
    // restart.
    RestartProcess(game.state);
}

// The first six declare that they need nothing, and the last three keep the default need of a
// Command.
const Command commands[] = {
    {"set KEY VALUE", Set, Command::Needs::Nothing},
    {"scene NAME", LoadScene, Command::Needs::Nothing},
    {"clock AMOUNT", MoveClock, Command::Needs::Nothing},
    {"ads reward|skip|none", Ads, Command::Needs::Nothing},
    {"network on|off", Network, Command::Needs::Nothing},
    {"draw on|off", Draw, Command::Needs::Nothing},
    {"wait S", Wait},
    {"option NAME [VALUE]", Option},
    {"relaunch", Relaunch},
};

}  // namespace
}  // namespace duskline
