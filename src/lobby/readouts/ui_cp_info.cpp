/*
 * Shows the selected character's health as a coloured percentage. OnStart hooks Refresh to the
 * character and gear events and then calls it once for the first text. Refresh reads the figures
 * afresh from the managers, so nothing is cached here.
 */
#include "lobby/readouts/ui_cp_info.h"

#include "core/game_manager.h"
#include "economy/characters/playable_character_manager.h"
#include "economy/gear/gears_manager.h"
#include "engine/ui/ui_text.h"
#include "toolkit/foundations/colors.h"
#include "toolkit/foundations/number_text.h"

namespace duskline {

REGISTER_COMPONENT(UICPInfo);

void UICPInfo::Describe(Fields& fields) {
    fields.Optional("prefix", prefix);
    fields.Required("titleText", titleText);
    fields.Optional("cpColor", cpColor);
}

void UICPInfo::OnStart() {
    const GameManager& game = *GameManager::Instance;
    game.playableCharacterManager->OnUpgradeWayfarerEvent.Subscribe(this, &UICPInfo::Refresh);
    game.playableCharacterManager->OnCharacterSelectEvent.Subscribe(this, &UICPInfo::Refresh);
    GearsManager& gear = *game.gearsManager;
    for (auto* change :
         {&gear.OnGearUpgradeEvent, &gear.OnGearEquipEvent, &gear.OnGearUnequipEvent, &gear.OnGearMergeEvent}) {
        change->Subscribe(this, &UICPInfo::Refresh);
    }
    Refresh();
}

void UICPInfo::Refresh() {
    const GameManager& game = *GameManager::Instance;
    const Asset<PlayableCharacterData> character = game.playableCharacterManager->GetSelectedPlayableCharacterData();
    // Gear adds percentage points to the character's own: 100 with 15 from gear gives 115. With no
    // character selected the figure is 100 and gear is left out.
    const int health =
        character ? character->GetCurrentHealth() + game.gearsManager->GetSelectedGearsPercentage() : 100;
    titleText->SetText(prefix + Colors::GetColorHexString(Colors::HexOf(cpColor)) + ToStringShort(health) +
                       "%</color>");
}

}  // namespace duskline
