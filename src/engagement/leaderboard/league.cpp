/*
 * Draws one rung of the league panel in one of three states: still to be reached, current or left
 * behind. Each state goes through ShowMarks, and a rung starts as still to be reached until the
 * league system assigns its state.
 */
#include "engagement/leaderboard/league.h"

#include "engine/ui/ui.h"

namespace duskline {

REGISTER_COMPONENT(League);

void League::Describe(Fields& fields) {
    fields.Required("leagueType", leagueType);
    fields.Required("trophySprite", trophySprite);
    fields.Required("textColor", textColor);
    fields.Required("leagueText", leagueText);
    fields.Required("trophyIcon", trophyIcon);
    fields.Required("lockedObj", lockedObj);
    fields.Required("currentObj", currentObj);
    fields.Required("giftObj", giftObj);
    fields.Required("myFlagImage", myFlagImage);
    fields.Required("myLevelNumber", myLevelNumber);
}

void League::SetLeague() {
    leagueText->SetText(std::string(EnumName(leagueType)));
    leagueText->SetColor(textColor);
    trophyIcon->SetSprite(trophySprite);
    ShowMarks(true, false, true);
}

void League::SetCurrentLeague(const Asset<Sprite>& flagIcon, int playerLevel) {
    ShowMarks(false, true, true);
    myFlagImage->SetSprite(flagIcon);
    myLevelNumber->SetText(std::to_string(playerLevel));
}

// Sets all three marks on every call, so nothing of the earlier state remains when a rung changes
// from current to left behind.
void League::ShowMarks(bool locked, bool current, bool gift) {
    lockedObj->SetActive(locked);
    currentObj->SetActive(current);
    giftObj->SetActive(gift);
}

}  // namespace duskline
