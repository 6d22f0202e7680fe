/*
 * Resolves the paths by which content refers to objects, and picks the object or component of the
 * wanted type. FindNearest looks outwards from an object for the first name, then follows the rest
 * of the path downwards; FindAmong starts from given objects instead. Both search level by level
 * and carry along whether a name was ambiguous. SearchScope sets the tops at which the outward
 * search ends.
 */
#include "engine/scene/object_search.h"

#include "engine/core/format.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"

namespace duskline {
namespace {

// Does not own its array, which must outlive the SearchScope that set it.
std::span<Transform* const> scopeTops;

/// Takes the first name off a path.
std::string_view TakeStep(std::string_view& path) {
    const std::string_view step = path.substr(0, path.find('/'));
    // "Arm/Hand" gives "Arm" and drops 4 characters, its slash included. The last step has no
    // slash, and min keeps the cut within the text.
    path.remove_prefix(std::min(path.size(), step.size() + 1));
    return step;
}

bool IsTop(const Transform& transform) {
    // A tree being built may already hang below an existing parent, so having a parent does not
    // rule out a top.
    return !transform.Parent() || std::ranges::count(scopeTops, &transform) > 0;
}

SearchResult FindShallowest(std::span<Transform* const> objects, std::string_view name, const Transform* skipped) {
    SearchResult result;
    std::vector<Transform*> level(objects.begin(), objects.end());
    std::erase(level, skipped);
    while (!level.empty() && !result.nearest) {
        std::vector<Transform*> deeper;
        for (Transform* candidate : level) {
            deeper.insert(deeper.end(), candidate->ChildList().begin(), candidate->ChildList().end());
            if (candidate->Name() != name) continue;
            // The first match of a level is kept and a second marks it ambiguous. Deeper levels
            // are not searched once one has matched.
            result = result.nearest ? SearchResult{result.nearest, true} : SearchResult{candidate};
        }
        level = std::move(deeper);
    }
    return result;
}

SearchResult FollowRest(SearchResult result, std::string_view path) {
    while (result.nearest && !path.empty()) {
        const std::string_view step = TakeStep(path);
        if (step == "..") {
            // Going above a root gives null, which ends the loop with nothing found.
            result.nearest = result.nearest->Parent().Get();
        } else if (step != ".") {
            const SearchResult below = FindShallowest(result.nearest->ChildList(), step, nullptr);
            // An ambiguous step taints the whole path, even if the later names are unique.
            result = {below.nearest, result.ambiguous || below.ambiguous};
        }
    }
    return result;
}

SearchResult FindOutwards(Transform& from, std::string_view name) {
    const Transform* searched = nullptr;
    // Tries the object, its descendants, then its parent and so on. The subtree just left is
    // skipped, as it held no match. At a top, the other tops are searched last.
    for (Transform* at = &from;; at = at->Parent().Get()) {
        if (at->Name() == name) return {at};
        const SearchResult below = FindShallowest(at->ChildList(), name, searched);
        if (below.nearest) return below;
        if (IsTop(*at)) return FindShallowest(scopeTops, name, at);
        searched = at;
    }
}

}  // namespace

SearchResult FindAmong(std::span<Transform* const> objects, std::string_view path) {
    const std::string_view first = TakeStep(path);
    return FollowRest(FindShallowest(objects, first, nullptr), path);
}

SearchResult FindNearest(Transform& from, std::string_view path) {
    std::string_view rest = path;
    const std::string_view first = TakeStep(rest);
    // A path that starts with a dot step is followed whole from the object itself, without any
    // outward search.
    return first == "." || first == ".." ? FollowRest({&from}, path) : FollowRest(FindOutwards(from, first), rest);
}

// Scopes can nest: the previous tops are kept here and restored on destruction, so the inner scope
// must end first.
SearchScope::SearchScope(std::span<Transform* const> tops) : outer(std::exchange(scopeTops, tops)) {}

SearchScope::~SearchScope() {
    scopeTops = outer;
}

Owner* detail::ResolveReference(const Node& node, ReadContext& context, bool (*accepts)(Owner*),
                                const std::type_info& type) {
    // A null node is a valid empty reference and reports nothing.
    if (node.IsNull() || !context.ExpectScalar(node)) return nullptr;
    const SearchResult found =
        context.object ? FindNearest(*context.object->GetTransform(), node.text) : SearchResult();
    if (!found.nearest || found.ambiguous) {
        context.Fault(node, Format("{} object is named \"{}\"", found.nearest ? "more than one" : "no", node.text));
        return nullptr;
    }
    SceneObject& object = *found.nearest->GetObject();
    // The object itself is tried before its components, and of several fitting components the
    // first one is taken.
    if (accepts(&object)) return &object;
    for (const auto& component : object.Components()) {
        if (accepts(component.get())) return component.get();
    }
    context.Fault(node, Format("\"{}\" has no {}", node.text, TypeName(type)));
    return nullptr;
}

}  // namespace duskline
