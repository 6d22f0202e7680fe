/*
 * Checks what the game shows, stores and reports, and fails the script with a ScriptFailure when
 * it differs. The checks named "until" and "expect-on" let the game run while they wait, whereas
 * the others judge the present moment.
 */
#include "playtest/command.h"
#include "playtest/screen_reader.h"
#include "playtest/stored_json.h"

namespace duskline {
namespace {

constexpr float untilPatienceSeconds = 30;
constexpr float countUpSeconds = 5;

void WaitForText(Playthrough& game, const Arguments& arguments) {
    const auto isShown = [&] { return IsTextVisible(arguments.Text(0)); };
    if (!game.WaitUntil(isShown, arguments.Seconds(1, untilPatienceSeconds))) throw ScriptFailure("it never showed");
}

void Expect(Playthrough&, const Arguments& arguments) {
    if (!IsTextVisible(arguments.Text(0))) throw ScriptFailure("it is not visible");
}

void ExpectNo(Playthrough&, const Arguments& arguments) {
    if (IsTextVisible(arguments.Text(0))) throw ScriptFailure("it is visible");
}

void ExpectOn(Playthrough& game, const Arguments& arguments) {
    // The whole text has to be equal, and a part of it is not enough. The wait gives a number that
    // is counting up time to arrive.
    const auto reads = [&] { return std::ranges::count(VisibleTextsOn(arguments.Text(0)), arguments.Text(1)) > 0; };
    if (!game.WaitUntil(reads, countUpSeconds)) throw ScriptFailure("it reads otherwise");
}

/// The preference of that key, or else the record's text.
PreferenceValue Stored(const std::string& key) {
    const SaveContents& save = Use<SaveStore>().Contents();
    // Preferences come first, so a record under the same key is not looked at.
    if (save.preferences.contains(key)) return save.preferences.at(key);
    if (save.records.contains(key)) return save.records.at(key);
    throw ScriptFailure("nothing is stored under that key");
}

void ExpectStored(Playthrough&, const Arguments& arguments) {
    const PreferenceValue stored = Stored(arguments.Text(0));
    const std::string& expected = arguments.Text(1);
    // An unquoted 5 matches the stored text "5", the whole number 5 or the fraction 5.0. In quotes
    // it matches the text alone, which lets a script insist on the type.
    const bool same =
        stored == PreferenceValue(expected) ||
        (!arguments.IsQuoted(1) && ParseInt(expected) && stored == PreferenceValue(*ParseInt(expected))) ||
        (!arguments.IsQuoted(1) && ParseFloat(expected) && stored == PreferenceValue(*ParseFloat(expected)));
    if (!same) throw ScriptFailure("it is " + ToJson(stored));
}

void ExpectEvent(Playthrough& game, const Arguments& arguments) {
    const auto matches = [&](const RunState::Report& report) {
        return report.name == arguments.Text(0) || report.kind == arguments.Text(0);
    };
    // The "events" command empties this list, so after it only newer reports can match. Either the
    // name or the kind will do.
    if (std::ranges::none_of(game.state.reports, matches)) throw ScriptFailure("it has not reached the publisher");
}

const Command commands[] = {
    {"until TEXT [S]", WaitForText},    {"expect TEXT", Expect},
    {"expect-no TEXT", ExpectNo},       {"expect-stored KEY VALUE", ExpectStored},
    {"expect-event NAME", ExpectEvent}, {"expect-on NAME TEXT", ExpectOn},
};

}  // namespace
}  // namespace duskline
