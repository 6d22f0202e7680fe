/*
 * Displays the values it is given in the head of the profile menu and passes a typed name on
 * through OnPayerNameChanged. It keeps no profile of its own and does not judge the name; the
 * profile manager does that and answers with SetPlayerName.
 */
#include "engagement/profile/player_profile.h"

#include "engine/ui/ui.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text_field.h"

namespace duskline {
namespace profile {

REGISTER_COMPONENT(PlayerProfile);

void PlayerProfile::Describe(Fields& fields) {
    fields.Required("playerPictureImage", playerPictureImage);
    fields.Required("frameImage", frameImage);
    fields.Required("playerNameField", playerNameField);
    fields.Required("namePlaceholder", namePlaceholder);
    fields.Required("playerXpSlider", playerXpSlider);
    fields.Required("levelText", levelText);
    fields.Required("xpText", xpText);
    fields.Optional("leagueIconImage", leagueIconImage);
    fields.Optional("leagueNameText", leagueNameText);
}

void PlayerProfile::OnStart() {
    playerNameField->OnEditEnded.Subscribe(this, &PlayerProfile::OnPlayerNameEdit);
}

void PlayerProfile::SetProfile(const Asset<Sprite>& playerPicture) {
    playerPictureImage->SetSprite(playerPicture);
}

void PlayerProfile::SetFrame(const Asset<Sprite>& frame) {
    frameImage->SetSprite(frame);
}

void PlayerProfile::SetPlayerName(const std::string& playerName) {
    // A player can type this name, so markup is switched off first and tags in it show as plain
    // characters.
    namePlaceholder->SetMarkupEnabled(false);
    namePlaceholder->SetText(playerName);
}

void PlayerProfile::SetupXp(int level, int currentXp, int maxXp) {
    // The slider takes a fraction: 40 of 100 gives 0.4.
    playerXpSlider->SetValue(InverseLerp(0, static_cast<float>(maxXp), static_cast<float>(currentXp)));
    xpText->SetText(Format("XP {}/{}", currentXp, maxXp));
    levelText->SetText(std::to_string(level));
}

void PlayerProfile::SetLeague(const Asset<Sprite>& leagueIcon, const std::string& leagueName) {
    // Both league widgets are optional, so a header without them ignores the call.
    if (leagueIconImage) leagueIconImage->SetSprite(leagueIcon);
    if (leagueNameText) leagueNameText->SetText(leagueName);
}

}  // namespace profile

}  // namespace duskline
