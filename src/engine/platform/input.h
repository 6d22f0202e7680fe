#pragma once

#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace duskline {

enum class Key { Space, Backspace, Enter, Escape, F1 };

/// The one finger, and the keyboard, as of this frame. The mouse is the finger too.
class Input {
public:
    /// Whether the finger is down; also in the frame it landed, not in the frame it lifted.
    static bool IsTouching();
    /// Each is true for one frame, and never both in the same one: a quick tap is spread over two.
    static bool TouchBegan();
    static bool TouchEnded();
    /// The touch that ended was taken away, as when the window lost focus, and should tap nothing.
    static bool TouchCancelled();
    /// In screen pixels from the bottom left; where it last was when it is not down.
    static Vec2 TouchPosition();
    /// Pixels moved since the last frame; zero in the frame it landed.
    static Vec2 TouchDelta();

    static bool KeyPressed(Key key);
    /// The UTF-8 text typed since the last frame.
    static const std::string& TypedText();
    /// Asks for the keyboard, which on a phone slides in, or dismisses it.
    static void SetTextEntry(bool wanted);
    static bool IsTextEntryWanted();
};

/// How a window, a script or a test plays the player's part between frames.
class InputFeed {
public:
    static void Press(Vec2 pixels);
    static void Move(Vec2 pixels);
    static void Release();
    static void Cancel();
    static void PressKey(Key key);
    static void Type(std::string_view text);
};

}  // namespace duskline
