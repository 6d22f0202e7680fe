#pragma once

#include "playtest/finger.h"

namespace duskline {

/// Gets through the screens between two fights by touches alone. It never watches an ad, and never spends gold.
class MenuBot {
public:
    using Reach = std::function<std::optional<Vec2>()>;

    explicit MenuBot(Playthrough& game) : game(game), finger(game) {}

    /// Answers spotlights, rewards and pop-ups until the condition holds; throws when they lead nowhere.
    void AnswerUntil(const std::function<bool()>& isThere);
    /// Returns to the map, and waits until nothing more pops up there.
    void GoHome();
    /// Taps it and lets the screen settle. False when it does not come within reach.
    bool Tap(const Reach& reach);
    bool Tap(std::string_view path);
    /// Drags along a scrolling list, this far a time in shares of the screen, until it can tap the object.
    bool ScrollAndTap(Ref<SceneObject> object, Vec2 from, Vec2 stroke);

    static bool IsHome();

private:
    Playthrough& game;
    Finger finger;
};

}  // namespace duskline
