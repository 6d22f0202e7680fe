/*
 * Turns gestures into touch input and passes a frame after each change, so that the game meets a
 * press, every step of a move and the lift in separate frames.
 */
#include "playtest/finger.h"

#include "engine/platform/input.h"

namespace duskline {

void Finger::Press(Vec2 point) {
    Release();
    InputFeed::Press(point);
    game.Frame();
}

void Finger::MoveTo(Vec2 point, float seconds) {
    const Vec2 from = Input::TouchPosition();
    // Even a time of 0 takes one frame, which moves the finger straight to the point.
    const int frames = std::max(1, Playthrough::FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::Move(Lerp(from, point, static_cast<float>(frame) / static_cast<float>(frames)));
        game.Frame();
    }
}

void Finger::Release() {
    if (!Input::IsTouching()) return;
    InputFeed::Release();
    game.Frame();
}

void Finger::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Finger::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

}  // namespace duskline
