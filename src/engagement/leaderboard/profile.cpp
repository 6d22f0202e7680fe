/*
 * Shows one leaderboard row, for the player or a rival. SetProfile fills the whole row, while
 * UpdateSerial changes just the rank and is called repeatedly as the player climbs.
 */
#include "engagement/leaderboard/profile.h"

#include "engine/ui/ui.h"

namespace duskline {

REGISTER_COMPONENT(Profile);

void Profile::Describe(Fields& fields) {
    fields.Required("separateChild", separateChild);
    fields.Required("serialText", serialText);
    fields.Required("playerRankText", playerRankText);
    fields.Required("nameText", nameText);
    fields.Required("flagIcon", flagIcon);
    fields.Required("profileBackGround", profileBackGround);
    fields.Required("mainProfileSprite", mainProfileSprite);
    fields.Required("rivalSprite", rivalSprite);
}

void Profile::SetProfile(const leaderboard::PlayerProfile& playerProfile, const Asset<Sprite>& flag, bool mainProfile) {
    UpdateSerial(playerProfile.serial);
    PlayerLevelNumber = playerProfile.playerLevel;
    playerRankText->SetText(std::to_string(PlayerLevelNumber));
    // Switched off before the name is set, so that markup characters in a name appear as plain
    // text.
    nameText->SetMarkupEnabled(false);
    nameText->SetText(playerProfile.profileName);
    flagIcon->SetSprite(flag);
    profileBackGround->SetSprite(mainProfile ? mainProfileSprite : rivalSprite);
}

void Profile::UpdateSerial(int serial) {
    // The leaderboard finds and sorts rows by this number, so it must change together with the
    // text.
    SerialNumber = serial;
    serialText->SetText(std::to_string(serial));
    GetObject()->SetName(std::to_string(serial));
}

}  // namespace duskline
