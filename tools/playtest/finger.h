#pragma once

#include "playtest/playthrough.h"

namespace duskline {

/// The only way in which a script or a bot acts on the game. Points are screen pixels, and frames pass meanwhile.
class Finger {
public:
    explicit Finger(Playthrough& game) : game(game) {}

    /// Lifts first, if it is down.
    void Press(Vec2 point);
    /// In a straight line, over at least one frame.
    void MoveTo(Vec2 point, float seconds);
    void Release();
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds);

private:
    Playthrough& game;
};

}  // namespace duskline
