#include "support/game_test.h"

namespace duskline {
namespace {

/// With the game's managers, which the slot's badge asks for.
class TimerIconTest : public GameTest {};

TEST_F(TimerIconTest, TheChestSlotsClockTicksByQuartersWhileItIsShown) {
    StartGame();
    const Ref<SceneObject> slot = Spawn("{from: ui/canvas, children: [{name: Slot, from: lobby/chests/slot}]}");
    const Ref<SceneObject> clock = Scenes::FindObject("Slot/Filled/Time/Clock");
    const Ref<Transform> hand = Scenes::FindObject("Slot/Filled/Time/Clock/Hand")->GetTransform();
    Scenes::FindObject("Slot/Filled")->SetActive(true);
    const auto turned = [&] { return std::round(glm::degrees(glm::angle(hand->LocalRotation()))); };
    RunFor(0.9f);
    EXPECT_EQ(turned(), 90);
    RunFor(0.8f);
    EXPECT_EQ(turned(), 180);

    // Shown again, it starts from the top.
    clock->SetActive(false);
    RunFor(0.5f);
    EXPECT_EQ(turned(), 180);
    clock->SetActive(true);
    Frames();
    EXPECT_EQ(turned(), 0);
    EXPECT_TRUE(slot->IsActive());
}

}  // namespace
}  // namespace duskline
