#pragma once

#include "engine/engine.h"

namespace duskline {

struct PlayableCharacterData;

/// On the player's avatar: the character's stats for this level.
class PlayableCharacterInfo final : public Component {
public:
    /// Takes the stats at the character's current upgrade level.
    void InIt();

    int GetBaseCp() const { return baseCp; }
    float GetHealth() const { return health; }
    float GetEndurability() const { return endurability; }
    float GetHealingFactor() const { return healFactor; }
    bool IsMale() const;

private:
    void Describe(Fields& fields) override;

    Asset<PlayableCharacterData> playableCharacterData;
    int baseCp = 0;
    float health = 0;
    float endurability = 0;
    float healFactor = 0;
};

}  // namespace duskline
