#pragma once

#include "engine/engine.h"

namespace duskline {

// What a player sees, and where they would touch it. Texts are without markup, and points are screen pixels.

/// In drawing order.
std::vector<std::string> VisibleTexts();
bool IsTextVisible(std::string_view part);
/// Those on or below any object with that name or the end of that path.
std::vector<std::string> VisibleTextsOn(std::string_view path);

/// The middle of a visible text that is, or else contains, this one; nothing unless a touch there would reach it.
std::optional<Vec2> ReachText(std::string_view text);
/// The same for an object, and for any active object with that name or the end of that path.
std::optional<Vec2> ReachObject(Ref<SceneObject> object);
std::optional<Vec2> ReachNamed(std::string_view path);
/// The same for a button with exactly that caption.
std::optional<Vec2> ReachButton(std::string_view caption);
/// Where a tutorial wants a tap.
std::optional<Vec2> ReachSpotlight();

/// Every object with that name or the end of that path, active or not.
std::vector<Ref<SceneObject>> ObjectsNamed(std::string_view path);
/// Nothing for an object that is not part of a screen.
std::optional<Rect> ScreenRectOf(Ref<SceneObject> object);

}  // namespace duskline
