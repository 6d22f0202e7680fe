/*
 * Registers options on the debug console under an owner, then works them by name as text. The
 * options write straight to the test's local variables, which shows both what was accepted and
 * what was refused.
 */
#include "engine/console/debug_console.h"

#include "support/engine_test.h"

namespace duskline {
namespace {

enum class Weather { Sun, Rain };

using DebugConsoleTest = EngineTest;

TEST_F(DebugConsoleTest, OptionsTakeOnlyWhatSuitsThemAndEndWithTheirOwner) {
    DebugConsole& console = Use<DebugConsole>();
    auto owner = std::make_unique<Owner>();
    int level = 1, runs = 0;
    Weather weather = Weather::Sun;
    console.AddValue(owner.get(), "Level", level);
    console.AddValue(owner.get(), "Weather", weather);
    console.AddOperation(owner.get(), "Go", [&] { ++runs; });

    EXPECT_TRUE(console.Set("Level", "12") && console.Set("Weather", "Rain") && console.Run("Go"));
    // Unparsable text, a value set on an operation, an operation run on a value and an unknown
    // name are each refused.
    EXPECT_FALSE(console.Set("Level", "many") || console.Set("Go", "1") || console.Run("Level") || console.Run("Stay"));
    console.Nudge("Level", -1);
    console.Nudge("Weather", 1);
    // Level went from 12 to 11. Rain is the last value, so the nudge stays there and does not wrap
    // to Sun.
    EXPECT_EQ(std::tuple(level, weather, runs), std::tuple(11, Weather::Rain, 1));

    owner.reset();
    EXPECT_FALSE(console.Set("Level", "3"));
    EXPECT_TRUE(console.Options().empty());
}

TEST_F(DebugConsoleTest, ThePanelIsNotThereWithoutTheFlag) {
    const Ref<SceneObject> panel = Spawn("from: common/debug_console");
    Frames();
    EXPECT_FALSE(panel);
}

}  // namespace
}  // namespace duskline
