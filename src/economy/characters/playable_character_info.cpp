/*
 * Copies the character's stats into the avatar's own fields, which stay zero until InIt runs and
 * do not follow a later upgrade until it runs again.
 */
#include "economy/characters/playable_character_info.h"

#include "economy/characters/playable_character_data.h"

namespace duskline {

REGISTER_COMPONENT(PlayableCharacterInfo);

void PlayableCharacterInfo::Describe(Fields& fields) {
    fields.Required("playableCharacterData", playableCharacterData);
}

void PlayableCharacterInfo::InIt() {
    // The designer's value without the gains from upgrades; of these four stats, only health
    // depends on the level.
    baseCp = playableCharacterData->combatPower;
    health = playableCharacterData->GetCurrentHealth();
    endurability = playableCharacterData->endurability;
    healFactor = playableCharacterData->healFactor;
}

bool PlayableCharacterInfo::IsMale() const {
    return playableCharacterData->IsMale;
}

}  // namespace duskline
