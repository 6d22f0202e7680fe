/*
 * Runs the loop that the fighting bots share, and chooses which bot plays. Fight and FightFor wait
 * for a level and then call Act again and again, leaving each decision to the bot. A revive offer
 * reaches the loop through an event that sets a flag.
 */
#include "playtest/fighter.h"

#include "core/game_flow_manager.h"
#include "core/zones/sector_manager.h"
#include "core/zones/zone.h"
#include "playtest/command.h"
#include "playtest/fight_bot.h"
#include "playtest/fight_view.h"
#include "playtest/human_fight_bot.h"
#include "playtest/screen_reader.h"

namespace duskline {

Fighter::Fighter(Playthrough& game) : game(game), finger(game) {
    GameFlowManager::OnActivateRevivePanelEvent.Subscribe(this, [this] { isReviveOffered = true; });
}

void Fighter::Fight(float seconds, std::string_view untilText) {
    // The deadline is set before the wait, so a level that takes 20 of 300 seconds to start leaves
    // 280 for the fight. FightFor counts its time from the start of the level.
    const float deadline = game.Seconds() + seconds;
    if (!game.WaitUntil(IsLevelRunning, seconds)) throw ScriptFailure("no level started");
    // An offer from before this fight must not end it.
    isReviveOffered = false;
    while (IsLevelRunning() && !isReviveOffered && (untilText.empty() || !IsTextVisible(untilText))) {
        if (game.Seconds() > deadline) {
            const Ref<Zone> zone = SectorManager::CurrentZone();
            throw ScriptFailure(Format("the fight goes on: {} enemies are left in zone {}",
                                       zone->_totalEnemyCountInAZone, zone->index + 1));
        }
        Act();
    }
    finger.Release();
}

void Fighter::FightFor(float seconds) {
    if (!game.WaitUntil(IsLevelRunning, seconds)) throw ScriptFailure("no level started");
    // Running out of time is the normal end here and throws nothing.
    for (const float end = game.Seconds() + seconds; IsLevelRunning() && game.Seconds() < end;) Act();
}

void Fighter::WatchHealth() {
    if (CanFight()) lowestHealthPercentage = std::min(lowestHealthPercentage, HealthPercentage());
}

std::unique_ptr<Fighter> MakeFighter(Playthrough& game, const HumanFigures* hands) {
    if (hands) return std::make_unique<HumanFightBot>(game, *hands);
    return std::make_unique<FightBot>(game);
}

const HumanFigures* HandsNamed(const Arguments& arguments, int& index) {
    const auto isWord = [&](std::string_view word) {
        // A word in quotes is taken as text, not as an option.
        return index < arguments.Count() && !arguments.IsQuoted(index) && arguments.Text(index) == word;
    };
    if (!isWord("human")) return nullptr;
    // The index moves only past words that were recognised, so the caller goes on at the first one
    // left. "shaky" counts only after "human".
    ++index;
    if (!isWord("shaky")) return &personFigures;
    ++index;
    return &shakyFigures;
}

}  // namespace duskline
