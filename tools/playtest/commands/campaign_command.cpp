/*
 * Plays the game through its own menus and fights, and prints a Markdown table row for each level
 * won. One MenuBot serves the whole run, while each fight gets a new Fighter. Control goes from
 * the menus to the lobby, into the fight and back to the menus, and the level number is compared
 * only after that, as its change is what tells a win from a loss. The menus have to be answered
 * between the steps, since the lobby can be used only once nothing covers it.
 */
#include "combat/guns/weapon_data_manager.h"
#include "core/difficulty/difficulty_manager.h"
#include "core/game_manager.h"
#include "core/level/level_manager.h"
#include "core/progression/level_progression_manager.h"
#include "economy/characters/playable_character_manager.h"
#include "economy/resources/resource_manager.h"
#include "playtest/command.h"
#include "playtest/fighter.h"
#include "playtest/lobby_bot.h"
#include "playtest/screen_reader.h"

namespace duskline {
namespace {

constexpr int mostTries = 8;
constexpr float longestFightSeconds = 300;

// A level that is still loading does not count, so waiting for this also waits for the loading to
// end.
bool IsFightOn() {
    return LevelManager::Instance && LevelManager::Instance->IsRunning() &&
           !GameManager::Instance->levelProgressionManager->IsLoading();
}

bool IsReadyToPlay() {
    return IsFightOn() || MenuBot::IsHome();
}

/// The gun and the character as the lobby numbers them, and how far the enemy has been strengthened.
std::string Loadout() {
    // The gun's level is stored from zero and shown from one. The enemies' health is divided by
    // that shown level: a multiplier of 3 against a gun stored at level 1, shown as 2, prints as
    // 1.5.
    const GameManager& game = *GameManager::Instance;
    const auto gun = game.weaponDataManager->GetSelectedWeaponData();
    const auto character = game.playableCharacterManager->GetSelectedPlayableCharacterData();
    return Format("{} {} | {} {} | {:.1f} | {:.1f}", gun->Title, gun->currentUpgradeLevel + 1,
                  EnumName(character->playableCharacterType), character->currentUpgradeLevel,
                  game.difficultyManager->healthMultiplication / static_cast<float>(gun->currentUpgradeLevel + 1),
                  game.difficultyManager->damageMultiplication);
}

/// Plays level after level, and prints a row of a Markdown table for each.
class Campaigner {
public:
    Campaigner(Playthrough& game, bool spends, const HumanFigures* hands = nullptr)
        : game(game), menus(game), spends(spends), hands(hands) {}

    void WinLevel() {
        const int level = LevelProgressionManager::LevelNumber();
        // An unchanged level number means that the try was lost. Eight fights are played at most,
        // as the ninth round throws before it starts one.
        for (int tries = 1; LevelProgressionManager::LevelNumber() == level; ++tries) {
            if (tries > mostTries) throw ScriptFailure(Format("level {} was lost {} times", level, mostTries));
            StartLevel();
            // Read after the lobby, where an upgrade may have been bought, and before the fight,
            // so the row tells what the level was played with.
            const std::string loadout = Loadout();
            const std::string outcome = Fight();
            menus.AnswerUntil(IsReadyToPlay);
            if (LevelProgressionManager::LevelNumber() == level) continue;
            const int money = GameManager::Instance->resourceManager->AmountOf(ResourceType::Money);
            PrintLine(Format("| {} | {} | {} | {} | {} |", level, tries, outcome, money, loadout));
        }
    }

    void StartLevel() {
        // Home with the settings open is not ready yet: a reachable CloseSettings keeps the
        // answering going.
        menus.AnswerUntil([] { return IsReadyToPlay() && !ReachNamed("CloseSettings"); });
        // If the next level is already running, the lobby is passed over, and nothing is collected
        // or spent.
        if (IsFightOn()) return;
        menus.GoHome();
        LobbyBot lobby(game);
        lobby.TakeWhatIsFree();
        if (spends && hands) {
            lobby.SpendAsPerson();
        } else if (spends) {
            lobby.Spend();
        }
        menus.Tap("HomePage/PlayButton");
        menus.AnswerUntil(IsFightOn);
    }

private:
    /// Refuses a revive, and tells the seconds and the lowest health.
    std::string Fight() {
        const std::unique_ptr<Fighter> bot = MakeFighter(game, hands);
        const float start = game.Seconds();
        bot->Fight(longestFightSeconds);
        const float seconds = game.Seconds() - start;
        // The fighter also stops when a revive is offered, with the level still running. Answering
        // the menus ends it, and that time is not in the seconds.
        menus.AnswerUntil([] { return !IsFightOn(); });
        return Format("{} | {}%", RoundToInt(seconds), RoundToInt(bot->LowestHealthPercentage()));
    }

    Playthrough& game;
    MenuBot menus;
    bool spends;
    const HumanFigures* hands;
};

const Command campaign("campaign N [human [shaky]] [spend|hoard]", [](Playthrough& game, const Arguments& arguments) {
    const int levels = RoundToInt(arguments.Number(0));
    int way = 1;
    // HandsNamed moves the index past the words it takes. For "campaign 5 human shaky hoard" it
    // goes from 1 to 3, where "hoard" is read; with no word left there, the player spends.
    const HumanFigures* hands = HandsNamed(arguments, way);
    Campaigner player(game, arguments.Count() <= way || arguments.Choice(way, {"spend", "hoard"}) == 0, hands);
    PrintLine("| Level | Tries | Seconds | Lowest health | Money | Gun | Character | Enemy health | Enemy damage |");
    PrintLine("|---|---|---|---|---|---|---|---|---|");
    for (int i = 0; i < levels; ++i) player.WinLevel();
});

const Command home("home", [](Playthrough& game, const Arguments&) {
    MenuBot menus(game);
    menus.AnswerUntil(MenuBot::IsHome);
    menus.GoHome();
});

const Command nextLevel("next-level",
                        [](Playthrough& game, const Arguments&) { Campaigner(game, false).StartLevel(); });

}  // namespace
}  // namespace duskline
