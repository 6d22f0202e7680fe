#pragma once

#include "playtest/finger.h"

namespace duskline {

/// Plays the fight of a level by touches alone.
class Fighter : public Owner {
public:
    explicit Fighter(Playthrough& game);

    /// Waits for a level, and returns once that has ended or a revive is offered; throws after that many seconds.
    /// With a text, it also returns as soon as that is visible.
    void Fight(float seconds, std::string_view untilText = {});
    /// Breaks off after that long, with the finger where it is.
    void FightFor(float seconds);
    float LowestHealthPercentage() const { return lowestHealthPercentage; }

protected:
    /// Lets at least one frame pass.
    virtual void Act() = 0;
    /// Notes the player's health, while it can be read.
    void WatchHealth();

    Playthrough& game;
    Finger finger;

private:
    float lowestHealthPercentage = 100;
    bool isReviveOffered = false;
};

struct HumanFigures;
class Arguments;

/// The steady bot, or one with a person's eyes and hands.
std::unique_ptr<Fighter> MakeFighter(Playthrough& game, const HumanFigures* hands);
/// The hands that the words from `index` on ask for, `human` or `human shaky`, and moves `index` past them; none
/// asks for the steady bot.
const HumanFigures* HandsNamed(const Arguments& arguments, int& index);

}  // namespace duskline
