/*
 * Picks the next place to tap on whatever screen is up, and repeats that until a wanted condition
 * holds. Answer chooses one point from what can be reached now; AnswerUntil alternates short waits
 * with taps on it, and GoHome builds on that. Time is counted in game frames, so the limits do not
 * depend on how fast the machine is.
 */
#include "playtest/menu_bot.h"

#include "engine/ui/ui_button.h"
#include "lobby/shell/ui_lobby_manager.h"
#include "playtest/screen_reader.h"

namespace duskline {
namespace {

constexpr float glanceSeconds = 0.5f;
constexpr float settleSeconds = 2;
constexpr float stuckSeconds = 120;
constexpr int longestScroll = 12;

/// What it says to whatever asks, the most welcome first.
constexpr std::array answers{"CONFIRM", "COLLECT", "CLAIM", "CONTINUE", "NO THANKS", "PLAY ANYWAY", "SKIP", "OK"};
constexpr std::array waysOn{"GunAndChest/EquipButton", "PlayUpgraded", "Question/NoButton", "Roulette/SpinButton",
                            "PendingChest/LoseIt"};

std::optional<Vec2> ReachWayOut() {
    for (const Ref<UiButton>& button : Scenes::FindAll<UiButton>()) {
        const std::string& name = button->Name();
        // Case matters: "CloseButton" and "ShopBack" pass, while "Feedback" does not.
        if (!name.starts_with("Close") && !name.starts_with("Back") && !name.ends_with("Back")) continue;
        if (const auto point = ReachObject(button->GetObject())) return point;
    }
    return std::nullopt;
}

// The order decides: a screen with both COLLECT and a close button gets COLLECT, because leaving
// is tried only after the answers and the known ways on.
std::optional<Vec2> Answer() {
    if (const auto lit = ReachSpotlight()) return lit;
    for (const char* text : answers) {
        if (const auto point = ReachButton(text)) return point;
    }
    for (const char* path : waysOn) {
        if (const auto point = ReachNamed(path)) return point;
    }
    if (const auto point = ReachWayOut()) return point;
    if (!UILobbyManager::Instance && ReachText("Carla")) return ReachText("Carla");
    // On a 540x960 screen this is the point (270, 576).
    if (IsTextVisible("Tap ") || IsTextVisible("TAP ")) return Screen::Size() * Vec2(0.5f, 0.6f);
    // With BATTLE in view there is nothing to tap, and AnswerUntil simply waits on.
    return IsTextVisible("BATTLE") ? std::nullopt : ReachNamed("HomeTab");
}

}  // namespace

bool MenuBot::IsHome() {
    return !ReachSpotlight() && ReachNamed("HomePage/PlayButton");
}

void MenuBot::AnswerUntil(const std::function<bool()>& isThere) {
    const float deadline = game.Seconds() + stuckSeconds;
    while (!game.WaitUntil(isThere, glanceSeconds)) {
        if (game.Seconds() > deadline) throw ScriptFailure("it finds no way on from this screen");
        if (const auto point = Answer()) finger.Tap(*point);
    }
}

void MenuBot::GoHome() {
    do {
        AnswerUntil(IsHome);
        // Something may still pop up over the map in these two seconds, so home is tested again
        // afterwards and the loop answers whatever came.
        game.Wait(settleSeconds);
    } while (!IsHome());
}

bool MenuBot::Tap(const Reach& reach) {
    if (!game.WaitUntil([&] { return reach().has_value(); }, glanceSeconds)) return false;
    // No frame passes between the wait and this second call, so the point is as fresh as the one
    // that ended the wait.
    finger.Tap(*reach());
    game.Wait(2 * glanceSeconds);
    return true;
}

bool MenuBot::Tap(std::string_view path) {
    return Tap([path] { return ReachNamed(path); });
}

bool MenuBot::ScrollAndTap(Ref<SceneObject> object, Vec2 from, Vec2 stroke) {
    for (int i = 0; i < longestScroll; ++i) {
        if (Tap([object] { return ReachObject(object); })) return true;
        // Both vectors are shares of the screen: from (0.5, 0.7) with a stroke of (0, -0.3), a
        // 540x960 screen is dragged from (270, 672) to (270, 384).
        finger.Drag(from * Screen::Size(), (from + stroke) * Screen::Size(), 2 * glanceSeconds);
    }
    return false;
}

}  // namespace duskline
