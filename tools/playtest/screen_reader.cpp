/*
 * Tells which texts are on screen and at which point a touch would land on a given target. The
 * reach functions return a point only if the UI system agrees that a touch there gets to the
 * target, so a covered one counts as absent. Paths are resolved by ObjectsNamed, which walks the
 * scene trees. Nothing is cached, so a point holds only for the frame in which it was read.
 */
#include "playtest/screen_reader.h"

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "toolkit/screen/common_stuffs.h"
#include "toolkit/tutorial/ui_focus.h"

namespace duskline {
namespace {

bool Holds(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// The ending starts with a slash, so that only whole names match: "/Home/Tab" fits "UI/Home/Tab"
// but not "UI/MyHome/Tab". Comparing the object's own name first avoids building the full path of
// every object. Parents are listed before their children.
void CollectNamed(const Transform& object, const std::string& ending, std::vector<Ref<SceneObject>>& found) {
    if (ending.ends_with('/' + object.Name()) && ('/' + object.ObjectPath()).ends_with(ending)) {
        found.push_back(object.GetObject());
    }
    // Goes on below a match too, so objects of the same name inside one another are all found.
    for (const Transform* child : object.ChildList()) CollectNamed(*child, ending, found);
}

/// For paths that skip steps, as references in content may.
std::vector<Ref<SceneObject>> DescendantsNamed(std::string_view ancestorPath, std::string_view name) {
    // An object below two matching ancestors, one inside the other, is listed twice.
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& ancestor : ObjectsNamed(ancestorPath)) {
        CollectNamed(*ancestor->GetTransform(), Format("/{}", name), found);
    }
    return found;
}

}  // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const VisibleText& shown : Use<UiSystem>().VisibleTexts()) texts.push_back(shown.text);
    return texts;
}

bool IsTextVisible(std::string_view part) {
    return std::ranges::any_of(VisibleTexts(), [&](const std::string& text) { return Holds(text, part); });
}

std::vector<std::string> VisibleTextsOn(std::string_view path) {
    const std::vector<Ref<SceneObject>> holders = ObjectsNamed(path);
    std::vector<std::string> texts;
    for (const VisibleText& shown : Use<UiSystem>().VisibleTexts()) {
        const auto holds = [&](Ref<SceneObject> holder) {
            // A text without a source object cannot be placed in the tree and is left out.
            return shown.source && shown.source->GetTransform()->IsWithin(holder->GetTransform());
        };
        if (std::ranges::any_of(holders, holds)) texts.push_back(shown.text);
    }
    return texts;
}

std::optional<Vec2> ReachText(std::string_view text) {
    std::optional<Vec2> partMatch, wholeMatch;
    for (const VisibleText& shown : Use<UiSystem>().VisibleTexts()) {
        if (!Holds(shown.text, text) || !shown.source) continue;
        if (!Use<UiSystem>().WouldReach(shown.centre, shown.source->Get<UiRect>())) continue;
        // A whole match wins even when it is drawn later: asked for "OK", with "BOOK" drawn first,
        // this returns the point of "OK". Within each kind the first reachable one stays.
        std::optional<Vec2>& match = shown.text == text ? wholeMatch : partMatch;
        if (!match) match = shown.centre;
    }
    return wholeMatch ? wholeMatch : partMatch;
}

std::optional<Vec2> ReachObject(Ref<SceneObject> object) {
    // A null object, or one without a UiRect, ends up as no point, so callers need not test for it
    // first.
    const Ref<UiRect> rect = object ? object->Get<UiRect>() : nullptr;
    const std::optional<Vec2> centre = rect ? Use<UiSystem>().VisibleCentre(rect) : std::nullopt;
    return centre && Use<UiSystem>().WouldReach(*centre, rect) ? centre : std::nullopt;
}

std::optional<Vec2> ReachNamed(std::string_view path) {
    for (const Ref<SceneObject>& object : ObjectsNamed(path)) {
        // An object out of reach does not end the search, because another with the same name may
        // be the one on show.
        if (const std::optional<Vec2> point = ReachObject(object)) return point;
    }
    return std::nullopt;
}

std::optional<Vec2> ReachButton(std::string_view caption) {
    for (const VisibleText& shown : Use<UiSystem>().VisibleTexts()) {
        // The caption has to be the whole text, so "CLAIM" does not find "CLAIM ALL". The text
        // must also lie on or under a button, which keeps plain labels with the same words from
        // being tapped.
        if (shown.text != caption || !shown.source || !shown.source->GetInParents<UiButton>()) continue;
        if (Use<UiSystem>().WouldReach(shown.centre, shown.source->Get<UiRect>())) return shown.centre;
    }
    return std::nullopt;
}

std::optional<Vec2> ReachSpotlight() {
    // Until CommonStuffs has an instance there is no spotlight to report.
    const Ref<UiRect> lit = CommonStuffs::Instance ? CommonStuffs::Instance->uIFocus->RelayTarget() : nullptr;
    return lit ? ReachObject(lit->GetObject()) : std::nullopt;
}

std::vector<Ref<SceneObject>> ObjectsNamed(std::string_view path) {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& root : Scenes::Roots())
        CollectNamed(*root->GetTransform(), Format("/{}", path), found);
    const std::size_t lastStep = path.rfind('/');
    // The looser search is only a fallback, so an exact path is never mixed with looser matches. A
    // path of one step has no ancestor to look under, which also ends the recursion.
    if (!found.empty() || lastStep == std::string_view::npos) return found;
    // For "UI/Icon" and an object at "UI/Panel/Row/Icon", this finds "UI" and then the Icon
    // anywhere below it. The ancestor path may skip steps in the same way, as it goes through
    // ObjectsNamed again.
    return DescendantsNamed(path.substr(0, lastStep), path.substr(lastStep + 1));
}

std::optional<Rect> ScreenRectOf(Ref<SceneObject> object) {
    // The object must not be null here, unlike in ReachObject.
    const Ref<UiRect> rect = object->Get<UiRect>();
    return rect && rect->IsActive() ? std::optional(rect->ScreenArea()) : std::nullopt;
}

}  // namespace duskline
