/*
 * Owns the profile that the menu edits, and sends changes to storage, to the menu and to the rest
 * of the game. On start it builds the menu, loads or creates the record, and shows it a moment
 * later. Item clicks and experience go through UpdatePlayerProfile, which looks up the pictures
 * before it draws or publishes. A new name takes a shorter path, since no picture changes.
 */
#include "engagement/profile/profile_manager.h"

#include "core/game_flow_manager.h"
#include "core/game_manager.h"
#include "engagement/profile/profile_menu.h"

namespace duskline {
namespace {

const std::string PlayerProfileKey = "player_profile_8112";
constexpr int xpPerLevel = 100;

}  // namespace

REGISTER_COMPONENT(ProfileManager);

void ProfileManager::Describe(Fields& fields) {
    fields.Required("profileMenu", profileMenu);
    fields.Required("itemData", itemData);
}

void ProfileManager::OnStart() {
    // The tabs must exist before LoadData leads to UsedItem, which marks items on them.
    profileMenu->Setup(itemData, {this, &ProfileManager::OnItemClickEvent}, ItemType::Flag);
    profileMenu->playerProfile->OnPayerNameChanged.Subscribe(this, &ProfileManager::OnPayerNameChanged);
    LoadData();
}

void ProfileManager::LoadData() {
    profileInfo = Records::Load<ProfileInfo>(PlayerProfileKey).value_or(ProfileInfo());
    for (const Asset<ItemData>& data : itemData) {
        // A record that lacks a configured type gets that type's first item, because UpdateInfo
        // replaces entries but never adds them.
        if (!profileInfo.ItemExists(data->type)) profileInfo.itemInfos.push_back(data->GetItemInfo(0));
    }
    SaveData();
    // Components that subscribe during this delay still receive the first announcement.
    After(0.2f, &ProfileManager::UpdatePlayerProfile);
}

void ProfileManager::SaveData() const {
    Records::Save(PlayerProfileKey, profileInfo);
}

void ProfileManager::OnPayerNameChanged(std::string playerName) {
    // An empty name is not stored; the header is given the current name again below.
    if (!playerName.empty()) {
        profileInfo.playerName = std::move(playerName);
        SaveData();
        OnProfileInfoUpdateEvent.Raise(profileInfo);
    }
    profileMenu->playerProfile->SetPlayerName(profileInfo.playerName);
    Publish();
}

void ProfileManager::OnItemClickEvent(ItemInfo iconInfo) {
    profileInfo.UpdateInfo(iconInfo);
    SaveData();
    UpdatePlayerProfile();
}

void ProfileManager::UpdatePlayerProfile() {
    // The stored record has no pictures, so they must be filled in before the calls below read
    // them.
    UpdateItemResource();
    for (const ItemInfo& item : profileInfo.itemInfos) profileMenu->UsedItem(item);
    const Ref<profile::PlayerProfile> header = profileMenu->playerProfile;
    header->SetPlayerName(profileInfo.playerName);
    header->SetProfile(profileInfo.GetItemInfo(ItemType::Flag).resource);
    header->SetFrame(profileInfo.GetItemInfo(ItemType::Frame).resource);
    SetupXp(profileInfo.Level, profileInfo.CurrentXP, xpPerLevel);
    Publish();
    OnProfileInfoUpdateEvent.Raise(profileInfo);
}

void ProfileManager::UpdateItemResource() {
    for (ItemInfo& item : profileInfo.itemInfos) item.resource = GetItemResource(item.type, item.index);
}

Asset<ItemData> ProfileManager::GetItemData(ItemType type) const {
    const auto data = std::ranges::find(itemData, type, [](const Asset<ItemData>& each) { return each->type; });
    return data == itemData.end() ? nullptr : *data;
}

Asset<Sprite> ProfileManager::GetItemResource(ItemType type, int index) const {
    const Asset<ItemData> data = GetItemData(type);
    return data ? data->GetItemInfo(index).resource : nullptr;
}

void ProfileManager::SetupXp(int level, int currentXp, int maxXp) {
    profileMenu->playerProfile->SetupXp(level, currentXp, maxXp);
}

void ProfileManager::Publish() const {
    GameFlowManager::On_PlayerLevelChange.Raise(profileInfo);
    // Readers get a separate copy, which later changes do not reach until the next Publish.
    GameManager::Instance->MyPlayerInfo = std::make_shared<ProfileInfo>(profileInfo);
}

void ProfileManager::AddXP(int amount) {
    profileInfo.CurrentXP += amount;
    const bool levelsUp = profileInfo.CurrentXP >= xpPerLevel;
    // The surplus carries over: 90 XP plus 30 makes 120, which becomes one level and 20 XP.
    if (levelsUp) {
        ++profileInfo.Level;
        profileInfo.CurrentXP -= xpPerLevel;
    }
    UpdatePlayerProfile();
    // Raised after the update, so the published profile already has the new level.
    if (levelsUp) GameFlowManager::On_PlayerLevelUp.Raise(profileInfo.Level);
    SaveData();
}

void ProfileManager::SetLeague(const Asset<Sprite>& leagueIcon, const std::string& leagueName) {
    profileMenu->playerProfile->SetLeague(leagueIcon, leagueName);
}

void ProfileManager::ShowMenu() {
    profileMenu->Show();
}

void ProfileManager::HideMenu() {
    profileMenu->Hide();
}

}  // namespace duskline
