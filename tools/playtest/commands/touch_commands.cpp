/*
 * Turns script commands into touches and keys, which the game receives as it would a player's.
 * Each command makes a Finger for its own gesture. Typed text and keys go through InputFeed
 * instead, and are followed by a frame so that the game can take them in.
 */
#include "engine/platform/input.h"
#include "engine/ui/ui_system.h"
#include "playtest/command.h"
#include "playtest/finger.h"
#include "playtest/screen_reader.h"

namespace duskline {
namespace {

constexpr float tapPatienceSeconds = 10;

void Tap(Playthrough& game, const Arguments& arguments) {
    // Two arguments are a point, and one is a text or a name.
    if (arguments.Count() == 2) {
        // As a player's eyes would, it lets a button that is popping up under the point show first.
        const Vec2 point = arguments.Point(0);
        game.WaitUntil([point] { return !Use<UiSystem>().IsButtonAppearingAt(point); }, tapPatienceSeconds);
        return Finger(game).Tap(point);
    }
    Finger(game).Release();
    // Quotes choose the visible text, and a bare word chooses the object's name.
    const auto reach = arguments.IsQuoted(0) ? ReachText : ReachNamed;
    std::optional<Vec2> point;
    // The test also stores the point it finds, so the tap lands where the target was in the frame
    // that ended the wait, even if it had been moving.
    if (!game.WaitUntil([&] { return (point = reach(arguments.Text(0))).has_value(); }, tapPatienceSeconds)) {
        throw ScriptFailure("no touch could reach it");
    }
    Finger(game).Tap(*point);
}

void Press(Playthrough& game, const Arguments& arguments) {
    Finger(game).Press(arguments.Point(0));
}

void Move(Playthrough& game, const Arguments& arguments) {
    // The point takes up arguments 0 and 1, so the duration is argument 2.
    Finger(game).MoveTo(arguments.Point(0), arguments.Seconds(2));
}

void Release(Playthrough& game, const Arguments&) {
    Finger(game).Release();
}

void Type(Playthrough& game, const Arguments& arguments) {
    if (!Input::IsTextEntryWanted()) throw ScriptFailure("no text field has the keyboard");
    InputFeed::Type(arguments.Text(0));
    game.Frame();
}

void PressKey(Playthrough& game, const Arguments& arguments) {
    const std::optional<Key> key = ParseEnum<Key>(arguments.Text(0));
    if (!key) throw ScriptFailure("the keys are Space, Backspace, Enter, Escape and F1");
    InputFeed::PressKey(*key);
    game.Frame();
}

void Monkey(Playthrough& game, const Arguments& arguments) {
    constexpr float dragShare = 0.25f, hurriedShare = 0.35f, longestPauseSeconds = 0.5f;
    // The same seed at the same frame repeats the same gestures: seed 2 at frame 5 starts the
    // stream from 2000011.
    RandomStream random(static_cast<std::uint64_t>(game.state.seed * 1000003 + game.state.frames));
    const auto anywhere = [&] { return Vec2{random.Value(), random.Value()} * Screen::Size(); };
    // The time is tested between gestures, so the last one may run past the end.
    for (const float end = game.Seconds() + arguments.Seconds(0); game.Seconds() < end;) {
        const Vec2 from = anywhere(), to = anywhere();
        if (random.Value() < dragShare) {
            Finger(game).Drag(from, to, random.Float(0, longestPauseSeconds));
        } else {
            Finger(game).Tap(from);
        }
        // About 65 in 100 gestures are followed by a pause of up to half a second, and the rest by
        // the next gesture at once.
        if (random.Value() > hurriedShare) game.Wait(random.Float(0, longestPauseSeconds));
    }
}

const Command commands[] = {
    {"tap TEXT|NAME|X [Y]", Tap}, {"press X Y", Press},  {"move X Y S", Move}, {"release", Release},
    {"type TEXT", Type},          {"key KEY", PressKey}, {"monkey S", Monkey},
};

}  // namespace
}  // namespace duskline
