/*
 * Redraws the lobby badge whenever GameFlowManager announces a profile. It reads no profile on
 * start, so the badge keeps its initial look until the first announcement, and the pictures must
 * already be filled in by then.
 */
#include "engagement/profile/player_profile_tracker.h"

#include "core/game_flow_manager.h"
#include "engagement/alerts/alert_tracker.h"
#include "engine/ui/ui.h"

namespace duskline {

REGISTER_COMPONENT(PlayerProfileTracker);

void PlayerProfileTracker::Describe(Fields& fields) {
    fields.Required("Flag", Flag);
    fields.Required("frame", frame);
    fields.Required("Name", name);
    fields.Required("Level", Level);
    fields.Required("Alert", Alert);
}

void PlayerProfileTracker::OnStart() {
    GameFlowManager::On_PlayerLevelChange.Subscribe(this, &PlayerProfileTracker::ShowProfile);
}

void PlayerProfileTracker::ShowProfile(const ProfileInfo& info) {
    Flag->SetSprite(info.GetItemInfo(ItemType::Flag).resource);
    frame->SetSprite(info.GetItemInfo(ItemType::Frame).resource);
    name->SetMarkupEnabled(false);
    name->SetText(info.playerName);
    Level->SetText(std::to_string(info.Level));
    CheckAlert(info.playerName);
}

void PlayerProfileTracker::CheckAlert(const std::string& playerName) {
    // The default name is "You"; the comparison ignores case, so a typed "YOU" also keeps the
    // alert on.
    Alert->SetAlertForced(ToLower(playerName) == "you");
}

}  // namespace duskline
