/*
 * Collects touches and keys from InputFeed and answers Input's questions from one shared
 * InputState. Touch changes go through a queue that stops at a landing or a lift; the Save phase
 * clears the one-frame flags and lets the queue move on. Keys and text skip the queue and are
 * dropped at that phase.
 */
#include "engine/platform/input.h"

#include <deque>
#include <set>

#include "engine/core/runtime.h"

namespace duskline {
namespace {

struct TouchChange {
    enum class Kind { Press, Move, Release, Cancel } kind;
    Vec2 position;
};

class InputState final : public Service {
public:
    void Add(TouchChange change) {
        waiting.push_back(change);
        ApplyWaiting();
    }

    void Step(Phase phase) override {
        if (phase != Phase::Save) return;
        began = ended = cancelled = false;
        // Set before the waiting changes are applied, so that TouchDelta covers their moves.
        previous = position;
        keys.clear();
        typed.clear();
        // For a press and release fed together, the press sets began at once; the release waits
        // until began is cleared, then sets ended for the next frame.
        ApplyWaiting();
    }

    Vec2 position, previous;
    bool touching = false, began = false, ended = false, cancelled = false;
    std::set<Key> keys;
    std::string typed;
    bool textEntry = false;

private:
    /// Whatever follows a landing or a lift waits for the next frame, so that no frame misses either.
    void ApplyWaiting() {
        for (; !waiting.empty() && !began && !ended; waiting.pop_front()) Apply(waiting.front());
    }

    // A second press while touching, and a release or cancel with nothing down, change nothing.
    void Apply(const TouchChange& change) {
        if (change.kind == TouchChange::Kind::Move) {
            // A move counts with nothing down as well, so a hovering mouse shifts the position.
            position = change.position;
        } else if (change.kind == TouchChange::Kind::Press && !touching) {
            // Both are set, so the jump from the last touch gives no delta.
            previous = position = change.position;
            touching = began = true;
        } else if (change.kind != TouchChange::Kind::Press && touching) {
            touching = false;
            ended = true;
            cancelled = change.kind == TouchChange::Kind::Cancel;
        }
    }

    std::deque<TouchChange> waiting;
};

InputState& State() {
    return Use<InputState>();
}

}  // namespace

bool Input::IsTouching() {
    return State().touching;
}
bool Input::TouchBegan() {
    return State().began;
}
bool Input::TouchEnded() {
    return State().ended;
}
bool Input::TouchCancelled() {
    return State().cancelled;
}
Vec2 Input::TouchPosition() {
    return State().position;
}
Vec2 Input::TouchDelta() {
    return State().position - State().previous;
}
bool Input::KeyPressed(Key key) {
    return State().keys.contains(key);
}
const std::string& Input::TypedText() {
    return State().typed;
}
void Input::SetTextEntry(bool wanted) {
    State().textEntry = wanted;
}
bool Input::IsTextEntryWanted() {
    return State().textEntry;
}

void InputFeed::Press(Vec2 pixels) {
    State().Add({TouchChange::Kind::Press, pixels});
}
void InputFeed::Move(Vec2 pixels) {
    State().Add({TouchChange::Kind::Move, pixels});
}
void InputFeed::Release() {
    State().Add({TouchChange::Kind::Release});
}
void InputFeed::Cancel() {
    State().Add({TouchChange::Kind::Cancel});
}
void InputFeed::PressKey(Key key) {
    State().keys.insert(key);
}
void InputFeed::Type(std::string_view text) {
    State().typed += text;
}

}  // namespace duskline
