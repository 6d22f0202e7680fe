#pragma once

#include "playtest/fighter.h"
#include "playtest/human_thumb.h"

namespace duskline {

/// Plays one level as a person does on a phone. It notices a threat only once that is on screen and in sight, and
/// answers it a reaction time later; its thumb turns the aim no faster than a person's, overshoots and settles, and
/// never rests still. It fires in bursts, ducks after heavy hits and from marked grenades and missiles, heals when
/// low, and uses grenades and the drone when it has them. Its chances come from the playtest seed.
class HumanFightBot final : public Fighter {
public:
    HumanFightBot(Playthrough& game, const HumanFigures& figures);

private:
    /// Something that it has seen.
    struct Threat {
        Ref<Component> foe;
        /// Its middle, the chest if that showed, where it was last seen.
        Vec3 seenAt;
        float answerableAt = 0;
        float lastSeen = 0;
    };

    void Act() override;
    void Look();
    void FeelHits();
    /// Each of these lets a frame pass when it returns true.
    bool UseSupplies();
    bool Duck();
    bool Aim();
    bool Search();

    /// The drone, else a grenade, for a crowd or a boss; nothing while the last one is still fresh.
    const char* WantedSupply() const;
    /// Lifts the thumb off the fight, and answers what it took it there for.
    void TapSupply(std::string_view path);
    /// Down where a thumb rests, unless it is between bursts or getting a new grip.
    bool PutThumbDown();
    void Lift();
    /// Drags so that the aim goes on turning by that error, in degrees; nothing holds it where it is. False when the
    /// thumb ran out of room, and was lifted.
    bool Drag(Vec2 error);

    float Now() const { return game.Seconds(); }
    float Reaction();
    const Threat* Answerable(const Ref<Component>& foe) const;
    /// An answerable grenade or missile, the nearest to the aim.
    const Threat* MarkedProjectile() const;
    int AnswerableEnemies() const;

    const HumanFigures figures;
    RandomStream random;
    Thumb thumb;
    std::vector<Threat> threats;
    Ref<Component> target;
    /// After turning to a new target, it takes a moment before it goes on.
    float targetSettledAt = 0;
    float lastTargetTime = 0;
    /// Of aiming at the target while firing.
    float burstLeft = 0;
    float thumbDownAt = 0;
    float duckFrom = 0;
    float duckUntil = 0;
    /// The player's health over the last second, as percentages.
    std::vector<std::pair<float, float>> healthLog;
    /// When it will answer its low health, and a crowd or a boss.
    std::optional<float> healAt;
    std::optional<float> supplyAt;
    float lastSupplyTime = -100;
};

}  // namespace duskline
