/*
 * Feeds finger events between frames and compares, line by line, what a component saw in each
 * frame. Events wait their turn, so a tap shorter than a frame is still seen to begin and to end.
 */
#include "engine/platform/input.h"

#include "support/engine_test.h"

namespace duskline {
namespace {

/// Notes what each frame sees of the finger.
class FingerLog final : public Component {
public:
    std::vector<std::string> frames;

private:
    void OnUpdate() override {
        // Beginnings and endings are asked before IsTouching, so a frame with such an event is not
        // noted as merely held.
        const char* state = Input::TouchBegan()       ? "began"
                            : Input::TouchCancelled() ? "cancelled"
                            : Input::TouchEnded()     ? "ended"
                            : Input::IsTouching()     ? "held"
                                                      : "up";
        frames.push_back(Format("{} {} {:+}", state, Input::TouchPosition().x, Input::TouchDelta().x));
    }
};

using InputTest = EngineTest;

TEST_F(InputTest, TouchesQuickerThanAFrameAreSpreadOverFramesInOrder) {
    const Ref<FingerLog> log = SceneObject::Create("Log")->Add<FingerLog>();
    // A release with no finger down leaves no trace in the log. Of the events that follow, the
    // move to 30 shares a frame with the release, hence +20, and the second press waits for the
    // third frame.
    InputFeed::Release();
    InputFeed::Press({10, 0});
    InputFeed::Move({30, 0});
    InputFeed::Release();
    InputFeed::Press({200, 0});
    Frames(4);
    InputFeed::Cancel();
    Frames(2);
    EXPECT_THAT(log->frames, testing::ElementsAre("began 10 +0", "ended 30 +20", "began 200 +0", "held 200 +0",
                                                  "cancelled 200 +0", "up 200 +0"));
}

}  // namespace
}  // namespace duskline
