/*
 * Prints what can be seen, stored or counted in the running game, mostly as one line of JSON per
 * command. Events and statistics are handed over once and then start afresh, while the other
 * commands change nothing in the game. The tree is plain indented text, written by a function that
 * calls itself for each child.
 */
#include "engine/core/json.h"
#include "engine/render/frame_renderer.h"
#include "playtest/command.h"
#include "playtest/screen_reader.h"
#include "playtest/stored_json.h"

namespace duskline {
namespace {

void Shot(Playthrough&, const Arguments& arguments) {
    Use<FrameRenderer>().Capture().SavePng(arguments.Text(0));
}

void Texts(Playthrough&, const Arguments&) {
    std::vector<std::string> texts = VisibleTexts();
    for (std::string& text : texts) text = JsonString(text);
    PrintLine(JsonObject({{"texts", JsonList(texts)}}));
}

void Stored(Playthrough&, const Arguments&) {
    PrintLine(StoredJson());
}

void Events(Playthrough& game, const Arguments&) {
    std::vector<std::string> events;
    // The exchange leaves an empty list behind, so each report is printed once, and "expect-event"
    // no longer finds those printed here.
    for (const RunState::Report& report : std::exchange(game.state.reports, {})) events.push_back(report.json);
    PrintLine(JsonObject({{"events", JsonList(events)}}));
}

void Stats(Playthrough& game, const Arguments&) {
    PrintLine(JsonObject({{"stats", std::exchange(game.stats, {}).ToJson()}}));
}

/// A screen object's rectangle in viewport coordinates, or else its position in the world.
std::string PlaceOf(const Transform& object) {
    if (const std::optional<Rect> rect = ScreenRectOf(object.GetObject())) {
        // Dividing by the screen size makes the output independent of the resolution: pixels 250
        // to 750 on a screen 1000 wide print as 0.250..0.750.
        const Vec2 low = rect->min / Screen::Size(), high = rect->Max() / Screen::Size();
        return Format("x {:.3f}..{:.3f} y {:.3f}..{:.3f}", low.x, high.x, low.y, high.y);
    }
    const Vec3 position = object.Position();
    return Format("at {:.2f} {:.2f} {:.2f}", position.x, position.y, position.z);
}

void PrintTree(const Transform& object, const std::string& label, int depth, int deepest) {
    const char* state = object.IsActive() ? "" : object.IsActiveSelf() ? " (under an inactive object)" : " (inactive)";
    PrintLine(Format("{}{}{}  {}", std::string(2 * depth, ' '), label, state, PlaceOf(object)));
    // An inactive child gets its own line but is not opened. An inactive root is opened, because
    // it was asked for.
    if (depth == deepest || (depth > 0 && !object.IsActiveSelf())) return;
    for (const Transform* child : object.ChildList()) PrintTree(*child, child->Name(), depth + 1, deepest);
}

void Tree(Playthrough&, const Arguments& arguments) {
    const auto roots = arguments.Count() == 0 ? Scenes::Roots() : ObjectsNamed(arguments.Text(0));
    if (roots.empty()) throw ScriptFailure("there is no such object");
    // The depth counts from the root, so 1 prints it and its children. With -1 the depth is never
    // equal to it, and the whole tree is printed.
    const int deepest = arguments.Count() == 2 ? RoundToInt(arguments.Number(1)) : -1;
    for (const Ref<SceneObject>& root : roots) PrintTree(*root->GetTransform(), root->ObjectPath(), 0, deepest);
}

const Command commands[] = {
    {"shot FILE.png", Shot}, {"texts", Texts}, {"stored", Stored},
    {"events", Events},      {"stats", Stats}, {"tree [NAME] [DEPTH]", Tree},
};

}  // namespace
}  // namespace duskline
